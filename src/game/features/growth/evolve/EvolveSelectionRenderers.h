#pragma once

#include "engine/ui/TapTracker.h"
#include "engine/ui/scrolling/ItemRenderer.h"
#include "game/features/growth/evolve/EvolutionCostVO.h"
#include "game/ui/tiles/CharacterProfileItemRenderer.h"

namespace tarrowind {

class Image;
class Label;
class UICharacterIcon;

/// A card that may be given up for an evolution. A tap picks it or puts it back; a card in a team cannot be picked.
class CharacterMultiSelectRenderer : public CharacterProfileItemRenderer {
public:
    CharacterMultiSelectRenderer();

protected:
    void commitData() override;
    void onTap() override;
    void onSelectedChanged() override;

private:
    static constexpr double TILE_SCALE = 0.9;

    std::shared_ptr<Image> _tick;
    std::shared_ptr<DisplayObject> _inTeamFrame;
    std::shared_ptr<LayoutGroup> _inTeamBand;
    bool _inTeam = false;
};

/// A card that the evolution takes, with how many are still to pick, or a tick when there are enough.
class RequiredCharacterForEnchantRenderer : public ItemRenderer<std::shared_ptr<EvolutionCostVO>> {
public:
    static constexpr double SIZE = 110;

    RequiredCharacterForEnchantRenderer();

protected:
    void commitData() override;
    void onTap() override {}

private:
    static constexpr double PORTRAIT_SCALE = 0.8;
    static constexpr double PRESSED_PORTRAIT_SCALE = 0.6;
    static constexpr double BORDER_SCALE = 2;
    static constexpr double PRESSED_BORDER_SCALE = 1.45;

    void showCount();
    void showPressed(bool pressed);

    std::shared_ptr<UICharacterIcon> _portrait;
    std::shared_ptr<Label> _badge;
    std::shared_ptr<Image> _tick;
    std::shared_ptr<Image> _border;
    TapTracker _taps{*this};
    Scope _material{*this};
};

} // namespace tarrowind
