#pragma once

#include "game/model/cards/Resource.h"
#include "game/ui/SpriteBase.h"

namespace tarrowind {

class CharacterCard;
class Image;
class ProgressBarPlus;

/// The middle panel of the enchant screen. Below the highest level: what the next level costs, what the player holds
/// of it, and the enchant button. At it: the cards that the evolution takes and the evolve button, or, for a card that
/// cannot evolve, a word that the top is reached.
class EnchantItemsContainer : public SpriteBase {
public:
    static constexpr double PANEL_WIDTH = 330;

    explicit EnchantItemsContainer(std::shared_ptr<CharacterCard> card);

    /// The enchant may go on: the resources suffice.
    Signal<> enchantButtonClickSignal;
    Signal<> evolveButtonClickSignal;

    /// Rebuilds the panel for the card as it is now.
    void setUpEnchantmentCostsAndInventoryIcons();
    /// Shows the last step of the forced enchant tutorial.
    void turnOnTutorial();

    bool isMaxLevelReached() const { return _maxLevelReached; }

protected:
    void onInitialize() override;
    void onAddedToStage() override;
    void onCreationComplete() override;
    void onDispose() override;

private:
    static constexpr double ROW_GAP = 15;
    static constexpr double ITEM_SCALE = 0.7;
    static constexpr double BUTTON_SCALE = 0.65;
    static constexpr double NEEDED_ROW_TOP = 75;
    static constexpr double OWNED_ROW_TOP = NEEDED_ROW_TOP + 70 + 70;

    std::shared_ptr<LayoutGroup> addHeader(const std::string& textId, std::uint32_t colour, double rowTop);
    std::shared_ptr<Label> addLevelLabel(bool right);
    std::shared_ptr<Button> addButton(const char* style, const char* name);
    void setEnchantResources();
    void setEvolveResources();
    void clearRows();
    void openResourceDetails(const std::string& resourceId);
    /// The test of the real button, which the tutorial's copy runs too.
    void tryEnchant();

    std::shared_ptr<CharacterCard> _card;
    std::shared_ptr<CharacterCard> _preview;
    bool _maxLevelReached = false;
    bool _isBuilt = false;

    std::shared_ptr<LayoutGroup> _neededRow;
    std::shared_ptr<LayoutGroup> _ownedRow;
    std::shared_ptr<LayoutGroup> _neededHeader;
    std::shared_ptr<LayoutGroup> _ownedHeader;
    std::shared_ptr<ProgressBarPlus> _levelBar;
    std::shared_ptr<Label> _minLevelLabel;
    std::shared_ptr<Label> _maxLevelLabel;
    std::shared_ptr<Button> _enchantButton;
    std::shared_ptr<Button> _evolveButton;
    std::shared_ptr<Label> _buttonLabel;
    std::shared_ptr<Label> _maxLevelText;
    std::shared_ptr<Image> _maxLevelDivider;
    Scope _detailsPopUp{*this};
};

} // namespace tarrowind
