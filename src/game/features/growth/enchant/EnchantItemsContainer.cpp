/*
 * Lets the player pay for a card's next level or start its evolution, and shows the needed amounts
 * above the held ones. The static parts are made once in onInitialize; the first arrival on stage
 * then runs setUpEnchantmentCostsAndInventoryIcons, which picks one of three states from the
 * card's level and its template. That method must be called again whenever the card's level
 * changes, since nothing here watches the card. The panel changes neither card nor resources
 * itself: a press ends in a signal for the owner or in a purchase pop-up. The cost rows, the press
 * test and the pop-up handlers share the preview card and the max-level flag.
 */
#include "game/features/growth/enchant/EnchantItemsContainer.h"

#include "engine/display/Image.h"
#include "engine/display/SlicedImage.h"
#include "engine/render/Filter.h"
#include "engine/ui/PopUpManager.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/layout/LayoutData.h"
#include "game/core/Constants.h"
#include "game/features/growth/enchant/EvolveResourceItemView.h"
#include "game/features/growth/resources/EnchantmentResourcesPurchasePopUp.h"
#include "game/features/growth/resources/ResourceDetailsPopup.h"
#include "game/model/cards/CharacterCard.h"
#include "game/model/content/GameContent.h"
#include "game/model/content/Localization.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/GamePlayer.h"
#include "game/model/player/PlayerProfile.h"
#include "game/shell/tutorial/Tutorial.h"
#include "game/ui/DisplayUtil.h"
#include "game/ui/FontHelper.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/ExtendedAssetManager.h"
#include "game/ui/controls/ProgressBarPlus.h"
#include "game/ui/controls/ResourceItemView.h"
#include "game/ui/theme/UITheme.h"
#include "game/utils/AnimationClockController.h"
#include "game/utils/StringUtils.h"
#include "proto/Cards.h"

namespace tarrowind {

namespace {

constexpr std::uint32_t HEADER_GREY = 0xA0A0A0;
// Used for the bar and for both level labels, so that the labels line up with the bar's ends. In a
// panel 330 wide it leaves the bar 330 - 30 - 30 = 270.
constexpr double BAR_SIDE = 30;
// {0} takes the font of the word LVL and {1} the bold font of the number after it.
constexpr char LEVEL_CSS[] = ".lvl { font-family: {0}; color: #a0a0a0; font-size: 16 }"
                             ".num { font-family: {1}; color: #a0a0a0; font-size: 16 }";
constexpr char MAX_LEVEL_CSS[] = ".small { font-family: {0}; color: #ffffff; font-size: 35; text-align: center }"
                                 ".normal { font-family: {0}; color: #ffffff; font-size: 45; text-align: center }";

std::shared_ptr<Scale3Image> barPart(const char* name)
{
    return LobbyAssets::manager().getScale3Image(name, 10, 20);
}

} // namespace

EnchantItemsContainer::EnchantItemsContainer(std::shared_ptr<CharacterCard> card)
    : SpriteBase(true, PANEL_WIDTH), _card(std::move(card))
{
    setLayout(AnchorLayout{});
    setBackgroundSkin(make<Scale9Image>(UITheme::menuBackgroundFadeUpTextures()));
}

// Puts the header above the row that starts at rowTop: 25 is the header's own height and 20 the
// gap beneath it. The needed row at 75 gets its header at 30, the owned row at 215 gets its header
// at 170. A new header height has to be changed in both places.
std::shared_ptr<LayoutGroup> EnchantItemsContainer::addHeader(const std::string& textId, std::uint32_t colour,
                                                              double rowTop)
{
    auto header = addChild(make<LayoutGroup>(AnchorLayout{}));
    header->setBackgroundSkin(LobbyAssets::manager().getScale3Image("teamStatsContainer", 20, 20));
    header->setSize(200, 25);
    const auto label = header->addChild(
        make<Label>(TextRenderUtils::createCenteredRenderer(FontHelper::ROBOTO_BOLD_DESC(), 18, colour),
                    Localization::getText(textId)));
    setLayoutData(*label, centerInParent());
    setLayoutData(*header, AnchorLayoutData{.top = rowTop - 20 - 25, .horizontalCenter = 0});
    return header;
}

// The label is anchored 12 above the level bar, so _levelBar must exist before this is called.
std::shared_ptr<Label> EnchantItemsContainer::addLevelLabel(bool right)
{
    auto label = addChild(make<Label>(TextRenderUtils::createHtmlRenderer(
        StringUtils::format(LEVEL_CSS, FontHelper::ROBOTO(), FontHelper::ROBOTO_BOLD()))));
    // The conditional picks which of the two anchors is set; the other stays unset, so the label
    // keeps its natural width instead of being stretched between both sides.
    AnchorLayoutData place{.bottom = 12, .bottomAnchorDisplayObject = _levelBar};
    (right ? place.right : place.left) = BAR_SIDE;
    setLayoutData(*label, place);
    return label;
}

// Anchors the button just above _buttonLabel, which must therefore be made first. The enchant and
// evolve buttons both come from here and take the same spot, so no more than one of them may be
// visible at a time.
std::shared_ptr<Button> EnchantItemsContainer::addButton(const char* style, const char* name)
{
    auto button = addChild(createButtonWithStyle(style));
    button->setName(name);
    button->setScale(BUTTON_SCALE);
    setLayoutData(*button,
                  AnchorLayoutData{.bottom = 4, .horizontalCenter = 0, .bottomAnchorDisplayObject = _buttonLabel});
    return button;
}

// The order matters where parts are anchored to each other: the bar comes before its labels, the
// button label before the buttons, and the max-level text before its divider. Everything is
// created here whatever the card's state; which parts show is settled later.
void EnchantItemsContainer::onInitialize()
{
    _neededRow =
        addChild(make<LayoutGroup>(HorizontalLayout{.gap = ROW_GAP, .horizontalAlign = HorizontalAlign::Center}));
    _neededRow->setName("neededRow");
    setLayoutData(*_neededRow, AnchorLayoutData{.top = NEEDED_ROW_TOP, .horizontalCenter = 0});
    _ownedRow =
        addChild(make<LayoutGroup>(HorizontalLayout{.gap = ROW_GAP, .horizontalAlign = HorizontalAlign::Center}));
    _ownedRow->setName("ownedRow");
    setLayoutData(*_ownedRow, AnchorLayoutData{.top = OWNED_ROW_TOP, .horizontalCenter = 0});
    _neededHeader = addHeader("enchantItemsNeeded", TextRenderUtils::WHITE, NEEDED_ROW_TOP);
    _ownedHeader = addHeader("inventory", HEADER_GREY, OWNED_ROW_TOP);

    _levelBar = addChild(make<ProgressBarPlus>());
    _levelBar->setBackgroundSkin(barPart("evolutionBarEmpty"));
    _levelBar->setProgressMarker(LobbyAssets::manager().getImage("evolutionBarMarker"));
    _levelBar->setProgressMarkerOffset(-15, 0);
    _levelBar->setHeight(18);
    // The scale starts at 0 although the left label reads level 1. A card at level 10 of 40 thus
    // stands at a quarter of the bar, and a card at level 1 is already slightly above empty.
    _levelBar->setMinimum(0);
    setLayoutData(*_levelBar, AnchorLayoutData{.right = BAR_SIDE, .bottom = 35, .left = BAR_SIDE});
    _minLevelLabel = addLevelLabel(false);
    _maxLevelLabel = addLevelLabel(true);

    _buttonLabel =
        addChild(make<Label>(TextRenderUtils::createCenteredRenderer(FontHelper::FRONTENAC_BOLD_DESC(), 20)));
    _buttonLabel->setHeight(20);
    setLayoutData(*_buttonLabel, AnchorLayoutData{.bottom = 70, .horizontalCenter = 0});
    _enchantButton = addButton(UITheme::BUTTON_ENCHANT_STYLE, "confirmEnchant");
    _enchantButton->onTriggered.add(*this, [this] { tryEnchant(); });
    _evolveButton = addButton(UITheme::BUTTON_EVOLVE_STYLE, "evolve");
    // Unlike the enchant signal, this one goes out without a test of the material cards, so a
    // listener must not take it as proof that they suffice.
    _evolveButton->onTriggered.add(*this, [this] { evolveButtonClickSignal.dispatch(); });

    _maxLevelText = addChild(make<Label>(
        TextRenderUtils::createHtmlRenderer(StringUtils::format(MAX_LEVEL_CSS, FontHelper::FRONTENAC_BOLD()))));
    _maxLevelText->setName("maxLevelReached");
    _maxLevelText->setText(StringUtils::format(Localization::getText("enchantItemsMaxLevelReached"),
                                               StringUtils::generateClassSpanStrings({"small", "normal"})));
    setLayoutData(*_maxLevelText, centerInParent(0, -20));
    _maxLevelDivider = addChild(LobbyAssets::manager().getImage("divider"));
    setLayoutData(*_maxLevelDivider,
                  AnchorLayoutData{.top = 4, .horizontalCenter = 0, .topAnchorDisplayObject = _maxLevelText});
}

// std::exchange sets the flag and returns its old value, so the build runs on the first arrival
// alone. Taking the panel off the stage and putting it back keeps the old contents until someone
// asks for a rebuild.
void EnchantItemsContainer::onAddedToStage()
{
    SpriteBase::onAddedToStage();
    if (!std::exchange(_isBuilt, true))
        setUpEnchantmentCostsAndInventoryIcons();
}

// The tutorial reads the enchant button's visibility and its place on screen, so it has to wait
// until the panel has been built and laid out.
void EnchantItemsContainer::onCreationComplete()
{
    AnimationClockController::delayCall(*this, 0.1, [this] { turnOnTutorial(); });
}

void EnchantItemsContainer::clearRows()
{
    _neededRow->removeChildren(true);
    _ownedRow->removeChildren(true);
}

// Works out the state afresh each time: below the highest level, at it with an evolution ahead, or
// at it with none. Both rows are emptied first, which is why the last state needs no code to hide
// them.
void EnchantItemsContainer::setUpEnchantmentCostsAndInventoryIcons()
{
    clearRows();
    const int maxLevel = _card->maxLevel();
    _maxLevelReached = _card->getLevel() == maxLevel;

    _levelBar->setMaximum(maxLevel);
    _levelBar->setValue(_card->getLevel());
    _levelBar->setFillSkin(barPart(_maxLevelReached ? "evolutionBarFilled" : "evolutionBarFilling"));
    // {0} closes a span, {1} and {2} open the "lvl" and "num" spans, and {3} is the number. Level
    // 40 gives "LVL " in the plain font followed by a bold 40.
    const auto levelText = [](int level) {
        return StringUtils::format("{1}LVL {0}{2}{3}{0}",
                                   StringUtils::generateClassSpanStrings({"lvl", "num"}, {level}));
    };
    _minLevelLabel->setText(levelText(1));
    _maxLevelLabel->setText(levelText(maxLevel));

    // A card whose template names a next evolution still counts as an ordinary enchantable card
    // until it reaches its highest level.
    const bool evolves = _maxLevelReached && _card->cardTemplate().nextEvolutionCharacterCardId.has_value();
    if (evolves) {
        _enchantButton->setVisible(false);
        _evolveButton->setVisible(true);
        _buttonLabel->setVisible(true);
        _buttonLabel->setText(Localization::getText("enchantItemsEvolve"));
        // These parts may have been hidden by an earlier pass through the other branch, so they
        // are switched on explicitly.
        for (const auto& part : std::initializer_list<std::shared_ptr<DisplayObject>>{
                 _levelBar, _minLevelLabel, _maxLevelLabel, _neededHeader, _ownedHeader})
            part->setVisible(true);
        _maxLevelText->setVisible(false);
        _maxLevelDivider->setVisible(false);
        setEvolveResources();
        return;
    }

    _evolveButton->setVisible(false);
    // From here on the card cannot evolve now, so one flag decides everything: the enchanting
    // parts and the max-level message are exact opposites.
    const bool below = !_maxLevelReached;
    for (const auto& part : std::initializer_list<std::shared_ptr<DisplayObject>>{
             _buttonLabel, _enchantButton, _levelBar, _minLevelLabel, _maxLevelLabel, _neededHeader, _ownedHeader})
        part->setVisible(below);
    _maxLevelText->setVisible(!below);
    _maxLevelDivider->setVisible(!below);
    _buttonLabel->setText(Localization::getText("enchant"));
    if (below) {
        // The clone carries the stats of the next level, and its cost list is what the rows and
        // the press test use. It is taken anew on each rebuild below the highest level. At the
        // highest level an older clone may remain, so code that uses _preview also checks
        // _maxLevelReached.
        _preview = _card->enchantedCardStatsClone();
        setEnchantResources();
    }
}

// Rebuilds just the two rows from the current preview and profile. It clears them itself because
// it also runs when the details pop-up closes, without a full rebuild before it. _preview must be
// set.
void EnchantItemsContainer::setEnchantResources()
{
    clearRows();
    const auto& profile = signedInProfile();
    for (const auto& cost : _preview->getEnchantmentCosts()) {
        const auto needed = _neededRow->addChild(make<ResourceItemView>(cost, ITEM_SCALE));
        needed->setName("needed_" + cost.resourceId);
        // Null means that the profile has no entry for this resource. It then counts as 0 held,
        // and the tile is built from a Resource that carries just the id, so both rows keep the
        // same number of tiles in the same order.
        const Resource* held = profile.getResource(cost.resourceId);
        const auto owned = _ownedRow->addChild(
            make<ResourceItemView>(held ? *held : Resource{.resourceId = cost.resourceId}, ITEM_SCALE));
        owned->setName("owned_" + cost.resourceId);
        // Holding exactly the cost is enough: with a cost of 50, 50 held stays in colour and 49
        // turns grey.
        if ((held ? held->amount : 0) < cost.amount) {
            const auto grey = make<ColorMatrixFilter>();
            grey->adjustSaturation(-1);
            owned->setFilter(grey);
        }
        // The id is captured by value because the handler runs long after the loop's cost
        // reference is gone. Both tiles of a pair open the same details.
        for (const auto& item : {needed, owned})
            item->onTriggered.add(*this, [this, id = cost.resourceId] { openResourceDetails(id); });
    }
}

// Relies on the caller having emptied the rows, so calling it twice in a row would double the
// tiles. Costs of other kinds, or without a card id, are left out of both rows.
void EnchantItemsContainer::setEvolveResources()
{
    const auto& profile = signedInProfile();
    for (const auto& cost : _card->cardTemplate().evolutionCosts) {
        if (cost.type != proto::EvolutionCostsType::EvolutionCost_Card || !cost.costId)
            continue;
        const auto& material = GameContent::instance().getCard(*cost.costId);
        // The profile holds cards one by one, not as an amount, so the number owned is the size of
        // the list for that id.
        const int ownedCount = static_cast<int>(profile.getCharactersByStringId(*cost.costId).size());
        _neededRow->addChild(make<EvolveResourceItemView>(material, cost.amount, ITEM_SCALE));
        _ownedRow->addChild(make<EvolveResourceItemView>(material, ownedCount, ITEM_SCALE))
            ->setName(material.id + "Owned");
    }
}

void EnchantItemsContainer::openResourceDetails(const std::string& resourceId)
{
    _detailsPopUp.reset();
    const auto popUp = make<ResourceDetailsPopup>();
    popUp->setResource(resourceId);
    // Closing the details redraws the amounts, which may have changed meanwhile. The handler tests
    // the state when it runs, not when the pop-up opened, so cost rows are not drawn over a card
    // that has since reached its top level.
    popUp->addEventListener(PopupBase::POP_UP_CLOSE, _detailsPopUp, [this] {
        if (_preview && !_maxLevelReached)
            setEnchantResources();
    });
    PopUpManager::instance().addPopUp(popUp);
}

// Does nothing without a preview or at the highest level. With enough resources it sends the
// signal; otherwise it offers the purchase pop-up. Closing that pop-up rebuilds the panel but does
// not repeat the attempt, so the player has to press again.
void EnchantItemsContainer::tryEnchant()
{
    if (!_preview || _maxLevelReached)
        return;
    const auto costs = _preview->getEnchantmentCosts();
    if (signedInPlayer().hasEnoughResources(costs)) {
        enchantButtonClickSignal.dispatch();
        return;
    }
    const auto popUp = make<EnchantmentResourcesPurchasePopUp>(costs);
    popUp->addEventListener(PopupBase::POP_UP_CLOSE, *this, [this] { setUpEnchantmentCostsAndInventoryIcons(); });
    PopUpManager::instance().addPopUp(popUp);
}

// Does nothing outside the forced enchant step, or when the card's state hides the enchant button,
// since there would be nothing to point at.
void EnchantItemsContainer::turnOnTutorial()
{
    if (!Tutorial::isInTutorialState(Constants::TUTORIAL_ACTIVATE_ENCHANT_FORCED) || !_enchantButton->visible())
        return;
    // The bounds supply the width and height of the focus; its corner is then replaced by the
    // button's global position.
    Rect focus = _enchantButton->boundsIn(nullptr);
    const Point position = DisplayUtil::getGlobalPosition(*_enchantButton);
    focus.x = position.x;
    focus.y = position.y;
    const auto copy = createButtonWithStyle(UITheme::BUTTON_ENCHANT_STYLE);
    // Same scale as the real button, so that the copy matches it in size.
    copy->setScale(BUTTON_SCALE);
    // The copy runs the same test as the real button, so that no enchant starts without its resources.
    copy->onTriggered.addOnce(*this, [this] { tryEnchant(); });
    Tutorial::showStep(Constants::TUTORIAL_STEP_ENCHANT_CARD, focus, copy);
}

// Clearing enchantButtonClickSignal also drops the handlers that the owner attached from outside.
void EnchantItemsContainer::onDispose()
{
    _enchantButton->onTriggered.removeAll();
    enchantButtonClickSignal.removeAll();
    _detailsPopUp.reset();
    SpriteBase::onDispose();
}

} // namespace tarrowind
