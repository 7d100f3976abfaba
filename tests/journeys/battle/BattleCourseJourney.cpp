/*
 * Takes battles through the running game and checks how they move from layer to layer and how they
 * end. Some tests start a battle with startBattle or fight, let it run, and then read the state
 * names that the fixture records, the battle events and the audits. Others hand a battle straight
 * to parseTO and look only at the model built from it. Where a layer must fall at a set moment,
 * the test zeroes the enemies' health and runs a frame instead of waiting for the fight.
 */
#include "game/core/Debug.h"
#include "game/core/GameMonitor.h"
#include "game/features/battle/battlestate/EnemyTarotAI.h"
#include "game/features/battle/events/BattleEndEvents.h"
#include "game/features/battle/popups/BattleGoToStorePopup.h"
#include "game/features/battle/popups/DefeatPopup.h"
#include "game/features/battle/popups/PVPProtectChoice.h"
#include "game/model/cards/CharacterCard.h"
#include "game/model/rewards/BattleRewardData.h"
#include "game/ui/assets/AssetPacks.h"
#include "journeys/battle/BattleFixture.h"

namespace tarrowind {
namespace {

using testing::ElementsAre;

struct BattleCourse : BattleFixture {
    // With a single point of health the first hit that does damage beats it, so a test gets
    // through a layer quickly.
    static Cards weakling(const std::string& refId = "towerRat")
    {
        return {fighter(refId, {.health = 1, .speed = NEVER})};
    }

    void clearLayer()
    {
        // Health is set directly, without an attack, so the layer falls whatever the fighters are
        // doing.
        for (const auto& beaten : model().currentEnemies())
            beaten->setCurrentHealth(0);
        // The battle gets one frame to react to the deaths; callers check or change things right
        // after it.
        game.runFrames(1);
    }
};

TEST_F(BattleCourse, ThreeLayersScrollReviveAndEndInVictory)
{
    std::vector<std::uint32_t> scroll;
    int victories = 0;
    on(MoveBackgroundEvent::TYPE, [&](const MoveBackgroundEvent& event) { scroll.push_back(event.xVal); });
    on(BattleVictoryEvent::TYPE, [&] { ++victories; });
    // The second hero enters with no health, which sets up the revival checked at the first
    // transition.
    startBattle(game, battleAt("ghastlands3", {fighter("rustyRain"), fighter("lantern", {.health = 0})},
                               {weakling(), weakling("cryptBat"), weakling("bogSpitter")}));

    waitForBattleState(game, "phase transition");
    // The fallen hero comes back with exactly 1 health once the next layer is reached.
    EXPECT_EQ(hero(1).currentHealth(), 1);
    // By now the animations of the first layer's enemy have been let go; a library still found
    // here would mean that beaten layers pile up in memory.
    EXPECT_FALSE(BattleAssets::manager().getAnimationLibrary("towerRatAnimations"));
    waitForBattleState(game, "victory");

    // Three layers make two changes, each a loading followed by a transition, and the last layer
    // leads to victory without either.
    EXPECT_THAT(states, ElementsAre("battle pause", "battle", "phase loading", "phase transition", "battle",
                                    "phase loading", "phase transition", "battle", "victory"));
    // The background may pause but must never move back.
    EXPECT_TRUE(std::ranges::is_sorted(scroll));
    // The scroll ends at 2400 - 1136 = 1264, and the hero's place moves along with it: 295 + 1264
    // = 1559.
    EXPECT_EQ(scroll.back(), 2400 - 1136);
    EXPECT_EQ(hero(1).currentPosition(), (Point{295 + 2400 - 1136, 375}));
    EXPECT_EQ(audits(game, Audit::BattleLayerEnd).size(), 3);

    // The victory state comes first and its event later: not yet after 4900, but once by 5900. The
    // hero's victory pose is checked in between.
    game.runFor(4900);
    EXPECT_TRUE(hero().isInState(State::VICTORY));
    EXPECT_EQ(victories, 0);
    game.runFor(1000);
    EXPECT_EQ(victories, 1);
}

TEST_F(BattleCourse, OneWhoFallsBetweenLayersStaysDeadInItsNewPlace)
{
    startBattle(game, battleAt("ghastlands1", {fighter("rustyRain"), fighter("lantern")}, {weakling(), weakling()}));
    clearLayer();
    // This death comes after the frame in which the layer was cleared. A hero who was down before
    // that is revived, as the three-layer test shows; this one is not.
    hero(1).setCurrentHealth(0);

    waitForBattleState(game, "battle");

    EXPECT_TRUE(hero(1).isInState(State::DEAD));
    // Even a dead hero is moved along, to the place the model now gives slot 1, and isn't left
    // where it fell.
    EXPECT_EQ(hero(1).currentPosition(), model().getHomePosition(1, false));
}

TEST_F(BattleCourse, NothingOfALayerChangeOutlivesTheBattle)
{
    // The battle is left at two moments of the layer change: right after it began, and 1000 later,
    // when the loading has had time to finish.
    for (const bool isLoadDone : {false, true}) {
        startBattle(game, battleAt("ghastlands1", {fighter("rustyRain")}, {weakling(), weakling("cryptBat")}));
        enemy().setCurrentHealth(0);
        // A step of no length lets the service notice the dead enemy without moving any timer on.
        service().advanceTime(0);
        service().setState(BattleService::DIALOGUE, true);
        if (isLoadDone)
            game.runFor(1000);

        // The states of the start are dropped, so whatever is recorded from here on happened after
        // the unload.
        states.clear();
        service().onUnload();
        game.runFor(5000);

        EXPECT_THAT(states, ElementsAre());
        // The phase is still the first, so no delayed step of the layer change went on to the
        // second layer.
        EXPECT_EQ(model().currentPhaseNum(), 0);
        abandonBattle(game);
    }
}

TEST_F(BattleCourse, ADefeatOffersAContinueForGems)
{
    constexpr int PRICE = 10;
    const int gems = game.profile().gems();
    std::vector<bool> defeats;
    on(BattleDefeatEvent::TYPE, [&](const BattleDefeatEvent& event) { defeats.push_back(event.isExit); });
    // The lone hero has 5 health and loses to the ghastling. The second enemy is dead from the
    // start, to show that a continue doesn't bring back the other side.
    startBattle(game, battleAt("ghastlands4", {fighter("lantern", {.health = 5, .speed = NEVER})},
                               {{fighter("ghastling"), fighter("towerRat", {.health = 0})}}));

    game.waitFor<DefeatPopup>()->onContinueClicked.dispatch();
    // The continue gives the hero back the 5 health it started with.
    EXPECT_EQ(hero().currentHealth(), 5);
    EXPECT_TRUE(enemy(1).isInState(State::DEAD));
    waitForBattleState(game, "battle");
    const auto bought = audits(game, Audit::BuyContinue);
    ASSERT_EQ(bought.size(), 1);
    EXPECT_EQ(bought[0].gemsBefore, gems);
    EXPECT_EQ(bought[0].gemsAfter, gems - PRICE);
    game.expectInSyncWithServer();

    // Spends all but PRICE - 1 = 9 gems, one too few for a second continue.
    game.profile().spendGems(game.profile().gems() - (PRICE - 1), "test");
    const auto secondOffer = game.waitFor<DefeatPopup>();
    secondOffer->onContinueClicked.dispatch();
    // Without enough gems the same button leads to the store offer; no gems are taken and the hero
    // stays down.
    game.waitFor<BattleGoToStorePopup>();
    EXPECT_EQ(game.profile().gems(), PRICE - 1);
    EXPECT_EQ(hero().currentHealth(), 0);

    // The first popup still answers after the detour. The single entry in defeats also shows that
    // neither of the two continue clicks counted as a defeat.
    secondOffer->onRetreatClicked.dispatch();
    EXPECT_THAT(defeats, ElementsAre(false));
}

TEST_F(BattleCourse, WhenBothSidesFallTheBattleIsLost)
{
    int defeats = 0;
    on(BattleDefeatEvent::TYPE, [&] { ++defeats; });
    fight({fighter("lantern")}, weakling());
    // No frame runs between this and the enemies' fall, so the battle finds both sides down at
    // once and has to choose.
    hero().setCurrentHealth(0);
    clearLayer();

    EXPECT_EQ(service().getState(), "defeat");
    game.runFor(3100);
    EXPECT_EQ(defeats, 1);
    // The location sells no continue, so the defeat event arrives with no popup before it.
    EXPECT_FALSE(game.find<DefeatPopup>());
}

TEST_F(BattleCourse, APvPLayerMayBeHeldOrLeftBehindForMoreHealth)
{
    // Five layers of one weakling each, enough for the choice to come up more than once.
    startBattle(game, battleAt("crownArena", {fighter("pikeWarden", {.health = 300, .maxHealth = 1001})},
                               std::vector(5, weakling())));
    clearLayer();
    game.waitFor<PVPProtectChoice>();
    game.tap("continueButton");
    waitForBattleState(game, "phase loading");
    // The gain of 251 matches a quarter of the maximum, 1001 / 4 = 250.25, rounded up.
    EXPECT_EQ(hero().currentHealth(), 300 + 251);

    // A layer below the one that the player holds is not worth holding.
    game.profile().setOccupiedLocation({.locationId = "crownArena", .layerNumber = 3});
    // This time nobody taps: the battle has to leave the choice by itself within 3100.
    waitForBattleState(game, "PVP_PROTECT");
    waitForBattleState(game, "phase loading", 3100);
}

TEST_F(BattleCourse, AListenerThatChangesTheStateHasItEnteredInPlaceOfTheAnnouncedOne)
{
    fight({fighter("rustyRain")}, weakling());
    // The listener calls setState from inside the announcement. That announces a state of its own,
    // which the condition lets pass, so the call doesn't repeat itself.
    on(BattleStateEvent::STATE_CHANGE, [&](const BattleStateEvent& event) {
        if (event.state == "victory")
            service().setState(BattleService::TAROT, Characters());
    });

    clearLayer();
    // Longer than the 5900 within which a victory is completed in the three-layer test, so a
    // leftover of the replaced state would have shown up.
    game.runFor(6000);

    EXPECT_EQ(service().getState(), "tarot");
    EXPECT_TRUE(hero().isInState(State::IDLE));
    EXPECT_EQ(service().battleTime(), 0);
}

TEST_F(BattleCourse, TheEnemiesUseTheirTarotCardOnlyInItsSituation)
{
    const FighterValues low{.health = 20, .maxHealth = 100};
    const auto fit = fighter("towerRat");
    const auto hurt = fighter("towerRat", low);
    const auto dead = fighter("towerRat", {.health = 0});
    // The chance is the expected share of checks that answer yes. For death, one dead towerRat
    // beside one fit enemy gives 0.15, beside two it gives 0, while a dead mireHag beside two
    // gives 1.
    const struct {
        const char* card;
        Cards enemies;
        double chance;
    } cases[]{
        {"death", {fit}, 0},
        {"death", {fit, dead}, 0.15},
        {"death", {fit, fit, dead}, 0},
        {"death", {fit, fit, fighter("mireHag", {.health = 0})}, 1},
        {"theFool", {hurt, dead}, 0.7},
        {"theFool", {hurt, hurt}, 0},
        {"theFool", {fit}, 0},
        {"strength", {fit, fit, dead}, 0.1},
        {"strength", {fit, fit, fit, fit}, 0},
        {"theMoon", {fit, hurt, dead}, 0.75},
        {"theMoon", {fit}, 0},
        {"theHierophant", {fit}, 0.15},
        // Six checks in vain, and two on average after them.
        {"theHighPriestess", {fit}, 1.0 / 8},
    };
    constexpr int CHECKS = 2000;
    for (const auto& [card, enemies, chance] : cases) {
        fight({fit}, enemies);
        // One object serves all the checks of a case, because theHighPriestess depends on the
        // checks before: 6 in vain and 2 more on average make one use in 8, or 250 in 2000.
        EnemyTarotAI ai;
        int uses = 0;
        for (int check = 0; check < CHECKS; ++check)
            uses += ai.wantsToUse(card, model().currentEnemies());

        // The tolerance is 0.035 * 2000 = 70 uses, so a chance of 0.15 passes from 230 to 370. A
        // chance of 0 allows no use at all.
        EXPECT_NEAR(uses, chance * CHECKS, chance == 0 ? 0 : 0.035 * CHECKS) << card;
        abandonBattle(game);
    }
}

TEST_F(BattleCourse, FightersStandMirroredAndTheLowerOnesInFront)
{
    const auto still = fighter("towerRat", {.speed = NEVER});
    fight(Cards(2, still), Cards(5, still));
    // The graphics are put into a container of the test's own, whose order of children is the
    // order of drawing; later children cover earlier ones.
    const auto field = make<Container>();
    for (const auto& one : model().allFighters())
        field->addChild(one->graphic());

    game.runFrames(1);

    std::vector<std::pair<double, double>> backToFront;
    for (const auto& graphic : field->children())
        backToFront.emplace_back(graphic->x(), graphic->y());
    // The places go down the screen, from y 375 to 505, so the lower fighters are drawn last.
    // Sides mirror each other about a width of 1136: 370 + 766 and 425 + 711 both give it.
    const decltype(backToFront) expected{{966, 375}, {766, 375}, {370, 375}, {781, 420},
                                         {901, 505}, {711, 505}, {425, 505}};
    EXPECT_EQ(backToFront, expected);
    EXPECT_EQ(enemy(0).homePosition, (Point{966, 375}));
    EXPECT_EQ(hero(0).homePosition, (Point{425, 505}));
}

TEST_F(BattleCourse, ClearedAndHeldLayersAreSkipped)
{
    const Cards alive = weakling();
    const Cards dead{fighter("towerRat", {.health = 0})};
    // One enemy stands and one is down, so this layer is neither whole nor cleared.
    const Cards hurt{alive.at(0), dead.at(0)};
    game.profile().setOccupiedLocation({.locationId = "crownArena", .layerNumber = 1});
    // The phase counts from 0. With the first of three layers dead, the fight starts at phase 1
    // with one layer skipped; with all three dead it stays on the last, phase 2, and all three
    // count as skipped.
    const struct {
        const char* location;
        std::vector<Cards> layers;
        int firstEnemy;
        int phase;
        int skippedLayers;
    } cases[]{
        {"ghastlands3", {alive, dead, alive}, 101, 0, 0},
        {"ghastlands3", {dead, alive, alive}, 201, 1, 1},
        {"ghastlands3", {dead, dead, dead}, 301, 2, 3},
        {"crownArena", {alive, alive, alive, alive, alive}, 101, 1, 1},
        // A fallen layer above the held one, followed by a whole one, may still be held: the fight starts on it.
        {"crownArena", {dead, dead, dead, alive, alive}, 301, 2, 3},
        {"crownArena", {dead, dead, alive, alive, alive}, 301, 2, 2},
        {"crownArena", {dead, dead, dead, hurt, alive}, 401, 3, 3},
    };
    for (const auto& [location, layers, firstEnemy, phase, skippedLayers] : cases) {
        auto battle = battleAt(location, alive, layers);
        for (auto& layer : battle.layers) {
            layer.rewards.push_back({.amount = 2, .rewardType = proto::BattleRewardTypeTO::Gems});
            layer.rewards.push_back(
                {.amount = 3, .rewardType = proto::BattleRewardTypeTO::Resource, .rewardId = "emberDust"});
            // Coins are in the rewards but not in the count of fallen pieces checked below.
            layer.rewards.push_back({.amount = 40, .rewardType = proto::BattleRewardTypeTO::Coins});
        }

        ASSERT_TRUE(model().parseTO(battle));

        EXPECT_EQ(enemy().card().id(), firstEnemy);
        // What a layer drops falls from those who stand; a layer that fell whole is in the bag already.
        std::size_t drops = 0;
        bool standing = false;
        for (const auto& one : model().currentEnemies()) {
            drops += one->drops->size();
            standing = standing || one->hasHealth();
            EXPECT_TRUE(one->hasHealth() || one->drops->empty()) << one->card().id();
        }
        EXPECT_EQ(drops, standing ? 2 : 0);
        EXPECT_EQ(model().currentPhaseNum(), phase);
        // The bag counts the pieces that fell, 2 gems and 3 resources a layer, as it did while they fell.
        EXPECT_EQ(model().resumeDroppedRewards(), 5 * skippedLayers);
        // The bag's resource total covers all layers, fought or not: 3 layers give 9 and 5 layers
        // give 15.
        EXPECT_EQ(model().battleRewardData()->resourceRewards().at(0).amount, 3 * std::ssize(layers));
    }
}

TEST_F(BattleCourse, ABattleThatCannotBeFoughtIsRefusedAndChangesNothing)
{
    const Cards one = weakling();
    // A good battle is loaded first, so that a refused one has something it could damage.
    ASSERT_TRUE(model().parseTO(battleAt("mineEasy", one, {one})));
    const auto kept = model().allFighters();

    auto strangeTarot = battleAt("ghastlands1", one, {one});
    strangeTarot.npcTarotId = "theJester";
    // Each battle is paired with a part of the error it must report. A side of 6 is refused, while
    // the layout test fields 5.
    const std::pair<proto::BattleTO, const char*> cases[]{
        {battleAt("atlantis", one, {one}), "unknown location ref id atlantis"},
        {battleAt("ghastlands1", one, {}), "0 layers of 2"},
        {battleAt("ghastlands1", one, {one, one, one}), "3 layers of 2"},
        {battleAt("ghastlands1", {}, {one}), "a side of 0"},
        {battleAt("ghastlands1", one, {one, {}}), "a side of 0"},
        {battleAt("ghastlands1", one, {Cards(6, one[0])}), "a side of 6"},
        {battleAt("ghastlands1", {{.refId = "nobody"}}, {one}), "nobody"},
        {strangeTarot, "theJester"},
    };
    for (const auto& [battle, report] : cases) {
        game.errors.expect(report);
        EXPECT_FALSE(model().parseTO(battle)) << report;
        EXPECT_EQ(model().locationId(), "mineEasy");
        // The list must still hold the very same fighters, so a refusal may not rebuild them
        // either.
        EXPECT_EQ(model().allFighters(), kept);
    }
}

TEST_F(BattleCourse, AStateChangeOutsideTheBattleSceneIsCarriedOutAndReportedWithTheCallStack)
{
    startBattle(game, battleAt("ghastlands1", {fighter("rustyRain")}, {weakling(), weakling()}));
    // A battle begins in "battle pause", so the test waits until it has left that state; otherwise
    // the change below would prove nothing.
    waitForBattleState(game, "battle");
    std::string report;
    Debug::errorLogged.add(listening, [&](const std::string& message) { report = message; });
    game.errors.expect("Changed battle state in GAME_MENU");

    // The scene name is global, so the real one is kept and put back as soon as the call is done.
    const auto scene = std::exchange(GameMonitor::currentSceneName(), "GAME_MENU");
    service().setState("battle pause");
    GameMonitor::currentSceneName() = scene;

    EXPECT_EQ(service().getState(), "battle pause");
    // The functions that led here follow the message, a line each.
    EXPECT_GE(std::ranges::count(report, '\n'), 3) << report;
}

} // namespace
} // namespace tarrowind
