/*
 * Shows the victory screen in one or two pages. populateData() gathers the card and tarot rewards,
 * and whether there are any decides the course: without them the confirm button leaves at once,
 * with them it first turns from the spoils page to a row of cards. Turning the page starts two
 * separate fades, one leading to showCards() and the other to showLastButtons(). Leaving and
 * repeating are only announced through signals.
 */
#include "game/features/battle/scenes/BattleCompleteScene.h"

#include "engine/display/Image.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/scrolling/ScrollContainer.h"
#include "game/features/battle/complete/BattleCardRewardRenderer.h"
#include "game/features/battle/complete/BattleSpoilsPage.h"
#include "game/model/content/Localization.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/Stamina.h"
#include "game/model/rewards/BattleRewardData.h"
#include "game/shell/MenuAssetsLoadingScreen.h"
#include "game/ui/DisplayUtil.h"
#include "game/ui/GlobalParticleLayer.h"
#include "game/ui/MenuParts.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/DynamicAssets.h"
#include "game/ui/controls/CustomImageLoader.h"
#include "game/ui/theme/UITheme.h"
#include "game/utils/AnimationClockController.h"

namespace tarrowind {

void BattleCompleteScene::onInitialize()
{
    setLayout(AnchorLayout{});
    const auto backdrop =
        addChild(make<CustomImageLoader>(DynamicAssets::getDynamicImagePath("battle-victory-background")));
    setLayoutData(*backdrop, centerInParent());
    setLayoutData(*addChild(LobbyAssets::manager().getImage("youWin")),
                  AnchorLayoutData{.top = 10, .horizontalCenter = 0});
}

void BattleCompleteScene::populateData(const IRewardData& rewards, int energyCost, bool canRepeat,
                                       const proto::LocationTO& location, bool isQuickCombat)
{
    _isQuickCombat = isQuickCombat;
    // Cards and tarots become one list, cards first. It must be complete before the buttons are
    // added, as both look at whether it is empty.
    _cardRewards = rewards.cardRewards();
    _cardRewards.insert(_cardRewards.end(), rewards.tarotRewards().begin(), rewards.tarotRewards().end());

    addCaption();
    addConfirmButton();
    if (canRepeat)
        addRepeatButton(energyCost);

    // Sums the honour of all the location's layers: layers of 10, 20 and 30 give 60.
    int honourPoints = 0;
    for (const auto& layer : location.layers)
        honourPoints += layer.honourPoints;
    _firstPage = addChild(make<BattleSpoilsPage>(rewards, honourPoints));
    setLayoutData(*_firstPage, AnchorLayoutData{.top = PAGE_TOP + 6, .horizontalCenter = 0});
}

void BattleCompleteScene::addCaption()
{
    const auto caption = addChild(make<LayoutGroup>());
    MenuParts::fillCaption(*caption, Localization::getText("REWARDS"));
    caption->setWidth(300);
    replaceLayoutData(*caption, {.bottom = 24, .horizontalCenter = 0});
}

void BattleCompleteScene::addConfirmButton()
{
    _confirmButton = addChild(createButtonWithStyle(UITheme::BUTTON_BLUE_STYLE));
    _confirmButton->setName("confirm");
    _confirmButton->setLabel(Localization::getText(_cardRewards.empty() ? "CLOSE" : "NEXT"));
    // Connected for one tap only, because the same button changes its task: turnPage() connects
    // leave() for the next tap.
    _confirmButton->onTriggered.addOnce(*this, _cardRewards.empty() ? &BattleCompleteScene::leave
                                                                    : &BattleCompleteScene::turnPage);
    setLayoutData(*_confirmButton, AnchorLayoutData{.right = 24, .bottom = 22});
}

void BattleCompleteScene::addRepeatButton(int energyCost)
{
    _repeatButton = addChild(createButtonWithStyle(UITheme::BUTTON_REPEAT_BATTLE_STYLE));
    _repeatButton->setName("repeat");
    // A cost of 5 reads "X5"; with unlimited stamina the label is a plain "0".
    _repeatButton->setLabel(hasUnlimitedStamina(signedInPlayer()) ? "0" : "X" + std::to_string(energyCost));
    // With cards still to come, the button stays hidden until showLastButtons(), so the player
    // can't repeat the battle before having seen them.
    _repeatButton->setVisible(_cardRewards.empty());
    _repeatButton->onTriggered.add(*this, &BattleCompleteScene::repeat);
    setLayoutData(*_repeatButton, AnchorLayoutData{.bottom = 12, .left = 24});
}

void BattleCompleteScene::turnPage()
{
    // leave() is connected on the next line, while the button is still fading. Disabled, it can't
    // be tapped and skip the cards.
    _confirmButton->setEnabled(false);
    _confirmButton->onTriggered.addOnce(*this, &BattleCompleteScene::leave);
    AnimationClockController::animate(*_confirmButton, 0.5,
                                      {.alpha = 0, .onComplete = {*this, &BattleCompleteScene::showLastButtons}});
    AnimationClockController::animate(*_firstPage, FADE_SECONDS,
                                      {.alpha = 0, .onComplete = {*this, &BattleCompleteScene::showCards}});
}

void BattleCompleteScene::showCards()
{
    constexpr double SECONDS_BETWEEN_CARDS = 0.3;

    // The member is emptied as the page is disposed of, so no pointer to a dead page remains.
    std::exchange(_firstPage, nullptr)->removeFromParent(true);

    const auto row = addChild(make<ScrollContainer>(HorizontalLayout{
        .gap = 16, .paddingRight = 24, .paddingLeft = 24, .horizontalAlign = HorizontalAlign::Center}));
    row->setVerticalScrollPolicy(ScrollPolicy::Off);
    // Lets the cards draw beyond the row's edges.
    row->setClipContent(false);
    setLayoutData(*row, AnchorLayoutData{.top = PAGE_TOP, .right = 0, .left = 0});

    // The cards appear one after another, with delays of 0, 0.3, 0.6 seconds and so on.
    double delay = 0;
    for (const auto& reward : _cardRewards) {
        row->addChild(make<BattleCardRewardRenderer>(reward, delay));
        delay += SECONDS_BETWEEN_CARDS;
    }
    // The row was added after the repeat button and would lie over it, so the button is moved up
    // to the row's index. It is null when the battle can't be repeated.
    if (_repeatButton)
        setChildIndex(*_repeatButton, getChildIndex(*row));
}

void BattleCompleteScene::showLastButtons()
{
    _confirmButton->setLabel(Localization::getText("CLOSE"));
    _confirmButton->setEnabled(true);
    AnimationClockController::animate(*_confirmButton, FADE_SECONDS, {.alpha = 1});
    if (_repeatButton) {
        _repeatButton->setVisible(true);
        // Made visible at zero alpha, so that it fades in together with the confirm button and
        // doesn't flash up first.
        _repeatButton->setAlpha(0);
        AnimationClockController::animate(*_repeatButton, FADE_SECONDS, {.alpha = 1});
    }
}

void BattleCompleteScene::leave()
{
    // Both buttons are put out of use before the signal goes out, so leaving can't be followed by
    // a second choice. The loading screen is also in place by then and covers the scene while the
    // listeners act.
    _confirmButton->setVisible(false);
    setIsEnabled(_repeatButton, false);
    addChild(make<MenuAssetsLoadingScreen>());
    closeTriggered.dispatch();
}

void BattleCompleteScene::repeat()
{
    // The particles go to the global layer, not into this scene, so the button's centre has to be
    // given in global coordinates.
    GlobalParticleLayer::addOneShotAnimation("staminaShower", LobbyAssets::manager(),
                                             DisplayUtil::getGlobalBounds(*_repeatButton).center());
    repeatTriggered.dispatch();
}

} // namespace tarrowind
