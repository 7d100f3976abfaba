#pragma once

#include "engine/display/Image.h"

#include <memory>

namespace tarrowind {

class VideoStream;

/// The screen's video plane: a stream's pictures, drawn over the game's stage and under the native layer,
/// in screen pixels. It shows nothing until an attached stream has a picture.
class VideoPlane : public Image {
public:
    VideoPlane();

    /// With each new picture of the attached stream; the first one means that the video is on the screen.
    Signal<> renderStateChanged;

    /// Null detaches.
    void attachStream(std::shared_ptr<VideoStream> stream);
    const std::shared_ptr<VideoStream>& stream() const { return _stream; }

    /// In screen pixels.
    Rect viewport() const { return {x(), y(), width(), height()}; }
    void setViewport(const Rect& viewport);

    /// Of the pictures shown; 0 before the first.
    int videoWidth() const { return _videoWidth; }
    int videoHeight() const { return _videoHeight; }

protected:
    void onDispose() override;

private:
    void showPicture();

    std::shared_ptr<VideoStream> _stream;
    int _videoWidth = 0;
    int _videoHeight = 0;
};

} // namespace tarrowind
