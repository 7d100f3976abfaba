/*
 * Builds a row of a text label and a toggle switch, skins the switch from the embedded asset pack
 * and passes its later changes on to the caller's callback.
 */
#include "game/ui/controls/ToggleSwitchWithLabel.h"

#include "engine/display/Image.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Label.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/ExtendedAssetManager.h"

namespace tarrowind {

ToggleSwitchWithLabel::ToggleSwitchWithLabel(std::string text, TextRendererFactory textRenderer, bool selected,
                                             Callback<bool> onChange)
    : LayoutGroup(HorizontalLayout{.gap = 10, .verticalAlign = VerticalAlign::Middle}), _onChange(std::move(onChange))
{
    constexpr double TRACK_END = 18;
    constexpr double TRACK_MIDDLE = 44;

    addChild(make<Label>(std::move(textRenderer), std::move(text)));

    const auto& assets = EmbeddedAssets::manager();
    _toggle = addChild(make<ToggleSwitch>());
    _toggle->setOnTrackSkin(assets.getScale3Image("toggleTrackOn", TRACK_END, TRACK_MIDDLE));
    _toggle->setOffTrackSkin(assets.getScale3Image("toggleTrackOff", TRACK_END, TRACK_MIDDLE));
    _toggle->thumb().setDefaultSkin(assets.getImage("toggle_thumb"));
    _toggle->thumb().setDownSkin(assets.getImage("toggle_thumb-pressed"));
    // Set before the listener below is added, so building the row does not call `_onChange`.
    _toggle->setSelected(selected);
    // The handler takes no argument, so the new state is read back from the switch.
    _toggle->changed.add(*this, [this] { _onChange(isSelected()); });
}

} // namespace tarrowind
