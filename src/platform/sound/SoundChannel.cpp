/*
 * Runs a channel on the loop's clock, with the device's voice as a follower that may come late or
 * not at all. A timer over the whole playing time leads to `finish`, which reports `complete`;
 * `stop` ends the channel without a report. When a voice arrives, clock and timer start afresh
 * from the same start position.
 */
#include "platform/sound/SoundChannel.h"

#include "platform/Timers.h"
#include "platform/sound/Mixer.h"
#include "platform/sound/SoundOutput.h"

#include <algorithm>
#include <cmath>

namespace tarrowind {

SoundChannel::SoundChannel(SoundOutput& output, std::shared_ptr<const Sound> sound, const Playback& playback)
    : _output(&output), _sound(std::move(sound)), _playback(playback)
{
    _playback.start = playback.start > 0 ? std::min(playback.start, _sound->length()) : 0;
    _playback.loops = std::max(playback.loops, 0);
    begin();
}

SoundChannel::~SoundChannel() = default;

double SoundChannel::position() const
{
    if (!isPlaying())
        return _finalPosition;
    // For a sound of 2000 ms with one loop, 3000 ms played gives 1000. At 4000 the remainder would
    // be 0, so the end is answered with the length.
    return playedTime() >= totalTime() ? _sound->length() : std::fmod(playedTime(), _sound->length());
}

void SoundChannel::setVolume(double volume)
{
    _playback.volume = volume;
    if (_voice)
        _voice->setVolume(volume);
}

void SoundChannel::setPan(double pan)
{
    _playback.pan = pan;
    if (_voice)
        _voice->setPan(pan);
}

void SoundChannel::stop()
{
    if (!isPlaying())
        return;
    // Must come before `_output` is cleared, since `position` then returns this very field.
    _finalPosition = position();
    _whilePlaying.reset();
    _voice.reset();
    // The output's list may hold the last reference to this channel, so nothing may touch a member
    // after this.
    std::erase_if(std::exchange(_output, nullptr)->_channels, [this](const auto& held) { return held.get() == this; });
}

void SoundChannel::onDispose()
{
    stop();
    Object::onDispose();
}

void SoundChannel::begin()
{
    _startTime = monotonicTime();
    setTimeout(_whilePlaying, totalTime() - _playback.start, [this] { finish(); });
}

void SoundChannel::setVoice(std::unique_ptr<Voice> voice)
{
    // The sound is heard from here on, so this is where its time begins.
    _whilePlaying.reset();
    begin();

    _voice = std::move(voice);
    _voice->setVolume(_playback.volume);
    _voice->setPan(_playback.pan);

    // The device's clock is not the loop's, so looping ends well inside the last repetition.
    const double untilLastRepetition = totalTime() - _sound->length() - _playback.start;
    if (_playback.loops > 0) {
        _voice->setLooping(true);
        // With 2000 ms, a start at 500 and two loops, the last repetition begins after 3500 ms,
        // and looping ends after 4500, in its middle.
        setTimeout(_whilePlaying, untilLastRepetition + _sound->length() / 2, [this] { _voice->setLooping(false); });
    }
    if (_playback.start < totalTime())
        _voice->play(std::fmod(_playback.start, _sound->length()));
}

double SoundChannel::playedTime() const
{
    return _playback.start + monotonicTime() - _startTime;
}

double SoundChannel::totalTime() const
{
    return _sound->length() * (_playback.loops + 1.0);
}

void SoundChannel::finish()
{
    // Keeps the channel alive past `stop`, for the lines below still use it.
    const auto self = shared(*this);
    stop();
    _finalPosition = _sound->length();
    complete.dispatch();
}

} // namespace tarrowind
