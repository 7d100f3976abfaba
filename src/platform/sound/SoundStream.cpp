/*
 * Counts the length and peak of the pieces queued, and passes them on to a voice if there is one.
 */
#include "platform/sound/SoundStream.h"

#include "platform/sound/Mixer.h"

#include <algorithm>
#include <cstdlib>

namespace tarrowind {

SoundStream::SoundStream(std::unique_ptr<StreamVoice> voice) : _voice(std::move(voice)) {}

SoundStream::~SoundStream() = default;

void SoundStream::queue(std::span<const std::int16_t> samples, int channelCount, int sampleRate)
{
    if (_isStopped || samples.empty() || channelCount < 1 || channelCount > 2 || sampleRate <= 0)
        return;
    // Samples count both channels: 44,100 of them in stereo at 44,100 Hz last 500 ms.
    _queuedLength += 1000.0 * static_cast<double>(samples.size()) / channelCount / sampleRate;
    const auto loudest = std::ranges::max(samples, {}, [](std::int16_t s) { return std::abs(int(s)); });
    // Taken as `int`, -32768 has a magnitude of 32768, which gives a peak of exactly 1.
    _peak = std::max(_peak, std::abs(int(loudest)) / 32768.0);
    if (_voice)
        _voice->queue(samples, channelCount, sampleRate);
}

void SoundStream::setVolume(double volume)
{
    _volume = volume;
    if (_voice)
        _voice->setVolume(volume);
}

void SoundStream::stop()
{
    // Nothing resets this, so a stopped stream ignores further pieces.
    _isStopped = true;
    _voice.reset();
}

void SoundStream::onDispose()
{
    stop();
    Object::onDispose();
}

} // namespace tarrowind
