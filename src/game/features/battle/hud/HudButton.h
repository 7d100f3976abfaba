#pragma once

#include "engine/display/Image.h"
#include "engine/ui/controls/Button.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/ExtendedAssetManager.h"

namespace tarrowind {

/// A button with skins from the battle pack. It has its size at once.
class HudButton final : public Button {
public:
    HudButton(std::string name, std::string_view skin, std::string_view pressedSkin)
    {
        setName(std::move(name));
        setDefaultSkin(BattleAssets::manager().getImage(skin));
        setDownSkin(BattleAssets::manager().getImage(pressedSkin));
        setSize(defaultSkin()->width(), defaultSkin()->height());
    }

    void centerOn(Point point) { setPosition(point.x - width() / 2, point.y - height() / 2); }
};

} // namespace tarrowind
