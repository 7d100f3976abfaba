#pragma once

#include "game/ui/SpriteBase.h"

namespace tarrowind {

class CharacterCard;
class Image;
class RarityContainer;
class RaceSymbol;

/// The left panel of the enchant screen: the card's level and stats with what the next level adds, and its rarity,
/// class and highest level. After each enchant the values fade out, change and come back with a burst.
class EnchantStatsContainer : public SpriteBase {
public:
    static constexpr double ANIMATION_STATS_FADE_OUT_TIME = 0.4;
    static constexpr double ANIMATION_STATS_FADE_IN_TIME = 0.5;

    explicit EnchantStatsContainer(std::shared_ptr<CharacterCard> card);

    void startCharacterEnchantAnimation();

protected:
    void onInitialize() override;
    void onAddedToStage() override;
    void onDispose() override;

private:
    static constexpr double ENLARGED = 1.5;

    void refreshAttributes();
    void setSpeedArrow(double speedChange);
    void showNewStatsAnimation();
    void showOtherStats();
    /// The arrow's size, keeping the flip that points it up.
    void scaleArrow(double scale);
    std::vector<std::shared_ptr<DisplayObject>> fadingParts() const;
    std::string statText(const char* title, int value, int gain, bool atMaxLevel) const;

    std::shared_ptr<CharacterCard> _card;
    bool _isBuilt = false;
    bool _arrowFlipped = false;

    std::shared_ptr<RarityContainer> _rarity;
    std::shared_ptr<Image> _levelBanner;
    std::shared_ptr<RaceSymbol> _raceSymbol;
    std::shared_ptr<Label> _levelLabel;
    std::shared_ptr<Label> _healthLabel;
    std::shared_ptr<Label> _attackLabel;
    std::shared_ptr<Label> _defenceLabel;
    std::shared_ptr<Label> _cooldownLabel;
    std::shared_ptr<Image> _speedArrow;
    std::shared_ptr<Label> _classLabel;
    std::shared_ptr<Label> _maxLevelLabel;
    std::shared_ptr<Label> _maxLevelValue;
};

} // namespace tarrowind
