#pragma once

#include "base/Bytes.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace tarrowind {

/// One picture of a video: rows from the top, four bytes each (red, green, blue, alpha), opaque.
struct VideoPicture {
    /// Milliseconds from the start of the video.
    double time = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

/// A piece of a video's sound: two channels interleaved at `VideoDecoder::SAMPLE_RATE`.
struct VideoSound {
    double time = 0;
    std::vector<std::int16_t> samples;
};

/// What a video file says of itself before its first picture.
struct VideoInfo {
    int width = 0;
    int height = 0;
    /// Milliseconds; 0 when the file does not say.
    double duration = 0;
    double frameRate = 0;
    bool hasSound = false;
    /// Chapters, with their start in milliseconds.
    std::vector<std::pair<std::string, double>> cuePoints;
    /// Free texts of the file, such as its title.
    std::vector<std::pair<std::string, std::string>> texts;
};

/// Decodes a video file on a thread of its own while its bytes are still arriving. The bytes are fed
/// from the loop; the pictures and the sound are taken from the loop, oldest first. The thread keeps
/// only a few pictures and seconds of sound ahead, and waits for room; the bytes already read are let go.
class VideoDecoder {
public:
    static constexpr int SAMPLE_RATE = 44'100;
    static constexpr std::size_t PICTURES_AHEAD = 6;

    VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    /// Stops the thread, which may be waiting for bytes, and waits for it.
    ~VideoDecoder();

    void feed(ByteView bytes);
    /// Whether more bytes are welcome: only so many are taken ahead of the reading, whatever the film's length.
    bool wantsBytes() const;
    /// No more bytes will come. `complete` is false when the download broke off.
    void endFeed(bool complete);
    /// Lets the file's end be found before all of it has come.
    void setExpectedSize(std::uint64_t size);

    /// Once, when the file's streams are known.
    std::optional<VideoInfo> takeInfo();
    /// The oldest picture, when it is due by `time`; the ones before it are dropped.
    std::optional<VideoPicture> takePicture(double time);
    bool hasPicture() const;
    std::vector<VideoSound> takeSound(double time);
    /// Why the file cannot be played, once.
    std::optional<std::string> takeError();
    /// All pictures and sound have been decoded, or decoding has stopped for an error.
    bool hasEnded() const;

    /// The thread is decoding, not waiting for bytes or room: news is on its way.
    bool isWorking() const;

private:
    struct Shared;

    std::unique_ptr<Shared> _shared;
    std::thread _thread;
};

} // namespace tarrowind
