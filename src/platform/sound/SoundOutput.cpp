#include "platform/sound/SoundOutput.h"

#include "platform/Loop.h"
#include "platform/Workers.h"
#include "platform/sound/Mixer.h"

namespace tarrowind {

SoundOutput::SoundOutput(Loop& loop, Workers& workers) : _loop(loop), _workers(workers)
{
    if (!_loop.isVirtual())
        _mixer = std::make_unique<Mixer>(Mixer::Target::Speakers);
}

SoundOutput::~SoundOutput()
{
    stopAll();
}

std::shared_ptr<SoundChannel> SoundOutput::play(std::shared_ptr<const Sound> sound, const Playback& playback)
{
    if (!sound || _channels.size() >= MAX_CHANNELS)
        return nullptr;

    auto channel = make<SoundChannel>(*this, std::move(sound), playback);
    _channels.push_back(channel);
    if (_mixer && _mixer->isOpen())
        makeAudible(*channel);
    channelStarted.dispatch(*channel);
    return channel;
}

std::shared_ptr<SoundStream> SoundOutput::openStream()
{
    auto stream = make<SoundStream>(_mixer && _mixer->isOpen() ? _mixer->makeStreamVoice() : nullptr);
    streamOpened.dispatch(*stream);
    return stream;
}

void SoundOutput::stopAll()
{
    for (const auto& channel : std::vector(_channels))
        channel->stop();
}

Mixer& SoundOutput::mixIntoMemory()
{
    stopAll();
    _mixer.reset();
    _mixer = std::make_unique<Mixer>(Mixer::Target::Memory);
    return *_mixer;
}

void SoundOutput::makeAudible(SoundChannel& channel)
{
    // An effect must not be late, and music must not hold up a frame. Whether a sound is short is judged by its
    // samples and its file as well as by its time, as a header may claim a rate at which any number of samples
    // passes in a moment: three seconds of the effects' mono at 32 kHz, with a little room.
    constexpr double LONGEST_DECODED_AT_ONCE = 3000;
    constexpr std::int64_t LARGEST_DECODED_AT_ONCE = 192 << 10;

    const auto sound = channel.sound();
    const bool isShort = sound->length() <= LONGEST_DECODED_AT_ONCE &&
                         sound->decodedBytes() <= LARGEST_DECODED_AT_ONCE &&
                         sound->fileBytes() <= std::size_t(LARGEST_DECODED_AT_ONCE);
    if (!_mixer->holds(sound) && isShort && !_mixer->add(sound, sound->decode()))
        return;

    // The voice starts after this turn, so that a volume set right after `play` holds from the first sample.
    // Samples that do not fit beside those that are heard leave the channel silent, keeping its time.
    const auto start = [this, &channel] {
        if (_mixer->holds(channel.sound()))
            channel.setVoice(_mixer->makeVoice(channel.sound()));
    };
    if (_mixer->holds(sound)) {
        _loop.post({channel._whilePlaying, start});
        return;
    }
    _workers.run(
        channel._whilePlaying, [sound] { return sound->decode(); },
        [this, &channel, start](const std::vector<std::int16_t>& samples) {
            if (_mixer->add(channel.sound(), samples))
                start();
        });
}

} // namespace tarrowind
