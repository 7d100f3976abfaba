#include "platform/sound/SoundOutput.h"

#include "platform/Loop.h"
#include "platform/Workers.h"
#include "platform/sound/Mixer.h"

#include <stdexcept>

namespace tarrowind {

SoundOutput::SoundOutput(Loop& loop, Workers& workers) : _loop(loop), _workers(workers)
{
    if (!_loop.isVirtual())
        _mixer = std::make_unique<Mixer>(Mixer::Target::Speakers);
}

SoundOutput::~SoundOutput()
{
    stopAll();
    _uploads.reset();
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
    _uploads.reset();
    _mixer.reset();
    _mixer = std::make_unique<Mixer>(Mixer::Target::Memory);
    return *_mixer;
}

void SoundOutput::makeAudible(SoundChannel& channel)
{
    // The voice starts after this turn, so that a volume set right after `play` holds from the first sample.
    const auto& sound = channel.sound();
    if (_mixer->holds(sound)) {
        _loop.post({channel._whilePlaying, [this, &channel] { startVoice(channel); }});
        return;
    }
    // Decoding and copying the samples take time that grows with them, whatever the header says, so a worker does
    // both, once for all the channels that wait for them. Samples that do not fit beside those that are heard leave
    // the channel silent, keeping its time.
    if (_mixer->awaits(sound) || !_mixer->reserve(sound))
        return;
    _workers.run(
        _uploads, _mixer->uploaderOf(sound),
        [this, sound](Mixer::Upload& upload) {
            _mixer->take(sound, std::move(upload));
            for (const auto& waiting : std::vector(_channels)) {
                if (waiting->sound() == sound && !waiting->_voice)
                    startVoice(*waiting);
            }
        },
        [this, sound](const std::string& reason) {
            _mixer->cancel(sound);
            throw std::runtime_error("A sound cannot be decoded: " + reason);
        });
}

void SoundOutput::startVoice(SoundChannel& channel)
{
    if (_mixer->holds(channel.sound()))
        channel.setVoice(_mixer->makeVoice(channel.sound()));
}

} // namespace tarrowind
