/*
 * Runs the intro as a chain of callbacks: the constructor asks for video planes, onPlanes opens
 * the connection, onStatus starts the stream once connected, and onRenderStateChanged brings the
 * picture up. Completion, a skip and the connection's errors lead to end, which tears down and
 * then signals; disposal and destruction go straight to tearDown. They share the _isClosed flag,
 * which keeps the clean-up from running twice.
 */
#include "game/features/guidance/intro/VideoPlayer.h"

#include "engine/display/DisplayEngine.h"
#include "engine/display/VideoPlane.h"
#include "game/core/Constants.h"
#include "game/core/Debug.h"
#include "game/core/EventTracker.h"
#include "game/features/guidance/intro/BufferingPopup.h"
#include "game/features/guidance/intro/SkipVideoButton.h"
#include "game/features/guidance/intro/VideoStreamClient.h"
#include "game/ui/audio/AudioHelper.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "platform/video/VideoConnection.h"
#include "platform/video/VideoStream.h"

namespace tarrowind {

VideoPlayer::VideoPlayer()
{
    _bufferingPopup = PopUpManager::instance().addPopUp(make<BufferingPopup>());
    DisplayEngine& display = DisplayEngine::current();
    display.requestVideoPlanes({_awaitingPlanes, [this](const std::vector<VideoPlane*>& planes) { onPlanes(planes); }});

    const Stage& screen = display.overlay();
    _skipButton = display.nativeLayer().addChild(make<SkipVideoButton>(screen.stageWidth(), screen.stageHeight()));
    _skipButton->clickedSignal.add(*this, [this] { onSkip(); });
    _isBuffering = true;
    _isClosed = false;
}

VideoPlayer::~VideoPlayer()
{
    tearDown();
}

std::string VideoPlayer::streamLocation()
{
    const Settings& settings = Platform::current().settings();
    return settings.service("videoLocation", settings.fileHost) + "/streaming/Tarrowind-TheStory.mp4";
}

void VideoPlayer::onDispose()
{
    tearDown();
    Object::onDispose();
}

void VideoPlayer::onPlanes(const std::vector<VideoPlane*>& planes)
{
    _awaitingPlanes.reset();
    // Without a plane the intro ends here, so whoever waits for completeSignal can go on.
    if (planes.empty()) {
        Debug::logError("No hardware video plane is available");
        end();
        return;
    }
    _planes = planes;
    _connection = make<VideoConnection>();
    // The listeners are added before connect, so that no status or error is missed.
    _connection->status.add(*this, [this](const std::string& code) { onStatus(code); });
    _connection->asyncError.add(*this, [this](int id, const std::string& text) {
        Debug::logError("Video connect Async error " + std::to_string(id) + " " + text);
        end();
    });
    _connection->ioError.add(*this, [this](int id, const std::string& text) {
        Debug::logError("Video connect IO error " + std::to_string(id) + " " + text);
        end();
    });
    _connection->connect();
}

void VideoPlayer::onStatus(const std::string& code)
{
    Debug::log("Net status: " + code);
    // Other codes are only logged. A closed player must not open a stream, since its clean-up has
    // already run.
    if (code != VideoConnection::CONNECTED || _isClosed)
        return;
    _client = std::make_shared<VideoStreamClient>();
    _client->completeSignal.add(*this, [this] { end(); });
    _stream = make<VideoStream>(*_connection, _client);
    _plane = _planes.front();
    _plane->renderStateChanged.add(*this, [this] { onRenderStateChanged(); });
    _plane->attachStream(_stream);
    _stream->setVolume(AudioHelper::instance().musicOn() ? 1 : 0);
    _stream->play(streamLocation());
}

void VideoPlayer::onRenderStateChanged()
{
    if (!_plane)
        return;
    _isBuffering = false;
    DisplayEngine& display = DisplayEngine::current();
    display.stage().setVisible(false);
    // The whole width, and the height that keeps the picture's proportions, in the middle.
    const double width = display.overlay().stageWidth();
    // A 1280 by 720 video on a 1024 by 768 screen gets a height of 1024 * 720 / 1280 = 576 and a
    // top of 96. If the height exceeds the screen's, the top is negative and the same amount is
    // cut off above and below. The test avoids a division by zero when the video has no width.
    const double height = _plane->videoWidth() > 0 ? width * _plane->videoHeight() / _plane->videoWidth() : 0;
    _plane->setViewport({0, (display.overlay().stageHeight() - height) / 2, width, height});
}

void VideoPlayer::onSkip()
{
    // _isBuffering stays true until the first change of render state, so the event tells a skip
    // while waiting from one during the video.
    EventTracker::logEvent(Constants::EVENT_INTRO_VIDEO_SKIPPED, {{"isVideoBuffering", _isBuffering}});
    end();
}

void VideoPlayer::end()
{
    if (_isClosed)
        return;
    // The clean-up comes first, so listeners find the game's stage visible again.
    tearDown();
    completeSignal.dispatch();
    completeSignal.removeAll();
}

void VideoPlayer::tearDown()
{
    // The flag is set before anything is closed, so a callback set off by the clean-up cannot
    // start it again.
    if (std::exchange(_isClosed, true))
        return;
    if (DisplayEngine::exists())
        DisplayEngine::current().stage().setVisible(true);
    if (_bufferingPopup) {
        if (!_bufferingPopup->isDisposed() && !_bufferingPopup->isClosing())
            _bufferingPopup->close();
        _bufferingPopup.reset();
    }
    if (_skipButton) {
        _skipButton->clickedSignal.remove(*this);
        _skipButton->removeFromParent(true);
        _skipButton.reset();
    }
    _awaitingPlanes.reset();
    // The plane goes with the display engine, which a game that is shutting down may have ended already.
    if (_plane && DisplayEngine::exists()) {
        _plane->renderStateChanged.remove(*this);
        _plane->attachStream(nullptr);
    }
    _plane = nullptr;
    // The stream was made on the connection, so it is closed and disposed of first.
    if (_stream) {
        _stream->close();
        _stream->dispose();
        _stream.reset();
    }
    if (_connection) {
        _connection->close();
        _connection->status.remove(*this);
        _connection->ioError.remove(*this);
        _connection->asyncError.remove(*this);
        _connection->dispose();
        _connection.reset();
    }
}

} // namespace tarrowind
