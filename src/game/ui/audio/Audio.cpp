/*
 * Plays one named sound, possibly several times at once, and reports when single channels and the
 * whole have ended. play() finds the sound, starts a channel and waits for its end, where
 * onChannelEnded either schedules a delayed repeat or reports. Those callbacks are bound to
 * _playback, which stopChannels resets to silence them together.
 */
#include "game/ui/audio/Audio.h"

#include "base/Random.h"
#include "engine/animation/Scheduler.h"
#include "game/core/Debug.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/audio/AudioHelper.h"
#include "platform/Platform.h"
#include "platform/sound/SoundOutput.h"

#include <cmath>
#include <limits>

namespace tarrowind {

Audio::Audio(AudioParameter audioParams) : _audioParams(std::move(audioParams))
{
    setStartVolume(fullVolume());
}

// NaN stands for a volume that was not set. The master volume is not included; setStartVolume
// multiplies it in.
double Audio::fullVolume() const
{
    return std::isnan(_audioParams.volume()) ? 1 : _audioParams.volume();
}

std::shared_ptr<const Sound> Audio::findSound() const
{
    if (_sound)
        return _sound;

    // Looked up at every play: the first may come before the pack has loaded.
    const auto& lobby = LobbyAssets::manager();
    auto sound = lobby.getSound(name() + fileSuffix());
    if (!sound)
        sound = AudioHelper::instance().builtInClick(name() + fileSuffix());
    if (!sound)
        Debug::logWarning("Sound " + name() + " Does not exist or is not yet available");
    return sound;
}

bool Audio::play(double position)
{
    if (isDisposed())
        return false;
    const auto sound = findSound();
    if (!sound) {
        // A delayed repeat may end up here, and listeners would otherwise wait for a completion
        // that no channel will bring.
        reportIfFinished();
        return false;
    }

    const int loops =
        _audioParams.loops() == AudioParameter::ENDLESS ? std::numeric_limits<int>::max() : _audioParams.loops();
    // With a loop delay the output plays the sound once and onChannelEnded does the repeating. The
    // position counts only without a file suffix.
    const Playback playback{
        .start = fileSuffix().empty() ? position : 0,
        .loops = _audioParams.loopDelay() == 0 ? loops : 0,
        .volume = _startVolume,
        .pan = std::isnan(_audioParams.pan()) ? 0 : _audioParams.pan(),
    };
    const auto channel = Platform::current().sound().play(sound, playback);
    // After the play, so that the suffix just used still matches this sound.
    chooseNextFile();
    _currentSoundChannel = channel;
    if (!channel)
        return false;

    _isPlaying = true;
    _soundChannelInstances.push_back(channel);
    channel->complete.addOnce(_playback, [this, &ended = *channel] { onChannelEnded(ended); });
    soundChannelSet.dispatch(*channel);
    return true;
}

void Audio::onChannelEnded(const SoundChannel& channel)
{
    std::erase_if(_soundChannelInstances, [&](const auto& held) { return held.get() == &channel; });
    onSoundCompleteSignal.dispatch();

    // From a count of 0, two loops with a delay give two repeats after the first play. Between
    // them _isPlaying stays true and no end is reported.
    if (_audioParams.loopDelay() != 0 && _loopedAmount < _audioParams.loops()) {
        ++_loopedAmount;
        mainScheduler().delayCall(_playback, _audioParams.loopDelay(), [this] { play(); });
    } else {
        reportIfFinished();
    }
}

void Audio::reportIfFinished()
{
    if (_dispatchSoundComplete && _soundChannelInstances.empty()) {
        _isPlaying = false;
        onAllSoundsCompleteSignal.dispatch();
    }
}

void Audio::stop()
{
    stopChannels();
    onAllSoundsCompleteSignal.dispatch();
}

void Audio::stopChannels()
{
    // Reset before the channels stop, so that stopping them neither counts as an ending nor starts
    // a repeat.
    _playback.reset();
    _currentSoundChannel = nullptr;
    for (const auto& channel : std::exchange(_soundChannelInstances, {}))
        channel->stop();
    _isPlaying = false;
}

void Audio::setStartVolume(double volume)
{
    _startVolume = volume * AudioHelper::masterVolume();
}

// Reaches the newest channel only; older ones that still sound keep their volume.
void Audio::setVolume(double volume)
{
    setStartVolume(volume);
    if (_currentSoundChannel)
        _currentSoundChannel->setVolume(_startVolume);
}

void Audio::onDispose()
{
    // Not stop(), which would report a completion to the listeners.
    stopChannels();
    onAllSoundsCompleteSignal.removeAll();
    onSoundCompleteSignal.removeAll();
    Object::onDispose();
}

SequentialAudio::SequentialAudio(AudioParameter audioParams) : Audio(std::move(audioParams))
{
    setDispatchSoundComplete(false);
}

RandomAudio::RandomAudio(AudioParameter audioParams) : Audio(std::move(audioParams)), _index(drawIndex())
{
    setDispatchSoundComplete(false);
}

std::size_t RandomAudio::drawIndex() const
{
    return Platform::current().random().index(audioParams().randomArray().size());
}

void RandomAudio::chooseNextFile()
{
    const std::size_t drawn = drawIndex();
    // Avoids playing one file twice in a row: with three files, drawing 2 again gives (2 + 1) % 3
    // = 0. A single file stays at 0, and an empty array is not allowed.
    _index = drawn == _index ? (drawn + 1) % audioParams().randomArray().size() : drawn;
}

} // namespace tarrowind
