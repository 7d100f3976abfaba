#pragma once

#include "engine/ui/controls/ToggleButton.h"
#include "game/ui/SpriteBase.h"

namespace tarrowind {

class ColorMatrixFilter;
class CustomImageLoader;
class DelayedCall;
class ScreenNavigator;
class TabBar;
class TarotCard;
class TarotCardDescription;
class TarotCardLocations;

/// The dark veil and lock over a card that the player has not won.
class LockedTarotSprite : public SpriteBase {
public:
    LockedTarotSprite();

protected:
    void onInitialize() override;
};

/// One of the info panel's tabs: faint until it is selected.
class TarotInfoTabButton : public ToggleButton {
public:
    void setSelected(bool selected) override;

protected:
    void draw() override;

private:
    void updateIconAlpha();
};

/// The chosen tarot card at full size, its uses and the time to the next, and two tabs: its description with
/// the equip and refill buttons, and the places where it can be won.
class TarotCardInfo : public SpriteBase {
public:
    static constexpr char TAB_TAROT_DESC[] = "tarotDesc";
    static constexpr char TAB_TAROT_LOCATION[] = "tarotLocation";
    static constexpr double HEIGHT = 500;
    static constexpr double MAX_WIDTH = 550;

    TarotCardInfo();

    void setInfo(std::shared_ptr<TarotCard> card);

protected:
    void onInitialize() override;
    void onDispose() override;

private:
    void updateRefillText();
    void updateFilter();
    void showTab();
    void fillActivePane();
    bool hasUsesMissing() const;

    std::shared_ptr<TarotCard> _tarotCardData;
    std::string _tarotCardID;
    std::shared_ptr<LayoutGroup> _lowerBox;
    std::shared_ptr<CustomImageLoader> _image;
    std::shared_ptr<LockedTarotSprite> _lock;
    std::shared_ptr<Label> _badge;
    std::shared_ptr<LayoutGroup> refillGroup;
    std::shared_ptr<Label> usesLeftLabel;
    std::shared_ptr<Label> refillsInLabel;
    std::shared_ptr<Label> refillCountDown;
    std::shared_ptr<TabBar> _tabs;
    std::shared_ptr<ScreenNavigator> _navigator;
    std::shared_ptr<TarotCardDescription> _description;
    std::shared_ptr<TarotCardLocations> _locations;
    std::shared_ptr<DelayedCall> animTimer;
    std::shared_ptr<ColorMatrixFilter> _greyscale;
};

} // namespace tarrowind
