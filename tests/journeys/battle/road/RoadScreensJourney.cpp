/*
 * Leads the game through the screens around a fight and takes a picture of each, once per screen
 * configuration. One run plays a real fight up to the level-up, another fills the quick combat
 * model by hand and sends the scene events itself, and the last shows the shortfall popups one
 * after another. The pauses before the pictures let the animations reach the moment that is to be
 * seen.
 */
#include "engine/ui/PopUpManager.h"
#include "game/events/SceneEvents.h"
#include "game/features/battle/popups/BattleGoToStorePopup.h"
#include "game/features/battle/popups/DefeatPopup.h"
#include "game/features/rewards/levelup/LevelUpPopup.h"
#include "game/model/QuickCombatModel.h"
#include "game/model/content/GameContent.h"
#include "game/model/rewards/BattleRewardData.h"
#include "game/ui/popups/currency/NotEnoughCurrencyPopup.h"
#include "game/ui/popups/currency/RefillStaminaPopup.h"
#include "journeys/battle/road/RoadFixture.h"

namespace tarrowind {

/// Shows each screen of the road, which fails on any missing picture or text.
struct RoadScreens : JourneyOnEachScreen {
    void look(const std::string& name, double after = 1500)
    {
        game.runFor(after);
        screenshot(name);
    }
};

TEST_P(RoadScreens, FromTheEntryScreenToTheLevelUp)
{
    // The experience is set before the start, so that this one victory is enough for a level-up.
    startEdited(game, "mid", [](auto& state) {
        state.profile->xp = 500;
        state.profile->equippedTarotId = "theFool";
    });
    // One counted win gives the entry screen some guarantee progress to show.
    game.player().updateRewardGuaranteeChanceData("ghastlands3", {});
    tapMapLocation(game, "ghastlands3");
    look("entry");
    game.tap("attack");
    fightUntilScene(game);
    look("victory");
    closeVictoryScene(game);
    // Both pictures belong to one running sequence: the second is taken 4000 ms after the first,
    // not after the scene opened.
    look("levelUpIntro", 2000);
    look("levelUp", 4000);
}

TEST_P(RoadScreens, ARichQuickCombatAndADefeat)
{
    using enum proto::BattleRewardTypeTO;
    game.start("mid");
    std::vector<proto::BattleRewardTO> rewards{{12, Gems}, {1500, Coins}, {80, Xp}, {1, Tarot, "theMoon"}};
    // The amounts come from the list's growing size: four rewards are there already, so the
    // resources get 4 - 3 = 1, then 2, 3, 4 and 5. The cast keeps the subtraction signed.
    for (const char* resource : {"emberDust", "ironBark", "riverPearl", "moonSilver", "ankh"})
        rewards.push_back({static_cast<int>(rewards.size()) - 3, Resource, resource});
    // The second lantern shows how a repeated card is laid out.
    for (const char* hero : {"emberDrake", "lantern", "lantern"})
        rewards.push_back({1, Card, hero});
    // No quick combat has run, so the model must be filled before the event opens the scene that
    // shows it.
    game.get<QuickCombatModel>().locationId = "reedhaven";
    game.get<QuickCombatModel>().battleRewardData = std::make_shared<BattleRewardData>(rewards);

    game.dispatch(SceneTransferEvent(SceneTransferEvent::SCENE_BATTLE_COMPLETE));
    look("spoils");
    seeAllRewards(game);
    look("cards");
    EXPECT_FALSE(game.find("repeat"));
    // The last page is already showing, so the paging inside this call finds no "Next" and goes on
    // to close the scene.
    closeVictoryScene(game);

    const auto offer = PopUpManager::instance().addPopUp(make<DefeatPopup>());
    offer->setValues(25);
    look("defeatPopup");
    game.tap("Retreat");
    game.dispatch(SceneTransferEvent(SceneTransferEvent::SCENE_BATTLE_DEFEAT));
    look("defeat");
}

INSTANTIATE_TEST_SUITE_P(, RoadScreens, EACH_SCREEN, [](const auto& info) { return info.param; });

TEST_F(Journey, EachShortfallPopupShowsAndCloses)
{
    startWith(game, 3, 0);
    // Holding the popup here keeps it alive after it closes, so the final wait can ask whether it
    // has left the stage.
    const auto show = [&](const std::shared_ptr<PopupBase>& popup, const std::string& name, const std::string& button) {
        PopUpManager::instance().addPopUp(popup);
        game.runFor(1200);
        game.screenshot(name);
        game.tap(button);
        game.waitUntil("the end of " + name, [&] { return !popup->stage(); });
    };
    show(make<RefillStaminaPopup>(), "refill", "closeButton");
    show(make<NotEnoughCurrencyPopup>(proto::Currency::CurrencyCoins), "shortOfCoins", "closeButton");
    show(make<BattleGoToStorePopup>("Out of stamina", "A refill costs 13 gems."), "goToStore", "confirmButton");
    show(make<NotEnoughCurrencyPopup>(proto::Currency::CurrencyGems), "shortOfGems", "shopButton");
}

} // namespace tarrowind
