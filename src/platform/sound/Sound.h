#pragma once

#include "base/Bytes.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tarrowind {

/// A sound file (WAV, Ogg, FLAC or MP3), kept encoded until it is first heard. Immutable, so any thread
/// may make and use one: `std::make_shared<Sound>(bytes)`.
class Sound {
public:
    /// What its samples may take once decoded, which is all that a sound holds while it is heard: 8 MiB, about
    /// four times the longest music of the sample world (32 seconds of mono at 32 kHz), or 47 seconds of stereo at
    /// 44.1 kHz.
    static constexpr std::int64_t MAX_DECODED_BYTES = std::int64_t(8) << 20;
    /// What its file may take, held for as long as the sound: twice its decoded bound, as a file of 32-bit samples
    /// takes. A compressed one is a tenth of that. A reader need read no more than a byte past it to refuse it.
    static constexpr std::size_t MAX_FILE_BYTES = std::size_t(2) * MAX_DECODED_BYTES;

    /// Throws `std::runtime_error` for bytes that are not a mono or stereo sound, for one whose header claims
    /// more samples than `MAX_DECODED_BYTES` holds, and for a file over `MAX_FILE_BYTES`.
    explicit Sound(Bytes file);

    /// In milliseconds.
    double length() const;
    int channelCount() const { return _channelCount; }
    int sampleRate() const { return _sampleRate; }
    /// What `decode` gives at most, by the header's claim.
    std::int64_t decodedBytes() const { return _frameCount * _channelCount * std::int64_t(sizeof(std::int16_t)); }
    std::size_t fileBytes() const { return _file.size(); }

    /// Interleaved samples.
    std::vector<std::int16_t> decode() const;

private:
    Bytes _file;
    std::int64_t _frameCount = 0;
    int _channelCount = 0;
    int _sampleRate = 0;
};

} // namespace tarrowind
