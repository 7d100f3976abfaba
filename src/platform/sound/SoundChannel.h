#pragma once

#include "base/Object.h"
#include "base/Signal.h"

#include <memory>

namespace tarrowind {

class Sound;
class SoundOutput;
class Voice;

struct Playback {
    /// Milliseconds into the sound. Repetitions start from its beginning.
    double start = 0;
    /// Repetitions after the first play.
    int loops = 0;
    double volume = 1;
    /// From -1 (left) to 1 (right).
    double pan = 0;
};

/// One playing sound. It follows the loop's clock, so it behaves the same with or without a device.
class SoundChannel : public Object {
public:
    SoundChannel(SoundOutput& output, std::shared_ptr<const Sound> sound, const Playback& playback);
    ~SoundChannel() override;

    /// The sound has played to its end. A stopped one does not report.
    Signal<> complete;

    const std::shared_ptr<const Sound>& sound() const { return _sound; }
    bool isPlaying() const { return _output != nullptr; }
    /// Milliseconds into the current repetition.
    double position() const;

    double volume() const { return _playback.volume; }
    void setVolume(double volume);
    double pan() const { return _playback.pan; }
    void setPan(double pan);

    void stop();

protected:
    void onDispose() override;

private:
    friend class SoundOutput;

    void begin();
    void setVoice(std::unique_ptr<Voice> voice);
    double playedTime() const;
    double totalTime() const;
    void finish();

    SoundOutput* _output;
    std::shared_ptr<const Sound> _sound;
    Playback _playback;
    double _startTime = 0;
    double _finalPosition = 0;
    std::unique_ptr<Voice> _voice;
    Scope _whilePlaying{*this};
};

} // namespace tarrowind
