#include "platform/video/VideoStream.h"

#include "platform/Platform.h"
#include "platform/sound/SoundOutput.h"
#include "platform/video/VideoConnection.h"

#include <algorithm>
#include <limits>

namespace tarrowind {

namespace {

constexpr std::uint64_t MAX_FILM_SIZE = std::uint64_t{1} << 30;

/// Sound goes to the mixer this much before it is due, so that it never runs dry between frames.
constexpr double SOUND_LEAD = 250;

} // namespace

VideoStream::VideoStream(VideoConnection& connection, std::shared_ptr<VideoStreamReceiver> receiver)
    : _connection(&connection), _receiver(std::move(receiver)), _loop(Platform::current().loop())
{
}

VideoStream::~VideoStream()
{
    close();
}

void VideoStream::play(const std::string& url)
{
    if (isDisposed() || _isPlaying || !_connection->isConnected())
        return;
    _isPlaying = true;
    _decoder = std::make_unique<VideoDecoder>();
    _loop.addSource(*this);
    _isSourceAdded = true;
    _loop.frame.add(*this, [this] { onFrame(); });

    // A film is larger than a page and plays while it comes, so only silence, a crawl under the floor or an absurd size
    // stops it. While the player holds it with enough read ahead, the floor does not judge it.
    HttpRequest request{.url = url, .deadline = std::numeric_limits<double>::infinity(), .sizeLimit = MAX_FILM_SIZE};
    request.progress = {*this, [this](std::uint64_t, std::uint64_t total) {
                            if (_decoder && total > 0)
                                _decoder->setExpectedSize(total);
                        }};
    // On the HTTP client's thread: the decoder takes bytes from any thread, and `close` cancels the download before
    // the decoder goes.
    request.data = [decoder = _decoder.get()](ByteView bytes) {
        decoder->feed(bytes);
        return decoder->wantsBytes();
    };
    _download = Platform::current().http().send(std::move(request), *this, [this](const HttpResponse& response) {
        if (!_decoder)
            return;
        _decoder->endFeed(response.ok());
        if (!response.ok())
            fail(true, response.status, response.error);
    });
}

void VideoStream::setVolume(double volume)
{
    _volume = std::clamp(volume, 0.0, 1.0);
    if (_sound)
        _sound->setVolume(_volume);
}

void VideoStream::close()
{
    _isPlaying = false;
    _download.cancel();
    _loop.frame.remove(*this);
    if (_isSourceAdded) {
        _loop.removeSource(*this);
        _isSourceAdded = false;
    }
    _decoder.reset();
    if (_sound)
        _sound->stop();
}

void VideoStream::onDispose()
{
    close();
    Object::onDispose();
}

void VideoStream::onFrame()
{
    if (!_isPlaying)
        return;
    if (auto error = _decoder->takeError()) {
        fail(false, VideoConnection::UNREADABLE, *error);
        return;
    }
    if (_download.isHeld())
        _download.hold(!_decoder->wantsBytes());

    const double now = _loop.now();
    if (!_hasStarted) {
        if (!_decoder->hasPicture()) {
            if (_decoder->hasEnded())
                finish();
            return;
        }
        _hasStarted = true;
        _clockStart = now;
        _receiver->onPlayStatus(PLAY_START);
        if (!_isPlaying)
            return;
    } else if (!_decoder->hasPicture() && !_decoder->hasEnded()) {
        // The next picture is not decoded yet: the clock waits for it.
        _clockStart = std::min(now, _clockStart + Loop::FRAME_DURATION);
    }
    const double clock = now - _clockStart;

    for (const auto& piece : _decoder->takeSound(clock + SOUND_LEAD)) {
        if (!_sound || _sound->isStopped()) {
            _sound = Platform::current().sound().openStream();
            _sound->setVolume(_volume);
        }
        _sound->queue(piece.samples, 2, VideoDecoder::SAMPLE_RATE);
    }
    while (!_cuePoints.empty() && _cuePoints.front().second <= clock) {
        const auto [name, time] = _cuePoints.front();
        _cuePoints.erase(_cuePoints.begin());
        _receiver->onCuePoint(name, time);
        if (!_isPlaying)
            return;
    }
    if (auto picture = _decoder->takePicture(clock)) {
        _picture = std::move(picture);
        ++_pictureCount;
        pictureChanged.dispatch();
        if (!_isPlaying)
            return;
    }
    if (_decoder->hasEnded() && !_decoder->hasPicture())
        finish();
}

void VideoStream::deliverInfo(const VideoInfo& info)
{
    _duration = info.duration;
    _cuePoints = info.cuePoints;
    std::ranges::sort(_cuePoints, {}, [](const auto& cue) { return cue.second; });
    _receiver->onMetadata(
        {.width = info.width, .height = info.height, .duration = info.duration, .frameRate = info.frameRate});
    for (const auto& [key, value] : info.texts) {
        if (_isPlaying)
            _receiver->onTextData(key, value);
    }
}

void VideoStream::fail(bool isIoError, int id, const std::string& text)
{
    if (!_isPlaying)
        return;
    close();
    if (isIoError)
        _connection->ioError.dispatch(id, text);
    else
        _connection->asyncError.dispatch(id, text);
}

void VideoStream::finish()
{
    if (auto error = _decoder->takeError()) {
        fail(false, VideoConnection::UNREADABLE, *error);
        return;
    }
    // A file cut short on the host still ends cleanly for the decoder; its stated length tells.
    const double lastPicture = _picture ? _picture->time : 0;
    if (_duration <= 0 || lastPicture < _duration - END_TOLERANCE) {
        fail(false, VideoConnection::ENDED_EARLY, "The video ended before its end");
        return;
    }
    close();
    _receiver->onPlayStatus(PLAY_COMPLETE);
}

bool VideoStream::poll()
{
    if (!_isPlaying)
        return false;
    if (auto info = _decoder->takeInfo()) {
        // Nothing of this object may be touched after the turn, which may have disposed it.
        _loop.turn([this, &info] { deliverInfo(*info); });
        return true;
    }
    return false;
}

bool VideoStream::isBusy()
{
    return _isPlaying && _decoder->isWorking();
}

} // namespace tarrowind
