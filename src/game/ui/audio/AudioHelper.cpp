/*
 * Turns catalogue names into running sounds. A play request goes through `makeLive`, which picks
 * the kind of `Audio` from the catalogue entry, and `keepLive`, which files it by name in
 * `_audioDictionary`; `start` then sets volume and position before playing. Stops and fades find
 * the sound in the same map, and a sound that reports its end is taken out of it and disposed.
 * Playing can therefore remove entries, which is why the loops that stop or delete sounds walk a
 * copy.
 */
#include "game/ui/audio/AudioHelper.h"

#include "base/Files.h"
#include "engine/animation/Scheduler.h"
#include "game/core/Debug.h"
#include "game/ui/audio/Audio.h"
#include "platform/Platform.h"
#include "platform/Storage.h"
#include "platform/Timers.h"
#include "platform/sound/SoundOutput.h"

#include <cmath>

namespace tarrowind {
namespace {

constexpr std::string_view AUDIO_CHANNEL = "[AUDIO HELPER]";

Bytes readBuiltInFile(std::string_view name)
{
    return readWholeFile(Platform::current().storage().installDirectory() / "persistentDynamic" / name);
}

} // namespace

AudioHelper::AudioHelper()
{
    // Static, so a value lowered under an earlier helper would otherwise carry over into this one.
    _masterVolume = 1;
    try {
        // A failure here is only logged; names without an entry are then refused by `makeLive` and
        // `playEmbeddedAudio`.
        _audioParams.parse(asText(readBuiltInFile("sounds.xml")));
    } catch (const std::exception& error) {
        Debug::logError(std::string("Unable to load sounds.xml: ") + error.what(), AUDIO_CHANNEL);
    }
}

std::shared_ptr<const Sound> AudioHelper::loadingMusic()
{
    try {
        return std::make_shared<Sound>(readBuiltInFile("mus_loading.mp3"));
    } catch (const std::exception& error) {
        Debug::logError(std::string("Unable to load mus_loading.mp3: ") + error.what(), AUDIO_CHANNEL);
        return nullptr;
    }
}

void AudioHelper::onDispose()
{
    // The map is emptied first, so that whatever runs during a disposal finds no live sound.
    for (const auto& [name, live] : std::exchange(_audioDictionary, {}))
        live.audio->dispose();
    SingletonBase::onDispose();
}

std::shared_ptr<Audio> AudioHelper::findLive(std::string_view name) const
{
    const auto found = _audioDictionary.find(name);
    return found == _audioDictionary.end() ? nullptr : found->second.audio;
}

std::shared_ptr<const Sound> AudioHelper::builtInClick(std::string_view file)
{
    // Compares beginnings, so "ui_select2" passes and "sfx_magic" gives null without a look at the
    // disk.
    if (!file.starts_with(SELECT) && !file.starts_with(BACK))
        return nullptr;
    if (const auto known = _builtInClicks.find(file); known != _builtInClicks.end())
        return known->second;
    std::shared_ptr<const Sound> sound;
    try {
        sound = std::make_shared<Sound>(readBuiltInFile(std::string(file) + ".mp3"));
    } catch (const std::exception& error) {
        Debug::logWarning("Unable to load " + std::string(file) + ".mp3: " + error.what(), AUDIO_CHANNEL);
    }
    // Kept, found or not, so that a missing file is looked for once.
    _builtInClicks.emplace(file, sound);
    return sound;
}

// The copy shares ownership, so callers may stop or delete sounds while walking it, although that
// removes entries from the map.
std::vector<std::shared_ptr<Audio>> AudioHelper::liveSounds() const
{
    std::vector<std::shared_ptr<Audio>> sounds;
    for (const auto& [name, live] : _audioDictionary)
        sounds.push_back(live.audio);
    return sounds;
}

std::shared_ptr<Audio> AudioHelper::makeLive(std::string_view name)
{
    if (auto audio = findLive(name))
        return audio;

    // An entry that gives both a sequence and random files plays as a sequence, because that is
    // tested first.
    const auto* const entry = _audioParams.getAudioParam(name);
    if (!entry)
        Debug::logError("No parameters for sound " + std::string(name) + " found.", AUDIO_CHANNEL);
    else if (entry->hasSequence())
        keepLive(make<SequentialAudio>(*entry));
    else if (entry->hasRandomPlayback())
        keepLive(make<RandomAudio>(*entry));
    else
        keepLive(make<Audio>(*entry));
    return findLive(name);
}

void AudioHelper::keepLive(const std::shared_ptr<Audio>& audio)
{
    // `playEmbeddedAudio` comes here with a new `Audio` even if one of that name is live; the old
    // one has to be disposed before its place is taken.
    deleteSound(audio->name());
    _audioDictionary[audio->name()] = {audio};
    // Captures a plain reference: a shared pointer in a listener of the audio's own signal would
    // keep the audio alive through itself.
    audio->onAllSoundsCompleteSignal.addOnce(*this, [this, &ended = *audio] { deleteSound(ended.name()); });
}

std::shared_ptr<Audio> AudioHelper::playAudio(std::string_view name, std::optional<double> fade)
{
    // The stop removes the old `Audio` and forgets any resume position, so `makeLive` builds a new
    // one that begins at 0.
    stopIfPlayingMusic(name);
    if (const auto audio = makeLive(name))
        start(*audio, fade);
    // Looked up again, since a sound that ended during its start is no longer in the map.
    return findLive(name);
}

void AudioHelper::playEmbeddedAudio(std::shared_ptr<const Sound> sound, std::string_view name,
                                    std::optional<double> fade)
{
    const auto* const entry = _audioParams.getAudioParam(name);
    if (!entry)
        return;
    stopIfPlayingMusic(name);
    const auto audio = make<Audio>(*entry);
    audio->setSound(std::move(sound));
    keepLive(audio);
    start(*audio, fade);
}

void AudioHelper::stopIfPlayingMusic(std::string_view name)
{
    const auto audio = findLive(name);
    if (audio && audio->category() == CATEGORY_MUSIC && audio->isPlaying())
        stopSound(name);
}

void AudioHelper::start(Audio& audio, std::optional<double> fade)
{
    double position = 0;
    if (audio.category() == CATEGORY_MUSIC) {
        _currentBackgroundMusic = audio.name();
        // The first music to start uses up the position. After `deleteAllSounds(true)` at 42000
        // ms, that start begins at 42000 and the next at 0.
        position = std::exchange(_backgroundMusicResumePosition, 0);
    }

    // Set before the start, so that not even the first samples of a silent sound are heard.
    const bool isOn = isSwitchedOn(audio);
    // Silent if switched off, and also before a fade, which has to rise from 0.
    audio.setStartVolume(isOn && !fade ? audio.fullVolume() : 0);
    if (audio.play(position) && isOn && fade) {
        // The channel just made stays at 0 and is raised by the fade; this value is for later
        // starts of the same sound.
        audio.setStartVolume(audio.fullVolume());
        fadeUnlessStopping(audio, *fade, audio.fullVolume());
    }
}

void AudioHelper::playSting(std::string_view name)
{
    static constexpr double FADE = 0.5;
    constexpr double VOLUME_UNDER_STING = 0.3;

    // Taken before the sting starts, so that only sounds already live are lowered and later
    // restored.
    auto others = liveSounds();
    const auto sting = playAudio(name, FADE);
    // Nothing would bring the others back after a sting that does not play.
    if (!sting || !sting->currentSoundChannel())
        return;

    // A sting that was live beforehand, for instance through `loadSounds`, is in the list too and
    // must not be lowered.
    std::erase(others, sting);
    for (const auto& audio : others)
        fadeUnlessStopping(*audio, FADE, VOLUME_UNDER_STING);

    // When it has played or, before that, been stopped. Restoring twice changes nothing.
    const auto restore = [this, others] {
        // The list keeps these objects alive, and those disposed in the meantime are skipped by
        // `fadeUnlessStopping`.
        for (const auto& audio : others)
            fadeUnlessStopping(*audio, FADE, audio->fullVolume());
    };
    sting->onSoundCompleteSignal.addOnce(*this, restore);
    sting->onAllSoundsCompleteSignal.addOnce(*this, restore);
}

void AudioHelper::stopSound(std::string_view name, std::optional<double> fade, Callback<> onFinish)
{
    constexpr double NOT_LIVE_DELAY = 100;

    const auto found = _audioDictionary.find(name);
    if (found == _audioDictionary.end()) {
        Debug::logWarning("Cannot stop not playing sound " + std::string(name));
        // Even with nothing to stop, the callback comes later and not from within this call.
        setTimeout(*this, NOT_LIVE_DELAY, [onFinish] { onFinish(); });
        return;
    }

    // Music that was stopped on purpose must not come back with `resumeBackgroundMusic`.
    if (_currentBackgroundMusic == name)
        forgetBackgroundMusic();
    auto& live = found->second;
    Audio& audio = *live.audio;
    if (!fade) {
        // This can remove the map entry through the listener set in `keepLive`, so `live` must not
        // be used afterwards.
        audio.stop();
        return;
    }
    // From here on `fadeUnlessStopping` passes this sound over, so the end of a sting or of
    // ducking cannot raise it again.
    live.isStopping = true;
    // A second stop during the fade replaces the tween, but both callbacks wait in this list and
    // run together.
    live.onStopped.push_back(std::move(onFinish));
    fadeSound(audio, *fade, 0, {audio, [this, &audio] { finishStop(audio); }});
}

void AudioHelper::finishStop(Audio& audio)
{
    // Taken out before the stop, because the stop leads to `deleteSound`, which would schedule the
    // same callbacks a second time.
    const auto waiting = std::exchange(_audioDictionary.at(audio.name()).onStopped, {});
    audio.stop();
    for (const auto& callback : waiting)
        callback();
}

void AudioHelper::stopSoundCategory(std::string_view category)
{
    for (const auto& audio : liveSounds()) {
        if (audio->category() == category)
            audio->stop();
    }
}

void AudioHelper::crossFade(std::string_view fromName, std::string_view toName, int seconds)
{
    // The new sound starts first. If both are music, it is by then the current background music,
    // so stopping the old one does not forget it.
    playAudio(toName, seconds);
    if (findLive(fromName))
        stopSound(fromName, seconds);
}

void AudioHelper::audioDuckingStart(double seconds, double volume)
{
    // Covers the sounds that start while ducking lasts; the loop lowers those already running.
    _masterVolume = volume;
    for (const auto& audio : liveSounds())
        fadeUnlessStopping(*audio, seconds, volume);
}

void AudioHelper::audioDuckingEnd(double seconds)
{
    _masterVolume = 1;
    for (const auto& audio : liveSounds())
        fadeUnlessStopping(*audio, seconds, audio->fullVolume());
}

void AudioHelper::fadeUnlessStopping(Audio& audio, double seconds, double volume)
{
    // A sound that is only loaded, like a battle's attack sounds, or that has ended has no channel to fade, and
    // starts at the master volume when it plays.
    if (!audio.isDisposed() && audio.currentSoundChannel() && !_audioDictionary.at(audio.name()).isStopping)
        fadeSound(audio, seconds, volume);
}

void AudioHelper::fadeSound(Audio& audio, double seconds, double volume, Callback<> onComplete)
{
    // Two fades on one sound would set its volume against each other, so the latest replaces the
    // earlier.
    mainScheduler().removeTweens(audio);
    // Only the latest start is faded; channels of earlier, overlapping starts keep their volume.
    const auto channel = audio.currentSoundChannel();
    if (!channel) {
        Debug::logWarning("Sound Fading Issue:");
        Debug::logWarning(audio.name() + " exists!");
        Debug::logWarning(audio.name() + "Has no Sound channel");
    }
    // Nothing audible is left to fade, so a waiting stop finishes at once.
    if (!channel || !isSwitchedOn(audio)) {
        onComplete();
    } else if (seconds <= 0) {
        channel->setVolume(volume);
        onComplete();
    } else {
        // The player may switch the sound off halfway.
        const auto setVolume = [this, &audio, channel](double value) {
            channel->setVolume(isSwitchedOn(audio) ? value : 0);
        };
        // The fade begins at the channel's present volume: one that interrupts another at 0.4 goes
        // on from 0.4.
        const TweenProperty property([channel] { return channel->volume(); }, setVolume, volume);
        mainScheduler().tween(audio, seconds, {.properties = {property}, .onComplete = std::move(onComplete)});
    }
}

void AudioHelper::loadSounds(std::initializer_list<std::string_view> names)
{
    for (const auto name : names) {
        // With its finishing unreported, the listener set in `keepLive` does not delete the sound.
        // A stop is still reported and does.
        if (const auto audio = makeLive(name))
            audio->setDispatchSoundComplete(false);
    }
}

void AudioHelper::deleteSound(std::string_view name)
{
    // The entry leaves the map before the disposal. `name` is not used after this, since it may
    // belong to the audio being disposed.
    const auto removed = _audioDictionary.extract(std::string(name));
    if (!removed)
        return;
    removed.mapped().audio->dispose();
    // Later, because they may start sounds while the caller is still clearing up.
    for (const auto& callback : removed.mapped().onStopped)
        callLater(callback);
}

void AudioHelper::deleteSounds(std::initializer_list<std::string_view> names)
{
    for (const auto name : names)
        deleteSound(name);
}

void AudioHelper::deleteAllSounds(bool keepResumePosition)
{
    if (!keepResumePosition)
        forgetBackgroundMusic();
    for (const auto& audio : liveSounds()) {
        // Has to be read before the deletion, and is cut to whole milliseconds: 1234.7 becomes
        // 1234. `deleteSound`, unlike `stopSound`, leaves the music's name in place for resuming.
        if (_currentBackgroundMusic == audio->name() && audio->currentSoundChannel())
            _backgroundMusicResumePosition = std::trunc(audio->currentSoundChannel()->position());
        deleteSound(audio->name());
    }
    Platform::current().sound().stopAll();
}

void AudioHelper::resumeBackgroundMusic()
{
    // A copy: starting the music may clear the field.
    const auto music = _currentBackgroundMusic;
    if (music == MUSIC_LOADING)
        playEmbeddedAudio(loadingMusic(), MUSIC_LOADING);
    else if (music)
        playAudio(*music);
    // If no music started, the position is still there, and the next piece would begin in the
    // middle.
    _backgroundMusicResumePosition = 0;
}

void AudioHelper::forgetBackgroundMusic()
{
    _currentBackgroundMusic.reset();
    _backgroundMusicResumePosition = 0;
}

bool AudioHelper::isSwitchedOn(const Audio& audio) const
{
    // Every category other than music follows the sound switch.
    return audio.category() == CATEGORY_MUSIC ? _musicOn : _soundOn;
}

void AudioHelper::toggleCategory(std::string_view category, bool on)
{
    for (const auto& audio : liveSounds()) {
        if (audio->category() == category)
            audio->toggleMute(on);
    }
}

// Leaves both switches as they are, so that `unmuteAllSounds` brings back only what the player has
// on.
void AudioHelper::muteAllSounds()
{
    toggleCategory(CATEGORY_MUSIC, false);
    toggleCategory(CATEGORY_SFX, false);
}

void AudioHelper::unmuteAllSounds()
{
    toggleCategory(CATEGORY_MUSIC, _musicOn);
    toggleCategory(CATEGORY_SFX, _soundOn);
}

void AudioHelper::setSoundOn(bool on)
{
    toggleCategory(CATEGORY_SFX, on);
    _soundOn = on;
}

void AudioHelper::setMusicOn(bool on)
{
    toggleCategory(CATEGORY_MUSIC, on);
    _musicOn = on;
}

} // namespace tarrowind
