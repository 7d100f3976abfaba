#pragma once

#include "base/Object.h"
#include "base/Signal.h"
#include "game/ui/audio/AudioParameter.h"

namespace tarrowind {

class Sound;
class SoundChannel;

/// One live sound of the catalogue. Started again before it has ended, it overlaps itself.
class Audio : public Object {
public:
    explicit Audio(AudioParameter audioParams);

    /// It has finished or been stopped.
    Signal<> onAllSoundsCompleteSignal;
    /// One channel has played to its end.
    Signal<> onSoundCompleteSignal;
    /// A start has made a channel.
    Signal<SoundChannel&> soundChannelSet;

    const std::string& name() const { return _audioParams.name(); }
    const std::string& category() const { return _audioParams.category(); }
    const AudioParameter& audioParams() const { return _audioParams; }
    /// The catalogue's volume, or 1 if it gives none.
    double fullVolume() const;

    /// The channel of the latest start, or null.
    const std::shared_ptr<SoundChannel>& currentSoundChannel() const { return _currentSoundChannel; }
    bool isPlaying() const { return _isPlaying; }

    /// Whether finishing is reported. A stop always is.
    bool dispatchSoundComplete() const { return _dispatchSoundComplete; }
    void setDispatchSoundComplete(bool dispatch) { _dispatchSoundComplete = dispatch; }

    /// Plays this in place of the lobby pack's file.
    void setSound(std::shared_ptr<const Sound> sound) { _sound = std::move(sound); }

    /// From `position` milliseconds. False when no channel came of it.
    bool play(double position = 0);
    void stop();

    /// For the starts to come, and scaled by the master volume.
    void setStartVolume(double volume);
    /// The same, and for the current channel too.
    void setVolume(double volume);
    void toggleMute(bool on) { setVolume(on ? fullVolume() : 0); }

protected:
    /// What the next file's name has after the sound's own.
    virtual std::string fileSuffix() const { return {}; }
    virtual void chooseNextFile() {}

    void onDispose() override;

private:
    std::shared_ptr<const Sound> findSound() const;
    void onChannelEnded(const SoundChannel& channel);
    void reportIfFinished();
    void stopChannels();

    AudioParameter _audioParams;
    std::shared_ptr<const Sound> _sound;
    std::shared_ptr<SoundChannel> _currentSoundChannel;
    std::vector<std::shared_ptr<SoundChannel>> _soundChannelInstances;
    /// Owns the channels' listeners and a pending repetition.
    Scope _playback{*this};
    double _startVolume = 1;
    int _loopedAmount = 0;
    bool _dispatchSoundComplete = true;
    bool _isPlaying = false;
};

/// A sound whose files take turns. It stays live between plays, to keep its place.
class SequentialAudio final : public Audio {
public:
    explicit SequentialAudio(AudioParameter audioParams);

private:
    std::string fileSuffix() const override { return audioParams().sequence()[_index]; }
    void chooseNextFile() override { _index = (_index + 1) % audioParams().sequence().size(); }

    std::size_t _index = 0;
};

/// A sound that plays one of its files at random, never the same twice running.
class RandomAudio final : public Audio {
public:
    explicit RandomAudio(AudioParameter audioParams);

private:
    std::string fileSuffix() const override { return audioParams().randomArray()[_index]; }
    void chooseNextFile() override;
    std::size_t drawIndex() const;

    std::size_t _index;
};

} // namespace tarrowind
