#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <vector>

namespace tarrowind {

class Sound;

/// The audible side of a channel: one OpenAL source. It must not outlive its mixer.
class Voice {
public:
    /// Holds `inUse` while it lives, so that the mixer keeps the buffer.
    Voice(unsigned buffer, std::shared_ptr<const void> inUse);
    Voice(const Voice&) = delete;
    ~Voice();

    void play(double position);
    void setLooping(bool looping);
    void setVolume(double volume);
    void setPan(double pan);

private:
    unsigned _source = 0;
    std::shared_ptr<const void> _inUse;
};

/// A source fed piece by piece. It starts with its first piece, and again after it has run dry.
class StreamVoice {
public:
    StreamVoice();
    StreamVoice(const StreamVoice&) = delete;
    ~StreamVoice();

    void queue(std::span<const std::int16_t> samples, int channelCount, int sampleRate);
    void setVolume(double volume);

private:
    void reclaimPlayed();

    unsigned _source = 0;
    std::vector<unsigned> _spare;
};

/// The OpenAL device, and the decoded sounds that it holds while they live, within one budget for all of them.
class Mixer {
    struct Device;

public:
    static constexpr int MEMORY_SAMPLE_RATE = 44'100;
    /// The samples of all sounds together: 24 MiB, nearly three times those of every sound of the sample world
    /// (8.5 MiB), and three sounds as long as one may be.
    static constexpr std::int64_t MAX_DECODED_TOGETHER = std::int64_t(24) << 20;

    enum class Target { Speakers, Memory };

    /// A sound's samples in a buffer of the device, made on any thread. The buffer goes with it unless a mixer has
    /// taken it; the device stays while it lives.
    class Upload {
    public:
        Upload(Upload&& other) noexcept;
        Upload& operator=(Upload&&) = delete;
        ~Upload();

    private:
        friend class Mixer;

        Upload(std::shared_ptr<Device> device, const Sound& sound, std::span<const std::int16_t> samples);

        std::shared_ptr<Device> _device;
        unsigned _id = 0;
        std::int64_t _bytes = 0;
    };

    explicit Mixer(Target target, std::int64_t budget = MAX_DECODED_TOGETHER);
    Mixer(const Mixer&) = delete;
    ~Mixer();

    /// False when there is no device.
    bool isOpen() const { return _isOpen; }

    /// Whether its samples are ready to be heard.
    bool holds(const std::shared_ptr<const Sound>& sound) const;
    /// Whether it holds room for them while they are decoded.
    bool awaits(const std::shared_ptr<const Sound>& sound) const;
    /// Holds room for as many samples as the sound's header claims, letting go of those of the sounds least recently
    /// started that no voice plays, as far as the budget needs. False, holding nothing more, when they cannot fit
    /// beside the sounds that are heard and those awaited.
    bool reserve(const std::shared_ptr<const Sound>& sound);
    /// What decodes the sound and copies its samples into the device, for a worker.
    std::function<Upload()> uploaderOf(std::shared_ptr<const Sound> sound) const;
    /// Holds what `uploaderOf` made of a sound that it awaits, in the room that it held; gives back what is left.
    void take(const std::shared_ptr<const Sound>& sound, Upload upload);
    /// Gives back the room held for a sound whose samples will not come.
    void cancel(const std::shared_ptr<const Sound>& sound);
    /// All of that at once, on this thread.
    bool add(const std::shared_ptr<const Sound>& sound, std::span<const std::int16_t> samples);
    /// For a sound that it holds.
    std::unique_ptr<Voice> makeVoice(const std::shared_ptr<const Sound>& sound);
    /// The bytes of the samples that it holds, and holds room for.
    std::int64_t heldBytes() const { return _heldBytes; }
    std::unique_ptr<StreamVoice> makeStreamVoice() const { return std::make_unique<StreamVoice>(); }

    /// The next milliseconds of a mix into memory, left and right interleaved.
    std::vector<float> render(double duration);

private:
    struct Buffer {
        /// 0 while the samples are awaited.
        unsigned id = 0;
        std::int64_t bytes = 0;
        /// When a voice was last made of it, in voices made.
        std::uint64_t lastUse = 0;
        /// Shared by its voices.
        std::shared_ptr<const void> inUse;
    };
    using Buffers = std::map<std::weak_ptr<const Sound>, Buffer, std::owner_less<>>;

    bool reserve(const std::shared_ptr<const Sound>& sound, std::int64_t bytes);
    void remove(Buffers::iterator buffer);

    std::shared_ptr<Device> _device;
    bool _isOpen = false;
    std::int64_t _budget;
    std::int64_t _heldBytes = 0;
    std::uint64_t _uses = 0;
    Buffers _buffers;
};

} // namespace tarrowind
