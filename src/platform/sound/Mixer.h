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
    explicit Voice(unsigned buffer);
    Voice(const Voice&) = delete;
    ~Voice();

    void play(double position);
    void setLooping(bool looping);
    void setVolume(double volume);
    void setPan(double pan);

private:
    unsigned _source = 0;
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

/// The OpenAL device, and the decoded sounds that it holds for as long as they live.
class Mixer {
public:
    static constexpr int MEMORY_SAMPLE_RATE = 44'100;

    enum class Target { Speakers, Memory };

    explicit Mixer(Target target);
    Mixer(const Mixer&) = delete;
    ~Mixer();

    /// False when there is no device.
    bool isOpen() const { return _isOpen; }

    bool holds(const std::shared_ptr<const Sound>& sound) const { return _buffers.contains(sound); }
    void add(const std::shared_ptr<const Sound>& sound, std::span<const std::int16_t> samples);
    /// For a sound that it holds.
    std::unique_ptr<Voice> makeVoice(const std::shared_ptr<const Sound>& sound);
    std::unique_ptr<StreamVoice> makeStreamVoice() const { return std::make_unique<StreamVoice>(); }

    /// The next milliseconds of a mix into memory, left and right interleaved.
    std::vector<float> render(double duration);

private:
    struct Device;

    std::unique_ptr<Device> _device;
    bool _isOpen = false;
    std::map<std::weak_ptr<const Sound>, unsigned, std::owner_less<>> _buffers;
};

} // namespace tarrowind
