#pragma once

#include "base/Object.h"

#include <cstdint>
#include <memory>
#include <span>

namespace tarrowind {

class StreamVoice;

/// Sound that arrives while it plays, such as a video's: pieces of samples, heard one after another.
/// It follows no clock of its own; without a device, and on virtual time, the pieces are only counted.
class SoundStream : public Object {
public:
    explicit SoundStream(std::unique_ptr<StreamVoice> voice);
    ~SoundStream() override;

    /// Interleaved samples at `sampleRate`, with one or two channels.
    void queue(std::span<const std::int16_t> samples, int channelCount, int sampleRate);

    double volume() const { return _volume; }
    void setVolume(double volume);

    /// Milliseconds of sound queued so far.
    double queuedLength() const { return _queuedLength; }
    /// The loudest sample queued so far, from 0 to 1.
    double peak() const { return _peak; }

    void stop();
    bool isStopped() const { return _isStopped; }

protected:
    void onDispose() override;

private:
    std::unique_ptr<StreamVoice> _voice;
    double _volume = 1;
    double _queuedLength = 0;
    double _peak = 0;
    bool _isStopped = false;
};

} // namespace tarrowind
