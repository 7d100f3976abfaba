/*
 * Stacks the names, a divider and the role in one centred column, built once in the constructor
 * from the entry it is given.
 */
#include "game/features/settings/credits/CreditItemRenderer.h"

#include "engine/display/Image.h"
#include "engine/ui/controls/Label.h"
#include "game/ui/FontHelper.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/theme/UITheme.h"
#include "game/utils/StringUtils.h"

namespace tarrowind {

// An entry without a role still gets its divider and an empty role label. Both labels take the
// full width, so their centred text lines up with the divider.
CreditItemRenderer::CreditItemRenderer(const CreditEntry& entry, double width)
    : LayoutGroup(VerticalLayout{.gap = 8, .horizontalAlign = HorizontalAlign::Center})
{
    setWidth(width);
    const auto names =
        addChild(make<Label>(TextRenderUtils::createCenteredRenderer(FontHelper::FRONTENAC_ITALIC_DESC(), 30),
                             StringUtils::getMultilineStringFromArray(entry.names)));
    names->setWidth(width);
    addChild(LobbyAssets::manager().getImage("divider"));
    const auto role = addChild(make<Label>(
        TextRenderUtils::createCenteredRenderer(FontHelper::ROBOTO_BOLD_DESC(), 17, UITheme::GREY), entry.roleName));
    role->setWidth(width);
}

} // namespace tarrowind
