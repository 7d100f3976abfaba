#pragma once

#include "base/Signal.h"
#include "engine/display/Container.h"

namespace tarrowind {

class Image;
class TextBlock;
struct TouchEvent;

/// The intro's skip button. It lies on the native layer, in screen pixels, because the game's stage is hidden
/// while the video plays; so it reads and decodes its own pictures from the install directory.
class SkipVideoButton final : public Container {
public:
    /// `screenHeight` is in pixels.
    explicit SkipVideoButton(double screenWidth, double screenHeight);

    Signal<> clickedSignal;

    double buttonScale() const { return _scale; }

private:
    static constexpr double LOGICAL_HEIGHT = 640;
    static constexpr double EDGE = 14;
    static constexpr std::uint32_t TEXT_COLOR = 0x77725D;

    std::shared_ptr<Image> readPicture(const char* path);
    void place(double screenWidth);
    void onTouch(const TouchEvent& event);
    void showPressed(bool pressed);

    double _scale;
    std::shared_ptr<Image> _normal;
    std::shared_ptr<Image> _pressed;
    std::shared_ptr<TextBlock> _label;
};

} // namespace tarrowind
