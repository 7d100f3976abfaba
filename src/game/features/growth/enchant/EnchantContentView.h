#pragma once

#include "game/shell/menu/MenuContent.h"

#include <optional>

namespace tarrowind {

class CharacterCard;
class EnchantCharacterContainer;
class EnchantItemsContainer;
class EnchantStatsContainer;
class EvolveSuccessPopUp;

/// The menu's enchant screen for one of the player's cards: its stats, what the next level costs, and the hero. Built
/// with the graphic id that the card had before an evolution, it first celebrates that evolution.
class EnchantContentView : public MenuContent {
public:
    EnchantContentView(std::shared_ptr<CharacterCard> card, std::optional<std::string> previousGraphicId);

    const std::shared_ptr<CharacterCard>& card() const { return _card; }
    const std::string& characterGraphicId() const { return _characterGraphicId; }
    const std::optional<std::string>& evoCharacterGraphicId() const { return _evoCharacterGraphicId; }

protected:
    void onInitialize() override;
    void onDispose() override;

private:
    static constexpr double STATS_WIDTH = 261;
    static constexpr double CHARACTER_WIDTH = 195;
    static constexpr double GAP = 10;
    static constexpr double MAX_ROW_WIDTH = 865;

    void loadCharacters();
    void onCharactersLoaded();
    void onEvolveSuccessClosed();
    void turnOnTutorial();
    void enchantCharacter();
    void applyEnchant();
    void evolveCharacter();

    std::shared_ptr<CharacterCard> _card;
    std::string _characterGraphicId;
    std::optional<std::string> _evoCharacterGraphicId;
    /// Only while it is open.
    std::shared_ptr<EvolveSuccessPopUp> _evolveSuccessPopUp;
    bool _charactersLoaded = false;

    std::shared_ptr<EnchantStatsContainer> _stats;
    std::shared_ptr<EnchantItemsContainer> _items;
    std::shared_ptr<EnchantCharacterContainer> _character;
    std::shared_ptr<Button> _closeButton;
    std::shared_ptr<Button> _backButton;
};

} // namespace tarrowind
