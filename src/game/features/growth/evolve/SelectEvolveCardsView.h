#pragma once

#include "game/features/growth/evolve/EvolutionCostVO.h"
#include "game/shell/menu/MenuContent.h"
#include "game/ui/tiles/CardListItem.h"

namespace tarrowind {

class CharacterCard;
class CurrencyDisplay;
class Label;
template <class Item>
class List;

/// The menu's screen where the player picks the cards that an evolution gives up, and starts it.
class SelectEvolveCardsView : public MenuContent {
public:
    using MaterialList = List<std::shared_ptr<EvolutionCostVO>>;
    using CandidateList = List<CardListItem>;

    SelectEvolveCardsView();

    void setData(std::shared_ptr<CharacterCard> card);

    /// The picked cards' ids, in the order picked, and the currency (`Currency` or -1 for none).
    Signal<std::vector<int>, int> evolveClickedSignal;

    /// While the request is under way nothing here may be tapped again.
    void lockWhileEvolving();

    std::shared_ptr<CharacterCard> characterCard;

    std::shared_ptr<Button> backButton;
    std::shared_ptr<Button> closeButton;
    std::shared_ptr<CurrencyDisplay> coinCurrencyDisplay;
    std::shared_ptr<CurrencyDisplay> gemCurrencyDisplay;
    std::shared_ptr<LayoutGroup> evoButtonGroup;
    std::shared_ptr<MaterialList> requiredCharactersList;
    std::shared_ptr<CandidateList> monsterList;
    std::shared_ptr<LayoutGroup> noCharactersTextGroup;

protected:
    void onInitialize() override;
    void onAddedToStage() override;
    void onDispose() override;

private:
    static constexpr double MATERIALS_HEIGHT = 120;
    static constexpr double FOOT_HEIGHT = 84;

    void build();
    void countSelection();
    void updateEvolveButtons();
    void onCandidateTriggered(const CharacterCard& card);
    std::vector<int> selectedIds() const;

    std::vector<std::shared_ptr<EvolutionCostVO>> _materials;
    MaterialIndex _materialIndex;
    /// The candidates in the order in which they were picked.
    std::vector<int> _pickOrder;
    bool _needsCurrency = false;
    bool _isLocked = false;
};

} // namespace tarrowind
