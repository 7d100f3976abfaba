/*
 * Shows the newest picture of an attached video stream as this image's texture. The stream's
 * signal leads to `showPicture()`, which swaps in a texture made from the picture and makes the
 * plane visible. Attaching another stream, or disposing of the plane, hides it and drops the
 * texture.
 */
#include "engine/display/VideoPlane.h"

#include "platform/video/VideoStream.h"

namespace tarrowind {

VideoPlane::VideoPlane()
{
    setTouchable(false);
    setVisible(false);
}

void VideoPlane::attachStream(std::shared_ptr<VideoStream> stream)
{
    // Unhooked before it is replaced, so the old stream's pictures no longer reach this plane.
    if (_stream)
        _stream->pictureChanged.remove(*this);
    _stream = std::move(stream);
    if (const auto& texture = this->texture())
        texture->dispose();
    setTexture(nullptr);
    setVisible(false);
    if (_stream)
        _stream->pictureChanged.add(*this, &VideoPlane::showPicture);
}

void VideoPlane::setViewport(const Rect& viewport)
{
    setPosition(viewport.x, viewport.y);
    setArea({viewport.width, viewport.height});
}

void VideoPlane::showPicture()
{
    const VideoPicture* picture = _stream ? _stream->picture() : nullptr;
    if (!picture)
        return;
    // The pictures are opaque, so their alpha needs no premultiplying.
    auto texture = Texture::fromBitmap({.width = picture->width, .height = picture->height, .pixels = picture->pixels});
    if (const auto& old = this->texture())
        old->dispose();
    setTexture(std::move(texture));
    _videoWidth = picture->width;
    _videoHeight = picture->height;
    setVisible(true);
    // Sent last, so listeners find the new picture and its size in place.
    renderStateChanged.dispatch();
}

void VideoPlane::onDispose()
{
    attachStream(nullptr);
    Image::onDispose();
}

} // namespace tarrowind
