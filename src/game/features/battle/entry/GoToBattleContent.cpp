/*
 * Builds the screen shown before a battle: three framed boxes for rewards, team and tarot card,
 * with the fight buttons below. setUpContainers and setUpLabels fill the boxes, and onAddedToStage
 * puts them on display. Both buttons check the stamina first, then either dispatch an event that
 * GoToBattleContentMediator passes on or open the refill popup. The attack button's enabled state
 * is shared between the team check, a failed payment and the refill callback.
 */
#include "game/features/battle/entry/GoToBattleContent.h"

#include "engine/display/Image.h"
#include "engine/ui/PopUpManager.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Label.h"
#include "game/core/Constants.h"
#include "game/core/GameMonitor.h"
#include "game/events/MapLocationEvent.h"
#include "game/model/content/Localization.h"
#include "game/model/player/GamePlayer.h"
#include "game/model/player/Stamina.h"
#include "game/model/shop/TimeProductPackage.h"
#include "game/shell/tutorial/Tutorial.h"
#include "game/ui/DisplayUtil.h"
#include "game/ui/GlobalParticleLayer.h"
#include "game/ui/MenuParts.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/audio/AudioHelper.h"
#include "game/ui/controls/HonourPoints.h"
#include "game/ui/controls/cards/BigTarotCard.h"
#include "game/ui/controls/cards/TeamSwitcher.h"
#include "game/ui/controls/currency/SpendCurrencyButton.h"
#include "game/ui/popups/currency/RefillStaminaPopup.h"
#include "game/ui/rewards/BattleRewardsContainer.h"
#include "game/ui/theme/UITheme.h"
#include "game/utils/AnimationClockController.h"
#include "game/utils/DeviceHelper.h"

#include <algorithm>
#include <cmath>

namespace tarrowind {

GoToBattleContent::GoToBattleContent(const std::optional<std::string>& locationId)
    : LocationEntryContent(locationId, "entry screen")
{
}

void GoToBattleContent::onInitialize()
{
    LocationEntryContent::onInitialize();

    _quickCombatButton = createButtonWithStyle(UITheme::BUTTON_QUICK_COMBAT_STYLE);
    _quickCombatButton->setName("quickCombat");
    _quickCombatButton->onTriggered.add(*this, &GoToBattleContent::quickCombat);

    // The price of 0 is provisional; updateAttackAmount below sets the real one.
    _attackButton =
        make<SpendCurrencyButton>(proto::Currency::CurrencyStamina, 0, Localization::getText("goToBattleFight"));
    _attackButton->setName("attack");
    _attackButton->onTriggered.add(*this, [this] { attack(); });
    updateAttackAmount();
    // A stamina package can run out while the screen is open, so the price is worked out again at
    // that moment.
    if (const auto package = _player->getTimeProduct(proto::ProductType::ProductType_Stamina))
        package->timeUpSignal.addOnce(*this, [this] { updateAttackAmount(); });
}

double GoToBattleContent::boxWidth()
{
    constexpr double WIDEST = 340;
    // Two of these boxes, the tarot box and four gaps (two between the boxes, one at each edge)
    // must fit the screen. A width of 800 gives (800 - 206 - 48) / 2 = 273; from 934 on, the cap
    // of 340 holds.
    return std::min(WIDEST, std::floor((DeviceHelper::gameWidth() - TAROT_BOX_WIDTH - 4 * BOX_GAP) / 2));
}

void GoToBattleContent::setUpContainers()
{
    LocationEntryContent::setUpContainers();

    _rewardsBox = make<LayoutGroup>(AnchorLayout{});
    _tarotBox = make<LayoutGroup>(AnchorLayout{});
    // The last argument of frameBox is the offset of a box's centre from the middle of the screen.
    // With boxes 340 wide the team sits at 67, the rewards at 67 - 12 - 340 = -285 and the tarot
    // box at 12 + 340 = 352. The row then reaches from -455 to 455, so it is centred as a whole
    // although the team box is not.
    const double teamCentre = (boxWidth() - TAROT_BOX_WIDTH) / 2;
    frameBox(*_rewardsBox, boxWidth(), BOX_HEIGHT, BOX_TOP, teamCentre - BOX_GAP - boxWidth());
    frameBox(*_teamContainer, boxWidth(), BOX_HEIGHT, BOX_TOP, teamCentre);
    frameBox(*_tarotBox, TAROT_BOX_WIDTH, BOX_HEIGHT, BOX_TOP, BOX_GAP + boxWidth());

    const auto rewards = _rewardsBox->addChild(make<BattleRewardsContainer>(_locationInfo->rewardsDescription));
    rewards->setLocationId(_locationInfo->id);
    // The bottom margin keeps room for the caption that setUpLabels adds.
    setLayoutData(*rewards, AnchorLayoutData{.top = 6, .right = 6, .bottom = MenuParts::CAPTION_HEIGHT, .left = 6});

    // Raised by half the caption's height, which centres the card in the space above the caption.
    setLayoutData(*_tarotBox->addChild(make<BigTarotCard>()), centerInParent(0, -MenuParts::CAPTION_HEIGHT / 2));
    fillTeamBox();
}

void GoToBattleContent::fillTeamBox()
{
    _team->setLayout(TiledRowsLayout{.gap = 12, .requestedColumnCount = 2, .requestedRowCount = 2});
    _team->setScale(TEAM_SCALE);
    // The tops in this box are fixed and build on each other: team at 20, switcher at 268, divider
    // at 318, leader skill at 340, all within the box height of 456. Moving or scaling one part
    // means checking the rest.
    setLayoutData(*_teamContainer->addChild(_team), AnchorLayoutData{.top = 20, .horizontalCenter = 0});
    setLayoutData(*_teamContainer->addChild(_teamSwitcher), AnchorLayoutData{.top = 268, .horizontalCenter = 0});

    const auto divider = _teamContainer->addChild(LobbyAssets::manager().getImage("divider"));
    setLayoutData(*divider, AnchorLayoutData{.top = 318, .horizontalCenter = 0});

    _leaderSkillContainer = _teamContainer->addChild(make<LayoutGroup>());
    // Starts 115 left of the box's centre, so the row keeps its place about the middle when the
    // box narrows: left is 55 at a width of 340 and 21.5 at 273.
    setLayoutData(*_leaderSkillContainer, AnchorLayoutData{.top = 340, .left = boxWidth() / 2 - 115});
}

void GoToBattleContent::setUpLabels()
{
    LocationEntryContent::setUpLabels();
    _titleLabel->setText(Localization::getText(_locationInfo->name));
    _partyLabel->setText(Localization::getText("team"));
    MenuParts::addCaption(*_rewardsBox, Localization::getText("rewards"));
    MenuParts::addCaption(*_tarotBox, Localization::getText(tarotCaptionId()));
    fillLeaderSkillRow();
}

void GoToBattleContent::onAddedToStage()
{
    LocationEntryContent::onAddedToStage();
    // Quick combat is offered just to players who hold a token for this location. onTeamSwitched
    // changes whether the button is enabled, not whether it is seen.
    _quickCombatButton->setVisible(_player->playerTokens().hasToken(_locationInfo->id));

    addChild(_titleContainer);
    addChild(_rewardsBox);
    addChild(_teamContainer);
    addChild(_tarotBox);
    addButtons();
    addChild(_closeButton);
}

void GoToBattleContent::addButtons()
{
    constexpr double GAP = 28;

    // Centred under the team box, which lies right of the screen's middle. The other two parts
    // anchor to this button, so it is added before them.
    setLayoutData(
        *addChild(_attackButton),
        AnchorLayoutData{.bottom = 20, .horizontalCenter = 0, .horizontalCenterAnchorDisplayObject = _teamContainer});
    setLayoutData(*addChild(_quickCombatButton),
                  AnchorLayoutData{.bottom = 22, .left = GAP, .leftAnchorDisplayObject = _attackButton});

    const auto honourPoints = addChild(make<HonourPoints>());
    honourPoints->setHonourPointsLabelPrefix("+");
    honourPoints->setHonourPoints(static_cast<int>(getHonourPoints()));
    setLayoutData(*honourPoints,
                  AnchorLayoutData{.right = GAP, .bottom = 30, .rightAnchorDisplayObject = _attackButton});
}

// Ignores the index and asks the profile instead. An empty team can't fight, so it disables both
// buttons.
void GoToBattleContent::onTeamSwitched(int)
{
    showLeaderSkillRow();

    _attackButton->setEnabled(!_profile.isTeamEmpty());
    _quickCombatButton->setEnabled(!_profile.isTeamEmpty());
}

// Lifts the lock that attack() sets when stamina is short. Both the refill popup's callback and
// the mediator, on BuyEnergyEvent::BUY, come through here.
void GoToBattleContent::enableAttackButtonStaminaContainer()
{
    _attackButton->setEnabled(true);
}

void GoToBattleContent::updateAttackAmount()
{
    // Shows 0 while stamina is unlimited, otherwise the location's cost.
    _attackButton->setAmount(hasUnlimitedStamina(*_player) ? 0 : _locationInfo->energyCost);
}

void GoToBattleContent::attack()
{
    AudioHelper::instance().playAudio(AudioHelper::SELECT);
    if (!canPayStamina(*_player, _locationInfo->energyCost)) {
        // Locked before the popup opens; enableAttackButtonStaminaContainer unlocks it after a
        // refill.
        _attackButton->setEnabled(false);
        offerRefill();
        return;
    }

    // Reached once the stamina suffices, so a refused attack leaves the tutorial step open.
    if (GameMonitor::isInTutorial())
        Tutorial::completeStepManual(Constants::TUTORIAL_STEP_ENTER_BATTLE);
    GlobalParticleLayer::addOneShotAnimation("staminaShower", LobbyAssets::manager(),
                                             DisplayUtil::getGlobalBounds(*_attackButton).center());
    dispatchEvent(MapLocationEvent(_locationInfo->id, proto::Currency::CurrencyStamina));
}

// Unlike attack(), this leaves its button enabled when stamina is short, so the player can simply
// press again.
void GoToBattleContent::quickCombat()
{
    if (canPayStamina(*_player, _locationInfo->energyCost))
        dispatchEvent(ShowQuickCombatEvent(SHOW_QUICK_COMBAT, _locationInfo->id));
    else
        offerRefill();
}

void GoToBattleContent::offerRefill()
{
    PopUpManager::instance().addPopUp(
        make<RefillStaminaPopup>(Callback<>{*this, &GoToBattleContent::enableAttackButtonStaminaContainer}));
}

void GoToBattleContent::turnOnTutorialOnCreationComplete()
{
    // showTutorialStep measures positions on the screen at the moment it runs, so it waits for
    // TRANSITION_TIME to pass.
    if (GameMonitor::isInTutorial())
        AnimationClockController::delayCall(*this, TRANSITION_TIME, &GoToBattleContent::showTutorialStep);
}

void GoToBattleContent::showTutorialStep()
{
    // With a team the attack button is pointed out; without one, the first team slot, with a
    // picture scaled like the team's own. If that slot has no renderer yet, no step is shown.
    if (!_profile.isTeamEmpty()) {
        Tutorial::showStep(Constants::TUTORIAL_STEP_ENTER_BATTLE, DisplayUtil::getGlobalBounds(*_attackButton));
    } else if (const auto firstSlot = _team->rendererAt(0)) {
        const auto picture = LobbyAssets::manager().getImage("empty-txt-thumb");
        picture->setScale(TEAM_SCALE);
        Tutorial::showStep(Constants::TUTORIAL_STEP_ENTER_LOCATION, firstSlot->boundsIn(nullptr), picture);
    }
}

} // namespace tarrowind
