#pragma once

#include "game/ui/SpriteBase.h"

namespace tarrowind {

class CustomImageLoader;

/// A card's portrait in a circle as wide as a card tile; over a glow, the portrait is a little smaller.
class UICharacterIcon : public SpriteBase {
public:
    static constexpr double DIAMETER = 117;

    UICharacterIcon();

    void setIcon(const std::string& graphicId);
    /// On at first. It counts only before the icon is initialised.
    void setShowBackgroundImage(bool show) { _showBackgroundImage = show; }

protected:
    void onInitialize() override;

private:
    static constexpr double SCALE_OVER_GLOW = 0.8;

    std::shared_ptr<LayoutGroup> _maskBox;
    std::shared_ptr<CustomImageLoader> _portrait;
    bool _showBackgroundImage = true;
};

} // namespace tarrowind
