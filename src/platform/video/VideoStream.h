#pragma once

#include "base/Object.h"
#include "base/Signal.h"
#include "platform/Loop.h"
#include "platform/net/HttpClient.h"
#include "platform/video/VideoDecoder.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tarrowind {

class SoundStream;
class VideoConnection;

/// What a stream tells as it plays. Every call comes from the loop.
class VideoStreamReceiver {
public:
    struct Metadata {
        std::optional<int> width;
        std::optional<int> height;
        /// Milliseconds; 0 when unknown.
        double duration = 0;
        double frameRate = 0;
    };

    virtual ~VideoStreamReceiver() = default;

    virtual void onMetadata(const Metadata& metadata) = 0;
    /// Such as `VideoStream::PLAY_COMPLETE`.
    virtual void onPlayStatus(std::string_view code) = 0;
    /// A chapter of the file has begun; with its start in milliseconds.
    virtual void onCuePoint(const std::string& name, double time) = 0;
    /// A free text of the file, such as its title.
    virtual void onTextData(const std::string& key, const std::string& value) = 0;
};

/// Plays a video file as it downloads: the pictures wait here for a plane to show them, the sound goes
/// to the mixer. Its pictures follow the loop's clock, and wait when the decoder falls behind.
class VideoStream : public Object, private EventSource {
public:
    static constexpr std::string_view PLAY_START = "Play.Start";
    static constexpr std::string_view PLAY_COMPLETE = "Play.Complete";
    /// Pictures may end this much before the file's stated length.
    static constexpr double END_TOLERANCE = 1000;

    VideoStream(VideoConnection& connection, std::shared_ptr<VideoStreamReceiver> receiver);
    ~VideoStream() override;

    /// Fetches and plays the file at `url`. Failures go to the connection's signals.
    void play(const std::string& url);
    bool isPlaying() const { return _isPlaying; }

    double volume() const { return _volume; }
    void setVolume(double volume);

    /// Stops downloading, decoding and sound; the last picture stays.
    void close();

    /// After each new picture.
    Signal<> pictureChanged;
    /// Null before the first picture.
    const VideoPicture* picture() const { return _picture ? &*_picture : nullptr; }
    int pictureCount() const { return _pictureCount; }
    /// Null before the first sound. It stays, stopped, when the stream ends.
    const SoundStream* sound() const { return _sound.get(); }
    /// Milliseconds into the video of the picture shown.
    double time() const { return _picture ? _picture->time : 0; }

protected:
    void onDispose() override;

private:
    void onFrame();
    void deliverInfo(const VideoInfo& info);
    void fail(bool isIoError, int id, const std::string& text);
    void finish();
    bool poll() override;
    bool isBusy() override;

    VideoConnection* _connection;
    std::shared_ptr<VideoStreamReceiver> _receiver;
    std::unique_ptr<VideoDecoder> _decoder;
    std::shared_ptr<SoundStream> _sound;
    HttpCall _download;
    Loop& _loop;
    bool _isSourceAdded = false;
    bool _isPlaying = false;
    bool _hasStarted = false;
    double _volume = 1;
    double _clockStart = 0;
    double _duration = 0;
    std::vector<std::pair<std::string, double>> _cuePoints;
    std::optional<VideoPicture> _picture;
    int _pictureCount = 0;
};

} // namespace tarrowind
