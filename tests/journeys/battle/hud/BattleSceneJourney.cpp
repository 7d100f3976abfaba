/*
 * Tests what a battle shows beyond its rules: flying rewards, health numbers, race markers,
 * scrolling and shaking, celebrations, tutorials and the loading scene. Most tests start a small
 * idle fight, cause one change and read positions, alpha or child counts after a fixed stretch of
 * game time. Those stretches follow the length of the animations, so a change in their timing has
 * to be followed here. Others count draw calls, look for objects that outlive the battle, or use a
 * part without any fight.
 */
#include "engine/display/DisplayEngine.h"
#include "engine/display/Image.h"
#include "engine/movies/Movie.h"
#include "engine/ui/controls/ProgressBar.h"
#include "game/events/SceneEvents.h"
#include "game/events/TutorialEvents.h"
#include "game/features/battle/drops/DropAnimator.h"
#include "game/features/battle/drops/DropsLayer.h"
#include "game/features/battle/events/BattleLoadEvent.h"
#include "game/features/battle/gestures/SkillDrawLayer.h"
#include "game/features/battle/hud/BattleAttackTimerBar.h"
#include "game/features/battle/hud/BattleHPChangeIndicator.h"
#include "game/features/battle/hud/BattleRaceBonusIndicator.h"
#include "game/features/battle/hud/SkillBar.h"
#include "game/features/battle/scene/BattleScene.h"
#include "game/features/battle/scene/Battlefield.h"
#include "game/features/battle/scene/GestureCelebration.h"
#include "game/features/battle/scenes/BattleLoaderScene.h"
#include "game/ui/TileMap.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/ExtendedAssetManager.h"
#include "game/ui/controls/RandomTextSwappingComponent.h"
#include "game/utils/DeviceHelper.h"
#include "journeys/battle/hud/HudFixture.h"

#include <numeric>
#include <set>

namespace tarrowind {

using BattleSceneJourney = HudFixture;

TEST(Drops, ARewardBreaksIntoPiecesThatAddUpToIt)
{
    struct Case {
        int amount;
        std::size_t pieces;
    };
    // The counts fit pieces of a twentieth of the amount, rounded down but at least 1, and one
    // piece for any rest. So 39 falls as ones, 45 as 22 twos and a one, and the largest int as 20
    // equal pieces and a rest of 7.
    for (const auto [amount, count] : {Case{0, 0}, {15, 15}, {39, 39}, {40, 20}, {45, 23}, {2'147'483'647, 21}}) {
        const auto pieces = DropsLayer::splitIntoPieces(amount);
        EXPECT_EQ(pieces.size(), count) << amount;
        EXPECT_EQ(std::reduce(pieces.begin(), pieces.end()), amount);
    }
}

TEST_F(BattleSceneJourney, DropsFlyIntoTheBagOnce)
{
    using Type = proto::BattleRewardTypeTO;
    fight({idle("rustyRain")}, {idle("towerRat"), idle("cryptBat")});
    const auto drops = game.find<DropsLayer>();
    // The layer has children of its own, so the pieces are counted as the surplus over this
    // number.
    const int childrenAtRest = drops->numChildren();
    enemy().drops = {{.amount = 3, .rewardType = Type::Resource, .rewardId = "ironBark"},
                     {.amount = 1, .rewardType = Type::Card, .rewardId = "queenIsolde"},
                     {.amount = 45, .rewardType = Type::Gems},
                     {.amount = 1, .rewardType = Type::Card, .rewardId = "pikeWarden"},
                     {.amount = 1, .rewardType = Type::Tarot, .rewardId = "theMoon"}};

    enemy().setCurrentHealth(0);
    game.runFor(1100);
    // 3 for the resource, 1 for each of the two cards and the tarot, and 23 for the 45 gems make
    // 29 pieces.
    EXPECT_EQ(drops->numChildren(), childrenAtRest + 29);
    // The bag counts a reward when its piece arrives, not when the enemy drops it.
    EXPECT_EQ(drops->numRewards(), 0);
    game.runFor(350);
    game.screenshot("battle-drops");

    game.runFor(4000);
    // The bag shows amounts, not pieces: 3 + 1 + 45 + 1 + 1 = 51.
    EXPECT_TRUE(game.find("51", drops.get()));
    EXPECT_EQ(drops->numChildren(), childrenAtRest);

    // Reports the same death a second time; the count must stay at 51.
    game.dispatch(EnemyDeadEvent(shared(enemy())));
    game.runFor(4000);
    EXPECT_EQ(drops->numRewards(), 51);
}

TEST_F(BattleSceneJourney, AResumedLayerStillDropsWhatItsFallenEnemiesHeld)
{
    // Left in its second layer after three of its four enemies fell, and their drops with them.
    using Type = proto::BattleRewardTypeTO;
    const auto dead = fighter("towerRat", {.health = 0});
    auto battle = battleAt("ghastlands1", {idle("rustyRain")},
                           {{dead}, {dead, dead, dead, fighter("cryptBat", {.health = 1, .speed = NEVER})}});
    battle.layers[0].rewards = {{.amount = 3, .rewardType = Type::Resource, .rewardId = "emberDust"}};
    battle.layers[1].rewards = {{.amount = 1, .rewardType = Type::Card, .rewardId = "pikeWarden"},
                                {.amount = 2, .rewardType = Type::Resource, .rewardId = "ironBark"},
                                {.amount = 4, .rewardType = Type::Gems},
                                {.amount = 1, .rewardType = Type::Tarot, .rewardId = "theMoon"},
                                {.amount = 90, .rewardType = Type::Coins}};
    startBattle(game, battle);
    const auto drops = game.find<DropsLayer>();
    // The finished first layer's 3 are in the bag from the start, while the second layer's rewards
    // are still held back.
    EXPECT_EQ(drops->numRewards(), 3);

    // What the layer holds falls from the one who stands, so that the bag ends at all that the battle dropped.
    enemy(3).setCurrentHealth(0);
    game.runFor(5000);
    // The 90 coins do not count towards the bag, so the second layer adds 8 and the total is 11.
    EXPECT_EQ(drops->numRewards(), 3 + 1 + 2 + 4 + 1);
}

TEST_F(BattleSceneJourney, EveryChangeOfHealthFloatsUpInItsColour)
{
    using Indicator = BattleHPChangeIndicator;
    fight({idle("rustyRain")}, {idle("feralHound"), idle("towerRat")});
    const auto change = [&](double health) {
        // The previous number has to be gone first, or the search could find it instead of the new
        // one.
        game.waitUntilGone<Indicator>(3000);
        enemy().setCurrentHealth(health);
        const auto run = game.find<TextBlock>(game.find<Indicator>().get())->runs().front();
        return std::pair(run.text, run.format.color);
    };
    using Shown = std::pair<std::string, std::uint32_t>;

    EXPECT_EQ(change(900), Shown("-100", Indicator::DAMAGE_COLOUR));
    enemy().isRaceDamageBonus = true;
    // Healing keeps its colour even with the race bonus set; the bonus colours damage alone.
    EXPECT_EQ(change(930), Shown("+30", Indicator::HEALING_COLOUR));
    // The full loss is shown, 930 + 70 = 1000, although the health was already used up at 930.
    EXPECT_EQ(change(-70), Shown("-1000", Indicator::BONUS_DAMAGE_COLOUR));
}

TEST_F(BattleSceneJourney, TheRaceMarkerRestartsFromItsPlaceWithEachHit)
{
    fight({idle("rustyRain")}, {idle("feralHound")});
    const auto& marker = *enemy().bonusDamageIndicator();
    const double rest = marker.bounds().y;
    hero().applyRaceBonusTo(enemy());

    Character::damageEnemy(hero(), enemy(), 40);
    game.runFor(200);
    // Strikes while the marker of the first hit is still moving. It must jump back to 20 below its
    // resting place, fully transparent, and not go on from where it was.
    Character::damageEnemy(hero(), enemy(), 125);
    EXPECT_EQ(marker.bounds().y, rest + 20);
    EXPECT_EQ(marker.alpha(), 0);

    game.runFor(600);
    game.screenshot("battle-race-bonus");
    // 600 milliseconds after the second hit it has risen to its place and is opaque; 700 more and
    // it has faded.
    EXPECT_EQ(marker.bounds().y, rest);
    EXPECT_EQ(marker.alpha(), 1);
    game.runFor(700);
    EXPECT_EQ(marker.alpha(), 0);
}

TEST_F(BattleSceneJourney, TheForegroundScrollsFasterUnlessThereIsNowhereToScroll)
{
    // The foreground moves by the ratio of the two travels: 100 * 1500 / 1000 = 150. With no back
    // travel that division has no result, so the expected position is 0.
    const auto foregroundAt100 = [](double backTravel) {
        InitBattleEvent event;
        event.backgroundBackWidth = DeviceHelper::gameWidth() + backTravel;
        event.backgroundFrontWidth = DeviceHelper::gameWidth() + 1500;
        event.backgroundX = 100;
        event.effectLayer = make<Container>();
        const auto field = make<Battlefield>();
        field->setup(event);
        return field->foreground->coords().x;
    };

    EXPECT_EQ(foregroundAt100(1000), 150);
    EXPECT_EQ(foregroundAt100(0), 0);
}

TEST_F(BattleSceneJourney, OverlappingShakesLeaveTheFieldWhereItWas)
{
    fight({idle("rustyRain")}, {idle("towerRat")});
    // The fraction is given on purpose: the layer has to rest on a whole pixel, at -100.
    game.find<BattleScene>()->setBackgroundX(100.7);
    const auto& layer = *hero().graphic()->parent();
    // Sent from a hero's graphic with bubbling on, so that it climbs through the parents to
    // whoever handles the shake.
    const auto send = [&](EventType<Event> type) { hero().graphic()->dispatchEvent(Event(type, Event::BUBBLES)); };

    for (int shake = 0; shake < 2; ++shake) {
        send(CharacterGraphic::SHAKE_BEGIN);
        // Too short for the first shake to settle, so the second begins on a displaced layer. If
        // it took that place as its rest, the layer would stay shifted at the end.
        game.runFor(170);
        EXPECT_NE(layer.y(), 0);
    }
    send(CharacterGraphic::SHAKE_END);
    game.runFor(6000);

    EXPECT_EQ(layer.position(), (Point{-100, 0}));
}

TEST_F(BattleSceneJourney, ANewCelebrationIsNotCutShortByTheOneBefore)
{
    fight({idle("lantern", 0), idle("lantern", 0)}, {idle("towerRat")});
    // Casts with a careless straight stroke and returns once the drawing is over and the praise is
    // playing, whatever its verdict.
    const auto scribble = [&](Character& caster) {
        service().onPlayerUsesSkill(caster);
        game.waitFor("cancelSkill");
        game.drag({400, 200}, {700, 400});
        game.waitUntil("the praise", [&] {
            return !game.find("cancelSkill") && game.find<Movie>(game.find<GestureCelebration>().get());
        });
    };

    scribble(hero(0));
    game.runFor(500);
    game.screenshot("battle-celebration");
    // Holding the pointer keeps the object alive, so it can still be asked whether it was
    // disposed.
    const auto first = game.find<GestureCelebration>();
    scribble(hero(1));
    EXPECT_TRUE(first->isDisposed());

    game.runFor(2800);
    // Both celebrations use the same library. It must survive the end of the first one's time,
    // which began more than 500 milliseconds earlier, and go when the second is over.
    EXPECT_TRUE(BattleAssets::manager().getAnimationLibrary("gestureCelebrations"));
    game.runFor(400);
    EXPECT_FALSE(BattleAssets::manager().getAnimationLibrary("gestureCelebrations"));
    EXPECT_FALSE(game.find<GestureCelebration>());
}

TEST_F(BattleSceneJourney, ASkippedTutorialGivesTheTimerBarBack)
{
    fight({idle("rustyRain")}, {idle("towerRat")});
    const auto scene = game.find<BattleScene>();
    const auto bar = game.find<BattleAttackTimerBar>();
    const int place = scene->getChildIndex(*bar);
    // Takes the bar away as a tutorial might; the skip must put it back at the same depth and not
    // on top of the other children.
    bar->removeFromParent();

    game.dispatch(
        TutorialEvent(TutorialEvent::SKIP_TUTORIALS, TutorialInfo(TutorialEntry{.tutorialKeyName = "firstBattle"})));

    EXPECT_EQ(scene->getChildIndex(*bar), place);
}

TEST_F(BattleSceneJourney, SkippedTutorialsSendAHeldBattleBackToFighting)
{
    fight({idle("rustyRain")}, {idle("towerRat")});
    service().setState(BattleService::BATTLE_PAUSE);
    // Makes sure that the battle really is held, as the last check would otherwise pass without
    // the event doing anything.
    ASSERT_EQ(service().getState(), BattleService::BATTLE_PAUSE);

    game.dispatch(
        TutorialEvent(TutorialEvent::SKIP_TUTORIALS, TutorialInfo(TutorialEntry{.tutorialKeyName = "firstBattle"})));

    EXPECT_EQ(service().getState(), BattleService::BATTLE);
}

TEST_F(BattleSceneJourney, AFullBattleTakesFewDrawCallsAndLeavesNothingBehind)
{
    const auto tough = [](const std::string& refId) { return fighter(refId, {.health = 5000, .skillTurns = 1}); };
    const auto battle = battleAt(
        "ghastlands1", {tough("rustyRain"), tough("lantern"), tough("quillShot"), tough("reedWhisper")},
        {{tough("feralHound"), tough("banditBowman"), tough("mireHag"), tough("cinderImp"), tough("cryptBat")}});
    startBattle(game, battle);
    service().toggleAutoPlay(true);
    for (int second = 0; second < 8; ++second) {
        game.runFor(1000);
        // Taking a picture draws the scene, so the count read next belongs to the present moment
        // of the fight.
        DisplayEngine::current().screenshot();
        EXPECT_LE(DisplayEngine::current().drawCalls(), 40);
    }

    // It ends with loot in the air and a finger on a hero.
    waitForBattleState(game, BattleService::BATTLE);
    enemy().drops = {{.amount = 9, .rewardType = proto::BattleRewardTypeTO::Gems}};
    enemy().setCurrentHealth(0);
    game.press(bodyOf(hero()));
    abandonBattle(game);
    // The finger lifts after the battle is gone, when the drag it began has nothing left to act
    // on.
    game.release({});

    // Names are matched by part, so "Drop" also covers the layer that holds the drops and
    // "Indicator" the different kinds of indicator.
    for (const auto& [name, count] : liveObjectsByClass()) {
        for (const char* part :
             {"BattleScene", "Battlefield", "CharacterIcon", "CharacterGraphic", "Drop", "Indicator", "SkillBar"})
            EXPECT_FALSE(count > 0 && name.find(part) != std::string::npos) << name;
    }
}

TEST_F(BattleSceneJourney, TheLoaderShowsItsProgressAndChangesItsTipOnlyWhileUnseen)
{
    game.dispatch(SceneTransferEvent(SceneTransferEvent::SCENE_BATTLE_LOADER));
    game.waitForScene("BATTLE_LOADER");
    const auto scene = game.find<BattleLoaderScene>();
    const auto tips = game.find<RandomTextSwappingComponent>(scene.get());

    game.dispatch(BattleLoadEvent(BattleLoadEvent::LOADING_PROGRESS, 0.4));
    game.runFrames(1);
    game.screenshot("battle-loader");
    EXPECT_EQ(game.find<ProgressBar>(scene.get())->value(), 0.4);

    // The first tip is entered beforehand, since it is visible from the start and must not count
    // as a change.
    std::set<std::string> shown{tips->text()};
    // Goes frame by frame, as a longer step could miss the moment of the change. A tip new to the
    // set must appear while the text is almost transparent, and the 840 frames have to bring all
    // five.
    for (int frame = 0; frame < 14 * 60; ++frame) {
        game.runFrames(1);
        if (shown.insert(tips->text()).second) {
            EXPECT_LT(tips->alpha(), 0.05);
        }
    }
    EXPECT_EQ(shown.size(), 5u);
}

} // namespace tarrowind
