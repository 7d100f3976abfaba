#pragma once

#include "base/Owner.h"
#include "base/Signal.h"
#include "platform/sound/Sound.h"
#include "platform/sound/SoundChannel.h"
#include "platform/sound/SoundStream.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace tarrowind {

class Loop;
class Mixer;
class Workers;

/// Plays sounds over each other. Without a device, and on virtual time, they run silently.
class SoundOutput {
public:
    static constexpr std::size_t MAX_CHANNELS = 32;

    SoundOutput(Loop& loop, Workers& workers);
    ~SoundOutput();

    /// Let a test hear what is played.
    Signal<SoundChannel&> channelStarted;
    Signal<SoundStream&> streamOpened;

    /// The channel plays on whether or not the caller keeps it. Null when all channels are taken.
    std::shared_ptr<SoundChannel> play(std::shared_ptr<const Sound> sound, const Playback& playback = {});
    /// A stream of its own, beside the channels.
    std::shared_ptr<SoundStream> openStream();
    void stopAll();
    const std::vector<std::shared_ptr<SoundChannel>>& channels() const { return _channels; }

    /// For tests of the mix itself: sounds played from now on go to `Mixer::render`.
    Mixer& mixIntoMemory();

private:
    friend class SoundChannel;

    void makeAudible(SoundChannel& channel);
    void startVoice(SoundChannel& channel);

    Loop& _loop;
    Workers& _workers;
    std::unique_ptr<Mixer> _mixer;
    std::vector<std::shared_ptr<SoundChannel>> _channels;
    /// The samples being decoded for the mixer.
    Scope _uploads;
};

} // namespace tarrowind
