#pragma once

#include <cstdint>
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
public:
    static constexpr int MEMORY_SAMPLE_RATE = 44'100;
    /// The samples of all sounds together: 24 MiB, nearly three times those of every sound of the sample world
    /// (8.5 MiB), and three sounds as long as one may be.
    static constexpr std::int64_t MAX_DECODED_TOGETHER = std::int64_t(24) << 20;

    enum class Target { Speakers, Memory };

    explicit Mixer(Target target, std::int64_t budget = MAX_DECODED_TOGETHER);
    Mixer(const Mixer&) = delete;
    ~Mixer();

    /// False when there is no device.
    bool isOpen() const { return _isOpen; }

    bool holds(const std::shared_ptr<const Sound>& sound) const { return _buffers.contains(sound); }
    /// Holds the samples, letting go of those of the sounds least recently started that no voice plays, as far as
    /// the budget needs. False, holding nothing more, when they cannot fit beside the sounds that are heard.
    bool add(const std::shared_ptr<const Sound>& sound, std::span<const std::int16_t> samples);
    /// For a sound that it holds.
    std::unique_ptr<Voice> makeVoice(const std::shared_ptr<const Sound>& sound);
    /// The bytes of the samples that it holds.
    std::int64_t heldBytes() const { return _heldBytes; }
    std::unique_ptr<StreamVoice> makeStreamVoice() const { return std::make_unique<StreamVoice>(); }

    /// The next milliseconds of a mix into memory, left and right interleaved.
    std::vector<float> render(double duration);

private:
    struct Device;

    struct Buffer {
        unsigned id = 0;
        std::int64_t bytes = 0;
        /// When a voice was last made of it, in voices made.
        std::uint64_t lastUse = 0;
        /// Shared by its voices.
        std::shared_ptr<const void> inUse;
    };

    void remove(std::map<std::weak_ptr<const Sound>, Buffer, std::owner_less<>>::iterator buffer);

    std::unique_ptr<Device> _device;
    bool _isOpen = false;
    std::int64_t _budget;
    std::int64_t _heldBytes = 0;
    std::uint64_t _uses = 0;
    std::map<std::weak_ptr<const Sound>, Buffer, std::owner_less<>> _buffers;
};

} // namespace tarrowind
