#pragma once

#include "engine/ui/scrolling/ItemRenderer.h"

#include <functional>

namespace tarrowind {

class CharacterCard;
class CustomImageLoader;
class Label;
class LayoutGroup;
class RarityContainer;
class Scale9Image;

/// A hero of a pack draw in the result list: its picture, stars and name, which appear one tile after another.
class CTACharacterFullProfileItemRenderer final : public ItemRenderer<std::shared_ptr<CharacterCard>> {
public:
    static constexpr double WIDTH = 156;
    static constexpr double HEIGHT = 365;
    /// Tiles after this list position appear at once.
    static constexpr int LAST_ANIMATED_POSITION = 5;

    CTACharacterFullProfileItemRenderer();

    /// Runs when the tile has played its appearance. The list makes tiles only for what is in view, so its
    /// owner decides which tile's appearance ends the dealing.
    std::function<void()> onFadeInComplete;

protected:
    void initialize() override;
    void commitData() override;
    void onDispose() override;

private:
    static constexpr double PICTURE_WIDTH = 156;
    static constexpr double PICTURE_HEIGHT = 213;
    static constexpr double STRIP_HEIGHT = 34;

    void onPictureLoaded();
    void markAppeared();
    void showMaxRarityBorder();
    void hideBorder();

    std::shared_ptr<CustomImageLoader> _picture;
    std::shared_ptr<Label> _name;
    std::shared_ptr<LayoutGroup> _rarityStrip;
    std::shared_ptr<RarityContainer> _stars;
    std::shared_ptr<Scale9Image> _border;
    bool _hasAppeared = false;
};

} // namespace tarrowind
