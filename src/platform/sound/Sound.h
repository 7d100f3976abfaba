#pragma once

#include "base/Bytes.h"

#include <cstdint>
#include <vector>

namespace tarrowind {

/// A sound file (WAV, Ogg, FLAC or MP3), kept encoded until it is first heard. Immutable, so any thread
/// may make and use one: `std::make_shared<Sound>(bytes)`.
class Sound {
public:
    /// Throws `std::runtime_error` for bytes that are not a mono or stereo sound.
    explicit Sound(Bytes file);

    /// In milliseconds.
    double length() const;
    int channelCount() const { return _channelCount; }
    int sampleRate() const { return _sampleRate; }

    /// Interleaved samples.
    std::vector<std::int16_t> decode() const;

private:
    Bytes _file;
    std::int64_t _frameCount = 0;
    int _channelCount = 0;
    int _sampleRate = 0;
};

} // namespace tarrowind
