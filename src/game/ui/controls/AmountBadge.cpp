/*
 * Gives a label its badge look: a tinted plate that stretches with the text, equal side padding
 * and a fixed height.
 */
#include "game/ui/controls/AmountBadge.h"

#include "game/ui/assets/AssetPacks.h"

namespace tarrowind {

AmountBadge::AmountBadge(TextRendererFactory factory) : Label(std::move(factory))
{
    const auto plate = LobbyAssets::manager().getScale9Image("amount-bg", 16, 15, 8, 2);
    plate->setColor(0x343C58);
    setBackgroundSkin(plate);
    setPadding(Insets{.right = 9, .left = 9});
    setVerticalAlign(VerticalAlign::Middle);
    setHeight(28);
}

} // namespace tarrowind
