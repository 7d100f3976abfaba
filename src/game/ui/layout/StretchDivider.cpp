/*
 * Sets two images side by side, the tail centred on the ornament's height, and lets only the tail
 * take up a change of width.
 */
#include "game/ui/layout/StretchDivider.h"

#include "game/ui/assets/AssetPacks.h"

#include <algorithm>

namespace tarrowind {

StretchDivider::StretchDivider(const std::string& fixedImage, const std::string& stretchedImage)
    : _nonStretchImage(addChild(LobbyAssets::manager().getImage(fixedImage))),
      _stretchImage(addChild(LobbyAssets::manager().getImage(stretchedImage)))
{
    _stretchImage->setPosition(_nonStretchImage->width(), (_nonStretchImage->height() - _stretchImage->height()) / 2);
}

void StretchDivider::setStretchWidth(double width)
{
    // With an ornament 30 wide, a width of 100 gives a tail of 70, and a width of 20 gives 0
    // rather than a negative one.
    const double tail = std::max(0.0, width - _nonStretchImage->width());
    if (tail != _stretchImage->width()) {
        _stretchImage->setWidth(tail);
        invalidate();
    }
}

} // namespace tarrowind
