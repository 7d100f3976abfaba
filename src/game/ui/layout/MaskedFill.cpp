/*
 * Keeps one image as its child and resizes the mask over it, so that the image itself is not
 * scaled.
 */
#include "game/ui/layout/MaskedFill.h"

namespace tarrowind {

MaskedFill::MaskedFill()
{
    setClipContent(true);
}

void MaskedFill::setFillImage(std::shared_ptr<DisplayObject> image)
{
    // The old image leaves first; passing null then leaves the group without one.
    if (_fillImage)
        removeChild(*_fillImage);
    _fillImage = std::move(image);
    if (_fillImage)
        addChild(_fillImage);
}

void MaskedFill::setWidth(double width)
{
    // Position, height and corner radius are carried over from the present mask.
    if (const Mask* present = mask())
        setMask({{present->area.x, present->area.y, width, present->area.height}, present->cornerRadius});
}

void MaskedFill::setHeight(double height)
{
    if (const Mask* present = mask())
        setMask({{present->area.x, present->area.y, present->area.width, height}, present->cornerRadius});
}

} // namespace tarrowind
