/*
 * Shows a glow image and turns it a little on each frame between `play` and `stop`, reading the
 * rate afresh so that a change shows at once.
 */
#include "game/ui/controls/LightRays.h"

#include "engine/display/Image.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/ExtendedAssetManager.h"

namespace tarrowind {

LightRays::LightRays() : _image(addChild(LobbyAssets::manager().getImage("cta-glow-fx")))
{
    setTouchable(false);
    setSize(_image->width(), _image->height());
    // An image of 200 by 100 gets its centre at (100, 50), so it turns about the control's middle.
    _image->setPosition(_image->width() / 2, _image->height() / 2);
    _image->alignPivot();
}

void LightRays::play()
{
    enterFrame().add(*this,
                     [this](double seconds) { _image->setRotation(_image->rotation() + _rotationRate * seconds); });
}

} // namespace tarrowind
