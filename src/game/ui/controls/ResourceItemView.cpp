/*
 * Builds a button from a resource: its picture becomes the skin, and its amount sits on a badge
 * lined up with the picture's right edge. All of it is set up once in the constructor.
 */
#include "game/ui/controls/ResourceItemView.h"

#include "engine/display/Image.h"
#include "engine/display/SlicedImage.h"
#include "engine/ui/controls/Label.h"
#include "game/ui/FontHelper.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/ExtendedAssetManager.h"

namespace tarrowind {

ResourceItemView::ResourceItemView(Resource resource, double scale) : _resource(std::move(resource))
{
    const auto& lobby = LobbyAssets::manager();
    const auto picture = lobby.getImage(_resource.resourceId + "_resource");
    const double right = picture->width();
    setName(_resource.resourceId);
    setDefaultSkin(picture);
    // Scales the whole button, badge included, so the measures below are in unscaled units.
    setScale(scale);

    const auto badge = lobby.getScale3Image("amount-bg", 18, 4);
    badge->setColor(BADGE_COLOR);
    const auto amount = addChild(make<Label>(
        TextRenderUtils::createCenteredRenderer(FontHelper::ROBOTO_BOLD_DESC(), 24), std::to_string(_resource.amount)));
    amount->setBackgroundSkin(badge);
    amount->setVerticalAlign(VerticalAlign::Middle);
    amount->setPadding({.right = 8, .left = 8});
    amount->setMinWidth(BADGE_WIDTH);
    // Lays the label out now, since its width depends on the text and is needed next.
    amount->validate();
    // With a picture 100 wide, a badge of 48 starts at 52; a longer number makes it grow to the
    // left.
    amount->setX(right - amount->width());
}

} // namespace tarrowind
