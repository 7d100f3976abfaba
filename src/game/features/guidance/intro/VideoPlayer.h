#pragma once

#include "base/Object.h"
#include "base/Signal.h"

#include <memory>
#include <string>
#include <vector>

namespace tarrowind {

class BufferingPopup;
class SkipVideoButton;
class VideoConnection;
class VideoPlane;
class VideoStream;
class VideoStreamClient;

/// Plays the intro over the whole screen: a buffering popup until the first picture, then the video on the
/// screen's video plane with the game's stage hidden, and the skip button above. Making one starts it all; it
/// ends on completion, skip or any error, and `completeSignal` fires exactly once then. Disposing it ends it too,
/// without the signal.
class VideoPlayer final : public Object {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    Signal<> completeSignal;

    /// The address of the video, from the setting of its host.
    static std::string streamLocation();

    bool isBuffering() const { return _isBuffering; }
    bool isClosed() const { return _isClosed; }

protected:
    void onDispose() override;

private:
    void onPlanes(const std::vector<VideoPlane*>& planes);
    void onStatus(const std::string& code);
    void onRenderStateChanged();
    void onSkip();
    void end();
    void tearDown();

    std::shared_ptr<BufferingPopup> _bufferingPopup;
    std::shared_ptr<SkipVideoButton> _skipButton;
    std::shared_ptr<VideoConnection> _connection;
    std::shared_ptr<VideoStream> _stream;
    std::shared_ptr<VideoStreamClient> _client;
    VideoPlane* _plane = nullptr;
    std::vector<VideoPlane*> _planes;
    Scope _awaitingPlanes{*this};
    bool _isBuffering = true;
    bool _isClosed = false;
};

} // namespace tarrowind
