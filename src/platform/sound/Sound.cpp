/*
 * Checks an encoded sound when it is made and turns it into 16-bit samples on demand. The
 * constructor and `decode` each open a reader of their own, whose callbacks let libsndfile pull
 * the file's bytes from memory. The constructor keeps only the encoded bytes and what the library
 * reports about them. `decode` stores nothing, so each call does the whole work again.
 */
#include "platform/sound/Sound.h"

#include "base/Numbers.h"

#include <sndfile.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <span>
#include <stdexcept>
#include <string>

namespace tarrowind {

namespace {

/// The decoder over bytes in memory.
class SoundFileReader {
public:
    explicit SoundFileReader(ByteView bytes) : _bytes(bytes)
    {
        // The library already calls back while it opens, so `_bytes` and `_position` must be set
        // by then. It also keeps `this` for later calls, so a reader must stay where it was made.
        SF_VIRTUAL_IO access{.get_filelen = size, .seek = seek, .read = read, .tell = tell};
        _file = sf_open_virtual(&access, SFM_READ, &_info, this);
        if (!_file)
            throw std::runtime_error("Not a readable sound file");
    }

    SoundFileReader(const SoundFileReader&) = delete;
    ~SoundFileReader() { sf_close(_file); }

    const SF_INFO& info() const { return _info; }
    std::size_t readSamples(std::span<float> samples)
    {
        return static_cast<std::size_t>(sf_read_float(_file, samples.data(), std::ssize(samples)));
    }

private:
    static SoundFileReader& of(void* reader) { return *static_cast<SoundFileReader*>(reader); }
    static sf_count_t size(void* reader) { return std::ssize(of(reader)._bytes); }
    static sf_count_t tell(void* reader) { return of(reader)._position; }

    static sf_count_t seek(sf_count_t offset, int whence, void* reader)
    {
        sf_count_t origin = 0;
        if (whence != SEEK_SET)
            origin = whence == SEEK_CUR ? tell(reader) : size(reader);
        // Clamping the offset keeps the position within the file: at 30 of 100 bytes, a step of
        // -50 from the current place becomes -30 and lands on 0.
        return of(reader)._position = origin + std::clamp(offset, -origin, size(reader) - origin);
    }

    static sf_count_t read(void* target, sf_count_t wanted, void* reader)
    {
        // Near the end it gives what is left, then 0: at 90 of 100 bytes, a wish for 20 yields 10.
        const sf_count_t count = std::clamp<sf_count_t>(wanted, 0, size(reader) - tell(reader));
        std::copy_n(of(reader)._bytes.begin() + tell(reader), count, static_cast<std::uint8_t*>(target));
        of(reader)._position += count;
        return count;
    }

    ByteView _bytes;
    sf_count_t _position = 0;
    SF_INFO _info{};
    SNDFILE* _file = nullptr;
};

} // namespace

Sound::Sound(Bytes file) : _file(std::move(file))
{
    if (_file.size() > MAX_FILE_BYTES)
        throw std::runtime_error("The sound's file takes more than the " + std::to_string(MAX_FILE_BYTES) +
                                 " bytes allowed");
    const SF_INFO info = SoundFileReader(_file).info();
    if (info.channels < 1 || info.channels > 2 || info.samplerate < 1)
        throw std::runtime_error("A sound must be mono or stereo");
    // A header can claim any length, and the decoding stops at the claim.
    const sf_count_t maxFrames = MAX_DECODED_BYTES / std::int64_t(sizeof(std::int16_t) * info.channels);
    if (info.frames < 1)
        throw std::runtime_error("The sound is empty");
    // In stereo the limit is 8,388,608 / 4 = 2,097,152 frames, in mono twice that; a claim of just
    // the limit passes.
    if (info.frames > maxFrames)
        throw std::runtime_error("The sound is too long: its samples would take " +
                                 std::to_string(info.frames * info.channels * 2) + " bytes, more than the " +
                                 std::to_string(MAX_DECODED_BYTES) + " allowed");
    // Set only after every check, so a finished sound has at least one frame and a positive rate,
    // which `length` divides by.
    _frameCount = info.frames;
    _channelCount = info.channels;
    _sampleRate = info.samplerate;
}

double Sound::length() const
{
    return 1000.0 * static_cast<double>(_frameCount) / _sampleRate;
}

std::vector<std::int16_t> Sound::decode() const
{
    constexpr float FULL_SCALE = 32767;

    // A piece at a time: the length in the header is a claim, and the memory follows what the file really holds.
    constexpr std::size_t PIECE_FRAMES = 1 << 16;

    const auto wanted = static_cast<std::size_t>(_frameCount * _channelCount);
    SoundFileReader reader(_file);
    std::vector<float> levels(std::min(wanted, PIECE_FRAMES * _channelCount));
    std::vector<std::int16_t> samples;
    // Both sizes are multiples of the channel count, so each request asks for whole frames, as the
    // library demands. For 100,000 stereo frames the requests are 131,072 and then 68,928 samples.
    while (samples.size() < wanted) {
        const std::size_t count =
            reader.readSamples(std::span(levels).first(std::min(levels.size(), wanted - samples.size())));
        // A file that holds less than it claims gives fewer samples, perhaps none, and no error.
        if (count == 0)
            break;
        // Lossy formats overshoot, and the decoder's own conversion would wrap around instead of clipping.
        std::ranges::transform(std::span(levels).first(count), std::back_inserter(samples), [](float level) {
            return static_cast<std::int16_t>(toInt(std::clamp(level, -1.0F, 1.0F) * FULL_SCALE));
        });
    }
    return samples;
}

} // namespace tarrowind
