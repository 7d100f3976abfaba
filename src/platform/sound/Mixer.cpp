/*
 * Plays sounds through OpenAL from buffers kept within a budget of bytes. A sound is first
 * reserved, which counts its bytes and may throw out sounds that no voice uses. The function from
 * `uploaderOf` then decodes and uploads it on whatever thread runs it, and `take` makes the result
 * the sound's buffer, ready for `makeVoice`. `add` does these steps in one call for samples
 * already at hand. `StreamVoice` stands apart from the budget and queues samples as they come.
 */
#include "platform/sound/Mixer.h"

#include "base/Numbers.h"
#include "platform/sound/Sound.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace tarrowind {

Voice::Voice(unsigned buffer, std::shared_ptr<const void> inUse) : _inUse(std::move(inUse))
{
    alGenSources(1, &_source);
    alSourcei(_source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(_source, AL_SOURCE_RELATIVE, AL_TRUE);
}

Voice::~Voice()
{
    // The source goes before `_inUse` is released, as OpenAL does not delete a buffer that a
    // source still uses.
    alSourceStop(_source);
    alDeleteSources(1, &_source);
}

void Voice::play(double position)
{
    // Positions are in milliseconds and OpenAL takes seconds: 1500 becomes 1.5.
    alSourcef(_source, AL_SEC_OFFSET, static_cast<float>(position / 1000));
    alSourcePlay(_source);
}

void Voice::setLooping(bool looping)
{
    alSourcei(_source, AL_LOOPING, looping ? AL_TRUE : AL_FALSE);
}

void Voice::setVolume(double volume)
{
    // NaN fails the comparison and gives silence, as zero and negative volumes do; anything above
    // 1 plays at 1.
    alSourcef(_source, AL_GAIN, volume > 0 ? static_cast<float>(std::min(volume, 1.0)) : 0);
}

void Voice::setPan(double pan)
{
    // The source moves on a half circle before the listener. A centred stereo sound keeps its own two sides.
    const float side = std::isnan(pan) ? 0 : static_cast<float>(std::clamp(pan, -1.0, 1.0));
    // The point stays at distance 1, so panning does not make the sound fainter: a pan of 0.6
    // gives x = 0.6 and z = -0.8.
    alSource3f(_source, AL_POSITION, side, 0, -std::sqrt(1 - side * side));
    // Left to itself OpenAL places only mono sounds in space, so a panned stereo sound has to be
    // forced.
    alSourcei(_source, AL_SOURCE_SPATIALIZE_SOFT, side == 0 ? AL_AUTO_SOFT : AL_TRUE);
}

StreamVoice::StreamVoice()
{
    alGenSources(1, &_source);
    alSourcei(_source, AL_SOURCE_RELATIVE, AL_TRUE);
}

StreamVoice::~StreamVoice()
{
    alSourceStop(_source);
    alSourcei(_source, AL_BUFFER, 0);
    alDeleteSources(1, &_source);
    reclaimPlayed();
    if (!_spare.empty())
        alDeleteBuffers(static_cast<ALsizei>(_spare.size()), _spare.data());
}

void StreamVoice::queue(std::span<const std::int16_t> samples, int channelCount, int sampleRate)
{
    // Takes back what has been played first, so that a steady stream goes round with a few
    // buffers.
    reclaimPlayed();
    ALuint buffer = 0;
    if (_spare.empty()) {
        alGenBuffers(1, &buffer);
    } else {
        buffer = _spare.back();
        _spare.pop_back();
    }
    // OpenAL copies the samples, so the caller may reuse them afterwards. Any channel count but 1
    // is taken as stereo.
    alBufferData(buffer, channelCount == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), sampleRate);
    alSourceQueueBuffers(_source, 1, &buffer);

    ALint state = 0;
    alGetSourcei(_source, AL_SOURCE_STATE, &state);
    // A new source, or one that ran out of samples, must be started. One that is playing must not
    // be, as that would begin its queue again.
    if (state != AL_PLAYING)
        alSourcePlay(_source);
}

void StreamVoice::setVolume(double volume)
{
    alSourcef(_source, AL_GAIN, volume > 0 ? static_cast<float>(std::min(volume, 1.0)) : 0);
}

void StreamVoice::reclaimPlayed()
{
    ALint played = 0;
    alGetSourcei(_source, AL_BUFFERS_PROCESSED, &played);
    // Unqueues no more than OpenAL reports as processed, since asking for a buffer still to be
    // played is an error.
    while (played-- > 0) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(_source, 1, &buffer);
        _spare.push_back(buffer);
    }
}

struct Mixer::Device {
    Device() = default;
    Device(const Device&) = delete;
    ~Device()
    {
        // The context must not be current when it is destroyed, and it goes before its device.
        // Either may be null when opening failed.
        if (context) {
            if (alcGetCurrentContext() == context)
                alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (handle)
            alcCloseDevice(handle);
    }

    ALCdevice* handle = nullptr;
    ALCcontext* context = nullptr;
};

namespace {

/// The device's context for the calls of this thread, whichever one the others use.
class ThreadContext {
public:
    // A thread's own context takes precedence over the process-wide one, which applies again once
    // this is set back to null.
    explicit ThreadContext(ALCcontext* context) { alcSetThreadContext(context); }
    ThreadContext(const ThreadContext&) = delete;
    ~ThreadContext() { alcSetThreadContext(nullptr); }
};

} // namespace

Mixer::Upload::Upload(std::shared_ptr<Device> device, const Sound& sound, std::span<const std::int16_t> samples)
    : _device(std::move(device)), _bytes(static_cast<std::int64_t>(samples.size_bytes()))
{
    const ThreadContext current(_device->context);
    alGenBuffers(1, &_id);
    alBufferData(_id, sound.channelCount() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), sound.sampleRate());
}

// Leaves an id of 0 behind, which the destructor takes as nothing to delete, so the buffer has one
// owner.
Mixer::Upload::Upload(Upload&& other) noexcept
    : _device(std::move(other._device)), _id(std::exchange(other._id, 0)), _bytes(other._bytes)
{
}

Mixer::Upload::~Upload()
{
    if (_id == 0)
        return;
    const ThreadContext current(_device->context);
    alDeleteBuffers(1, &_id);
}

Mixer::Mixer(Target target, std::int64_t budget) : _device(std::make_shared<Device>()), _budget(budget)
{
    // No sound goes through an effect. Each of the 256 voices that the device makes, whatever the number of sources
    // asked for, would keep room for two sends to effects: 0.8 MB.
    std::vector<ALCint> attributes{ALC_HRTF_SOFT, ALC_FALSE, ALC_MAX_AUXILIARY_SENDS, 0};
    // A loopback device plays nothing by itself and mixes when `render` asks; the format here must
    // match the stereo floats read there.
    if (target == Target::Memory) {
        attributes.insert(attributes.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                             ALC_FLOAT_SOFT, ALC_FREQUENCY, MEMORY_SAMPLE_RATE});
    }
    // OpenAL reads pairs of name and value up to this zero.
    attributes.push_back(0);

    _device->handle = target == Target::Memory ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (_device->handle)
        _device->context = alcCreateContext(_device->handle, attributes.data());
    _isOpen = _device->context && alcMakeContextCurrent(_device->context);
}

Mixer::~Mixer()
{
    const ThreadContext current(_device->context);
    for (const auto& [sound, buffer] : _buffers) {
        if (buffer.id != 0)
            alDeleteBuffers(1, &buffer.id);
    }
}

bool Mixer::holds(const std::shared_ptr<const Sound>& sound) const
{
    const auto found = _buffers.find(sound);
    return found != _buffers.end() && found->second.id != 0;
}

bool Mixer::awaits(const std::shared_ptr<const Sound>& sound) const
{
    const auto found = _buffers.find(sound);
    // An id of 0 marks a reservation: its bytes are counted, but its upload has not been taken.
    return found != _buffers.end() && found->second.id == 0;
}

bool Mixer::reserve(const std::shared_ptr<const Sound>& sound)
{
    return _buffers.contains(sound) || reserve(sound, sound->decodedBytes());
}

bool Mixer::reserve(const std::shared_ptr<const Sound>& sound, std::int64_t bytes)
{
    for (auto it = _buffers.begin(); it != _buffers.end();) {
        // Found beforehand, because `remove` erases the entry at `it`.
        const auto next = std::next(it);
        if (it->first.expired())
            remove(it);
        it = next;
    }
    // With a budget of 100, sounds of 30 and 60 held and 20 asked for, dropping the 30, if it was
    // used longest ago, is enough: 60 + 20 fits.
    while (_heldBytes + bytes > _budget) {
        auto oldest = _buffers.end();
        for (auto it = _buffers.begin(); it != _buffers.end(); ++it) {
            // A count of 1 means that the mixer alone holds the marker, so no voice uses the
            // buffer. Reservations are passed over.
            if (it->second.id != 0 && it->second.inUse.use_count() == 1 &&
                (oldest == _buffers.end() || it->second.lastUse < oldest->second.lastUse))
                oldest = it;
        }
        // What was dropped on the way here stays dropped.
        if (oldest == _buffers.end())
            return false;
        remove(oldest);
    }
    // A new sound ranks with the latest one played, so that it is not the first to be thrown out.
    _buffers[sound] = Buffer{.bytes = bytes, .lastUse = _uses};
    _heldBytes += bytes;
    return true;
}

std::function<Mixer::Upload()> Mixer::uploaderOf(std::shared_ptr<const Sound> sound) const
{
    // Captures the device and the sound but not the mixer, so it may run on another thread and
    // outlast the mixer.
    return [device = _device, sound = std::move(sound)] { return Upload(device, *sound, sound->decode()); };
}

void Mixer::take(const std::shared_ptr<const Sound>& sound, Upload upload)
{
    const auto found = _buffers.find(sound);
    // Anything else is let go with the upload.
    if (found == _buffers.end() || found->second.id != 0 || upload._device != _device)
        return;
    Buffer& buffer = found->second;
    // Replaces the reserved size by the real one: 1000 reserved and 1200 uploaded add 200. This
    // may pass the budget, which is not checked again until the next reservation.
    _heldBytes += upload._bytes - buffer.bytes;
    buffer.bytes = upload._bytes;
    // Taken out of the upload, whose destructor would otherwise delete the buffer.
    buffer.id = std::exchange(upload._id, 0);
    // Each voice made from this buffer adds an owner to this marker, which `reserve` counts.
    buffer.inUse = std::make_shared<int>();
}

void Mixer::cancel(const std::shared_ptr<const Sound>& sound)
{
    if (const auto found = _buffers.find(sound); found != _buffers.end() && found->second.id == 0)
        remove(found);
}

bool Mixer::add(const std::shared_ptr<const Sound>& sound, std::span<const std::int16_t> samples)
{
    if (holds(sound))
        return true;
    // A sound already reserved goes straight to `take`, so its bytes are not counted twice.
    if (!awaits(sound) && !reserve(sound, static_cast<std::int64_t>(samples.size_bytes())))
        return false;
    take(sound, Upload(_device, *sound, samples));
    return true;
}

void Mixer::remove(Buffers::iterator buffer)
{
    if (buffer->second.id != 0)
        alDeleteBuffers(1, &buffer->second.id);
    _heldBytes -= buffer->second.bytes;
    _buffers.erase(buffer);
}

std::unique_ptr<Voice> Mixer::makeVoice(const std::shared_ptr<const Sound>& sound)
{
    // Throws `std::out_of_range` for a sound that was never reserved or has been thrown out.
    Buffer& buffer = _buffers.at(sound);
    // A running number rather than a time, so no two voices tie in the order of use.
    buffer.lastUse = ++_uses;
    return std::make_unique<Voice>(buffer.id, buffer.inUse);
}

std::vector<float> Mixer::render(double duration)
{
    // The duration is in milliseconds, and a frame is one sample for each of the two sides: 500 ms
    // give half of `MEMORY_SAMPLE_RATE` in frames and twice as many floats.
    const int frames = toInt(duration * MEMORY_SAMPLE_RATE / 1000);
    std::vector<float> samples(2 * static_cast<std::size_t>(frames));
    alcRenderSamplesSOFT(_device->handle, samples.data(), frames);
    return samples;
}

} // namespace tarrowind
