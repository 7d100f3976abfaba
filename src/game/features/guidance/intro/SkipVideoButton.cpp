/*
 * Draws a button in the top right corner of the screen from two pictures and a text, and signals a
 * click when a touch ends on it. Both pictures stay in the same place, and showPressed swaps them
 * by alpha. Sizes and margins grow with a scale taken from the screen's height.
 */
#include "game/features/guidance/intro/SkipVideoButton.h"

#include "base/Files.h"
#include "engine/assets/ImageFile.h"
#include "engine/display/Image.h"
#include "engine/display/Touch.h"
#include "engine/text/TextBlock.h"
#include "game/core/Debug.h"
#include "game/model/content/Localization.h"
#include "platform/Platform.h"
#include "platform/Storage.h"

namespace tarrowind {

// A screen 1280 pixels high gives a scale of 2, so the text has a size of 60 and the margin to the
// screen's edge is 28.
SkipVideoButton::SkipVideoButton(double screenWidth, double screenHeight) : _scale(screenHeight / LOGICAL_HEIGHT)
{
    setName("skipVideoButton");
    _normal = readPicture("persistentDynamic/button_skip.png");
    _pressed = readPicture("persistentDynamic/button_skip-pressed.png");
    _pressed->setAlpha(0);

    _label =
        addChild(make<TextBlock>(Localization::getText("skip"),
                                 TextFormat{.font = {.fontName = "_sans"}, .size = 30 * _scale, .color = TEXT_COLOR}));
    _label->setTouchable(false);
    place(screenWidth);
    addEventListener(TouchEvent::TOUCH, *this, &SkipVideoButton::onTouch);
}

std::shared_ptr<Image> SkipVideoButton::readPicture(const char* path)
{
    auto image = addChild(make<Image>());
    // A picture that cannot be read is logged and left without a texture. The image is still
    // returned, so the members set from it are not null.
    try {
        const auto file = readWholeFile(Platform::current().storage().installDirectory() / path);
        image->setTexture(ImageFile(file, ImageFile::Decoding::Now).toTexture({}));
        image->readjustSize();
        image->setScale(_scale * 0.5);
        image->setSmoothing(TextureSmoothing::Bilinear);
    } catch (const std::exception& error) {
        Debug::logError(std::string("The skip button has no picture: ") + error.what());
    }
    return image;
}

void SkipVideoButton::place(double screenWidth)
{
    // Sizes in the parent's space, so with the pictures' scale.
    const double width = _normal->width();
    const double height = _normal->height();
    setPosition(screenWidth - EDGE * _scale - width, EDGE * _scale);
    const double boxWidth = _label->layout().width() + 5 * _scale;
    const double boxHeight = _label->layout().height() + 5 * _scale;
    // The padding cancels out: a text 40 wide at scale 1 in a width of 100 gets (100 - 45) / 2 +
    // 2.5 = 30, which is the middle. The last term lifts the text by one scaled unit.
    _label->setPosition((width - boxWidth) / 2 + 2.5 * _scale, (height - boxHeight) / 2 + 2.5 * _scale - _scale);
}

void SkipVideoButton::onTouch(const TouchEvent& event)
{
    const Touch* touch = event.getTouch(*this);
    if (!touch)
        return;
    // A touch that has slid off the button does not count as a click when it ends there.
    const bool over = hitTest(touch->locationIn(*this)) != nullptr;
    switch (touch->phase) {
    case TouchPhase::Began: showPressed(true); break;
    case TouchPhase::Moved: showPressed(over); break;
    case TouchPhase::Ended:
        showPressed(false);
        if (over)
            clickedSignal.dispatch();
        break;
    default: break;
    }
}

void SkipVideoButton::showPressed(bool pressed)
{
    _pressed->setAlpha(pressed ? 1 : 0);
    _normal->setAlpha(pressed ? 0 : 1);
}

} // namespace tarrowind
