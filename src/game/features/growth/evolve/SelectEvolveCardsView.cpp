/*
 * Turns the evolution costs of one card into a row of required materials, a grid of the player's
 * cards that fit them, and one button for each currency cost. Data enters through setData, and
 * build fills the lists and buttons once the controls exist. From then on each change of the
 * grid's selection goes through countSelection, which writes the counts into the shared materials
 * and keeps the pick order, and then updateEvolveButtons, which reads those counts. A tap on an
 * evolve button sends the picked ids and the currency out through evolveClickedSignal; the request
 * itself is left to the listener.
 */
#include "game/features/growth/evolve/SelectEvolveCardsView.h"

#include "engine/ui/PopUpManager.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/layout/LayoutData.h"
#include "engine/ui/scrolling/List.h"
#include "game/features/growth/evolve/EvolveSelectionRenderers.h"
#include "game/model/cards/CharacterCard.h"
#include "game/model/cards/Sorters.h"
#include "game/model/content/Localization.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/PlayerProfile.h"
#include "game/shell/menu/MenuSwitch.h"
#include "game/ui/FontHelper.h"
#include "game/ui/MenuParts.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/controls/currency/CurrencyDisplay.h"
#include "game/ui/controls/currency/SpendCurrencyButton.h"
#include "game/ui/popups/currency/BattleStorePopup.h"
#include "game/ui/theme/UITheme.h"
#include "proto/Cards.h"

#include <algorithm>
#include <unordered_set>

namespace tarrowind {

SelectEvolveCardsView::SelectEvolveCardsView() : MenuContent(true)
{
    setAlpha(0);
    setLayout(AnchorLayout{});
}

void SelectEvolveCardsView::onInitialize()
{
    MenuParts::fillTitle(*addChild(make<LayoutGroup>()), Localization::getText("selectEvolveCardsTitle"));
    closeButton = addChild(MenuParts::createCloseButton());
    backButton = addChild(MenuParts::createBackButton());
    closeButton->onTriggered.add(*this, [this] { requestMenuSwitch(*this, MenuId::MAP); });
    backButton->onTriggered.add(*this,
                                [this] { requestMenuSwitch(*this, MenuId::PREVIOUS, {.card = characterCard}, true); });

    const auto top = addChild(make<LayoutGroup>(AnchorLayout{}));
    MenuParts::makePanel(*top);
    setLayoutData(*top, AnchorLayoutData{.top = MenuParts::TITLE_HEIGHT, .right = 20, .left = 20});
    top->setHeight(MATERIALS_HEIGHT + 36);
    const auto requiredCaption =
        top->addChild(make<Label>(TextRenderUtils::createRenderer(FontHelper::FRONTENAC_BOLD_DESC(), 20),
                                  Localization::getText("selectEvolveCardsRequired")));
    setLayoutData(*requiredCaption, AnchorLayoutData{.top = 8, .left = 18});
    requiredCharactersList = top->addChild(make<MaterialList>());
    requiredCharactersList->setName("requiredCharactersList");
    requiredCharactersList->setLayout(HorizontalLayout{.gap = 20, .horizontalAlign = HorizontalAlign::Center});
    requiredCharactersList->setSelectable(false);
    requiredCharactersList->setItemRendererType<RequiredCharacterForEnchantRenderer>();
    requiredCharactersList->setHeight(MATERIALS_HEIGHT);
    setLayoutData(*requiredCharactersList, AnchorLayoutData{.top = 34, .right = 10, .left = 10});

    const auto box = addChild(make<LayoutGroup>(AnchorLayout{}));
    MenuParts::makePanel(*box);
    setLayoutData(*box, AnchorLayoutData{.top = MenuParts::TITLE_HEIGHT + MATERIALS_HEIGHT + 44,
                                         .right = 20,
                                         .bottom = FOOT_HEIGHT,
                                         .left = 20});
    const auto candidatesCaption =
        box->addChild(make<Label>(TextRenderUtils::createRenderer(FontHelper::FRONTENAC_BOLD_DESC(), 20),
                                  Localization::getText("selectEvolveCardsCandidates")));
    setLayoutData(*candidatesCaption, AnchorLayoutData{.top = 8, .left = 18});
    monsterList = box->addChild(make<CandidateList>());
    monsterList->setName("monsterList");
    monsterList->setLayout(TiledRowsLayout{.gap = 8, .padding = 8, .verticalAlign = VerticalAlign::Top});
    monsterList->setHorizontalScrollPolicy(ScrollPolicy::Off);
    monsterList->setAllowMultipleSelection(true);
    monsterList->setItemRendererType<CharacterMultiSelectRenderer>();
    setLayoutData(*monsterList, AnchorLayoutData{.top = 34, .right = 8, .bottom = 6, .left = 8});
    // The count has to come first, because updateEvolveButtons judges completeness by the amounts
    // that countSelection writes into the materials.
    monsterList->changed.add(*this, [this] {
        countSelection();
        updateEvolveButtons();
    });
    monsterList->itemTriggered.add(*this, [this](CandidateList::Renderer& tile) {
        if (tile.hasData() && tile.data().card)
            onCandidateTriggered(*tile.data().card);
    });

    noCharactersTextGroup = box->addChild(make<LayoutGroup>(AnchorLayout{}));
    noCharactersTextGroup->setName("noCharactersTextGroup");
    const auto none = noCharactersTextGroup->addChild(
        make<Label>(TextRenderUtils::createCenteredRenderer(FontHelper::ROBOTO_ITALIC_DESC(), 20),
                    Localization::getText("selectEvolveCardsNone")));
    none->setWordWrap(true);
    none->setWidth(560);
    setLayoutData(*none, centerInParent());
    setLayoutData(*noCharactersTextGroup, AnchorLayoutData{.top = 34, .right = 0, .bottom = 0, .left = 0});

    evoButtonGroup = addChild(make<LayoutGroup>(HorizontalLayout{.gap = 24, .verticalAlign = VerticalAlign::Middle}));
    evoButtonGroup->setName("evoButtonGroup");
    // Right of the balances, which on a tablet leave too little room to centre the buttons.
    setLayoutData(*evoButtonGroup, AnchorLayoutData{.right = 24, .bottom = 12});

    const auto currencies =
        addChild(make<LayoutGroup>(HorizontalLayout{.gap = 8, .verticalAlign = VerticalAlign::Middle}));
    setLayoutData(*currencies, AnchorLayoutData{.bottom = 20, .left = 24});
    coinCurrencyDisplay = currencies->addChild(make<CurrencyDisplay>(CurrencyDisplay::COINS, false));
    gemCurrencyDisplay = currencies->addChild(make<CurrencyDisplay>(CurrencyDisplay::GEMS, true));

    // The card may arrive before or after initialization. Whichever comes second runs build, since
    // build needs both the card and the controls made above.
    if (characterCard)
        build();
}

void SelectEvolveCardsView::setData(std::shared_ptr<CharacterCard> card)
{
    characterCard = std::move(card);
    if (isInitialized())
        build();
}

// Runs again whenever setData gets another card, so it first empties the materials and buttons of
// the card before. The steps below depend on their order: materials are sorted, then indexed, then
// used to find candidates, and the selection is counted last.
void SelectEvolveCardsView::build()
{
    _materials.clear();
    evoButtonGroup->removeChildren(true);
    _needsCurrency = false;
    const auto evolveText = Localization::getText("enchantItemsEvolve");
    // A card cost becomes a material to collect. Each other entry becomes a button of its own, so
    // a cost in coins and one in gems give two buttons, either of which starts the evolution with
    // the same picked cards. A type that is neither card nor gems is treated as coins.
    for (const auto& entry : characterCard->cardTemplate().evolutionCosts) {
        using enum proto::EvolutionCostsType;
        if (entry.type == EvolutionCost_Card) {
            _materials.push_back(EvolutionCostVO::fromEvolutionCostTO(entry));
            continue;
        }
        const auto currency =
            entry.type == EvolutionCost_Gems ? proto::Currency::CurrencyGems : proto::Currency::CurrencyCoins;
        const auto button = evoButtonGroup->addChild(make<SpendCurrencyButton>(currency, entry.amount, evolveText));
        button->setName(currency == proto::Currency::CurrencyGems ? "evolveForGems" : "evolveForCoins");
        button->setEnabled(false);
        button->onTriggered.add(*this, [this](SpendCurrencyButton&, proto::Currency paid) {
            evolveClickedSignal.dispatch(selectedIds(), static_cast<int>(paid));
        });
        _needsCurrency = true;
    }
    // With no currency entry there would be no button at all, so a plain one is added. It reports
    // -1 in place of a currency.
    if (!_needsCurrency) {
        const auto button = evoButtonGroup->addChild(createButtonWithStyle(UITheme::BUTTON_BLUE_STYLE));
        button->setName("evolveFree");
        button->setLabel(evolveText);
        button->setEnabled(false);
        button->onTriggered.add(*this, [this] { evolveClickedSignal.dispatch(selectedIds(), -1); });
    }

    // Sorting must precede the MaterialIndex, because the numbers it hands to countSelection are
    // used as positions in _materials. Reordering the vector later would credit picks to the wrong
    // material.
    std::ranges::stable_sort(_materials,
                             [](const auto& a, const auto& b) { return Sorters::sortEvoCostVOByName(*a, *b); });
    requiredCharactersList->setItems(_materials);
    _materialIndex = MaterialIndex(_materials);

    CharacterCards candidates;
    for (const auto& [id, card] : signedInProfile().getCharacters()) {
        // The card that evolves is never its own material.
        if (card->id() != characterCard->id() && _materialIndex.matchesAny(*card))
            candidates.push_back(card);
    }
    std::ranges::stable_sort(candidates, Sorters::sortCharacterCardsByName);
    std::vector<CardListItem> items;
    for (auto& card : candidates)
        items.push_back({.card = std::move(card)});
    monsterList->setVisible(!items.empty());
    noCharactersTextGroup->setVisible(items.empty());
    monsterList->setItems(std::move(items));
    // Ids picked for a previous card must not carry over. The recount then brings the amounts and
    // buttons in line with the new list.
    _pickOrder.clear();
    countSelection();
    updateEvolveButtons();
}

// Whether the balances show depends on _needsCurrency, which build sets, so a card that evolves
// without currency hides both.
void SelectEvolveCardsView::onAddedToStage()
{
    MenuContent::onAddedToStage();
    coinCurrencyDisplay->setVisible(_needsCurrency);
    gemCurrencyDisplay->setVisible(_needsCurrency);
    gemCurrencyDisplay->buyMoreClickedSignal.add(*this,
                                                 [] { PopUpManager::instance().addPopUp(make<BattleStorePopup>()); });
}

std::vector<int> SelectEvolveCardsView::selectedIds() const
{
    return _pickOrder;
}

// Rebuilds the material amounts from the list's selection and brings _pickOrder up to date without
// losing its order. If _pickOrder is 7, 3 and the list now has 3 and 9 selected, 7 is dropped, 3
// keeps its place and 9 is appended, giving 3, 9. The list reports indices, not the order of the
// taps, which is why that order is kept separately.
void SelectEvolveCardsView::countSelection()
{
    std::vector<int> selected;
    // Counts start at zero on each run, so deselected cards need no subtraction. A card that
    // matches several materials raises the count of each of them.
    std::vector<unsigned> counts(_materials.size());
    for (const int index : monsterList->selectedIndices()) {
        const CharacterCard& card = *monsterList->itemAt(index).card;
        selected.push_back(card.id());
        _materialIndex.forEachMatch(card, [&](std::size_t material) { ++counts[material]; });
    }
    // By sets, so that a long pick costs one walk of it at each tap.
    const std::unordered_set<int> isSelected(selected.begin(), selected.end());
    std::erase_if(_pickOrder, [&](int id) { return !isSelected.contains(id); });
    const std::unordered_set<int> isPicked(_pickOrder.begin(), _pickOrder.end());
    for (const int id : selected) {
        if (!isPicked.contains(id))
            _pickOrder.push_back(id);
    }

    for (std::size_t material = 0; material < _materials.size(); ++material)
        _materials[material]->setCurrentAmount(counts[material]);
}

// With no materials all_of yields true, so an evolution that costs no cards has its buttons
// enabled at once. Otherwise a single incomplete material disables every button.
void SelectEvolveCardsView::updateEvolveButtons()
{
    const bool complete = std::ranges::all_of(_materials, [](const auto& material) { return material->isComplete(); });
    // The children come as plain display objects, and enabling belongs to Control, hence the cast.
    for (const auto& child : evoButtonGroup->children()) {
        if (auto* control = dynamic_cast<Control*>(child.get()))
            control->setEnabled(complete && !_isLocked);
    }
}

// Keeps a material from being overfilled by taking the tapped card out again. If a material needs
// 2 and the tap raised its amount to 3, the card's index is removed from the selection and the
// other two stay. It relies on the amounts last written by countSelection. A card whose tap
// deselected it is not among the indices, so erasing it changes nothing.
void SelectEvolveCardsView::onCandidateTriggered(const CharacterCard& card)
{
    for (const auto& material : _materials) {
        if (material->currentAmount() > material->neededAmount && material->matches(card)) {
            auto indices = monsterList->selectedIndices();
            std::erase_if(indices, [&](int index) { return monsterList->itemAt(index).card->id() == card.id(); });
            monsterList->setSelectedIndices(indices);
            // One overfull match is enough to drop the card, and going on would only repeat the
            // removal for its other materials.
            return;
        }
    }
}

void SelectEvolveCardsView::lockWhileEvolving()
{
    // The flag must be set before updateEvolveButtons, which reads it. It also keeps a later
    // recount from enabling the buttons again, which disabling them directly would not.
    _isLocked = true;
    backButton->setEnabled(false);
    closeButton->setEnabled(false);
    updateEvolveButtons();
    // A material's details lead to other screens, and the balances to the shop; the reply would then bring the
    // player back here to a card that has already evolved, and a second evolution that the server must refuse.
    setTouchable(false);
}

// Drops the outside listeners of the signal along with the materials, and leaves the base class to
// finish last.
void SelectEvolveCardsView::onDispose()
{
    _materials.clear();
    _materialIndex = {};
    evolveClickedSignal.removeAll();
    MenuContent::onDispose();
}

} // namespace tarrowind
