#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct AVStream;
struct SwsContext;

namespace tarrowind::intro {

/// Writes an MP4 file of H.264 pictures and AAC sound, laid out to be played while it downloads. The same
/// pictures and sound give the same bytes.
class Encoder {
public:
    static constexpr int SAMPLE_RATE = 44'100;

    Encoder(const std::filesystem::path& path, int width, int height, int framesPerSecond);
    Encoder(const Encoder&) = delete;
    ~Encoder();

    /// Cairo's pixels: four bytes each, blue first.
    void addPicture(const std::uint8_t* pixels, int stride);
    /// Two channels, interleaved.
    void addSound(const std::vector<float>& samples);
    /// Writes the rest and closes the file.
    void finish();

private:
    void encode(AVCodecContext& codec, AVStream& stream, AVFrame* frame);

    AVFormatContext* _format = nullptr;
    AVCodecContext* _video = nullptr;
    AVCodecContext* _sound = nullptr;
    AVStream* _videoStream = nullptr;
    AVStream* _soundStream = nullptr;
    AVFrame* _picture = nullptr;
    AVFrame* _soundFrame = nullptr;
    AVPacket* _packet = nullptr;
    SwsContext* _converter = nullptr;
    std::int64_t _pictureCount = 0;
    std::int64_t _sampleCount = 0;
    std::vector<float> _pendingSound;
};

/// A music file decoded to two interleaved channels at `Encoder::SAMPLE_RATE`.
std::vector<float> decodeMusic(const std::filesystem::path& path);

} // namespace tarrowind::intro
