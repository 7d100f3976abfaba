/*
 * Tests the controls around a fight: dragging and tapping to choose targets, the pause bar, the
 * skill icons, the attack timer bar and autoplay. Most tests use idle fighters, so that targets,
 * timers and health change through the test's own input. Targets are set directly on the heroes to
 * give a known start, then changed by gesture and read back as slots. Waiting times matter
 * throughout, as double taps, fades and markers depend on the time between two steps.
 */
#include "game/features/battle/gestures/SkillDrawLayer.h"
#include "game/features/battle/hud/AutoPlaySwitch.h"
#include "game/features/battle/hud/BattleAttackTimerBar.h"
#include "game/features/battle/hud/BattlePauseBar.h"
#include "game/features/battle/hud/BattleTargetDrawLayer.h"
#include "game/features/battle/hud/CharacterIcon.h"
#include "game/features/battle/hud/SkillBar.h"
#include "game/transfer/LocalStorage.h"
#include "game/ui/audio/AudioHelper.h"
#include "game/ui/controls/CustomImageLoader.h"
#include "journeys/battle/hud/HudFixture.h"
#include "proto/Operations.h"
#include "support/driver/SessionSteps.h"

namespace tarrowind {

struct BattleControls : HudFixture {
    /// Two heroes, both aiming at the first of two enemies.
    void faceOff()
    {
        fight({idle("rustyRain"), idle("lantern")}, {idle("towerRat"), idle("cryptBat")});
        aimAllAt(0);
    }

    // Goes past the gestures, and so gives the tests a start that does not depend on the target a
    // battle chooses by itself.
    void aimAllAt(std::size_t slot)
    {
        for (const auto& player : model().playerCharacters())
            player->setCurrentEnemy(shared(enemy(slot)));
    }

    /// The slot of each hero's target.
    std::vector<std::ptrdiff_t> targets()
    {
        const auto& enemies = model().currentEnemies();
        std::vector<std::ptrdiff_t> slots;
        for (const auto& player : model().playerCharacters())
            slots.push_back(std::ranges::find(enemies, player->currentEnemy()) - enemies.begin());
        return slots;
    }

    using Slots = std::vector<std::ptrdiff_t>;
};

TEST_F(BattleControls, ADragRetargetsOneHeroAndADoubleTapAll)
{
    faceOff();

    // A sideways drag to the top of the screen ends over no enemy, so the old targets stay.
    game.drag(bodyOf(hero(1)), {bodyOf(hero(1)).x + 60, 20});
    EXPECT_EQ(targets(), (Slots{0, 0})) << "released over nobody";

    game.press(bodyOf(hero(1)));
    game.moveTo(bodyOf(enemy(1)));
    game.runFor(400);
    game.screenshot("battle-targeting");
    game.release(bodyOf(enemy(1)));
    // Comes right after the release on the same enemy. Had that release counted as a tap, both
    // heroes would now aim at slot 1.
    game.tapAt(bodyOf(enemy(1)));
    EXPECT_EQ(targets(), (Slots{0, 1})) << "the release is not the first of two taps";

    game.runFor(600);
    EXPECT_FALSE(game.find("selectIcon"));
    game.tapAt(bodyOf(enemy(0)));
    EXPECT_EQ(targets(), (Slots{0, 1})) << "too slow for a double tap";

    // Follows the tap on the other enemy without a pause, so the two make a double tap although
    // they hit different enemies. The second one decides the target for all.
    game.tapAt(bodyOf(enemy(1)));
    EXPECT_EQ(targets(), (Slots{1, 1}));
    // Had this tap paired up with the one before, all would aim at slot 0.
    game.tapAt(bodyOf(enemy(0)));
    EXPECT_EQ(targets(), (Slots{1, 1})) << "a third tap starts over";

    game.runFor(300);
    EXPECT_TRUE(game.find("allTarget", enemy(1).graphic().get()));
    game.screenshot("battle-all-target");
    game.runFor(1000);
    EXPECT_FALSE(game.find("allTarget"));
}

TEST_F(BattleControls, AFingerFindsTheNearestLivingFighterAboveTheSkillBar)
{
    faceOff();
    const auto under = [&](Point point) {
        return BattleTargetDrawLayer::findCharacterUnderPointer(point, model().currentEnemies()).get();
    };
    // The enemies stand 100 apart, so 650 is equally far from both and goes to the first, while
    // 651 is nearer to the second.
    enemy(0).graphic()->setPosition(600, 600);
    enemy(1).graphic()->setPosition(700, 600);
    const double y = bodyOf(enemy(0)).y;

    EXPECT_EQ(under({650, y}), &enemy(0));
    EXPECT_EQ(under({651, y}), &enemy(1));
    // The reach to the side ends just short of 150: 600 - 451 = 149 still finds the enemy, 600 -
    // 450 = 150 does not.
    EXPECT_EQ(under({451, y}), &enemy(0));
    EXPECT_EQ(under({450, y}), nullptr);
    // Straight in line with the first enemy, yet too low on the screen to count.
    EXPECT_EQ(under({600, 541}), nullptr);
    enemy(0).setCurrentHealth(0);
    // A fallen enemy is passed over even when the finger is right on it, and the living one 100
    // away is found.
    EXPECT_EQ(under({600, y}), &enemy(1));
}

TEST_F(BattleControls, ADragIsDroppedWhenTheFightIsInterrupted)
{
    faceOff();
    game.press(bodyOf(hero()));
    game.moveTo(bodyOf(enemy(1)));

    // The interruption comes while the finger is still down. It must end the drag for good, so
    // that the release after the return to battle changes nothing.
    service().setState(BattleService::DIALOGUE, true);
    EXPECT_FALSE(game.find("selectIcon"));
    service().setState(BattleService::BATTLE);
    game.release(bodyOf(enemy(1)));

    EXPECT_EQ(targets(), (Slots{0, 0}));
}

TEST_F(BattleControls, TheMarkersOutliveTheEnemiesThatWoreThem)
{
    startBattle(
        game, battleAt("ghastlands1", {idle("rustyRain")}, {{idle("towerRat")}, {idle("towerRat"), idle("cryptBat")}}));
    // Puts the marker on an enemy of the first layer, so that there is one to dispose of.
    game.drag(bodyOf(hero()), bodyOf(enemy()));
    // As if the enemy's graphic had been disposed with the marker still on it.
    enemy().graphic()->getChildByName("selectIcon")->dispose();
    // The last enemy of the first layer falls, and the battle moves on to the second. From here
    // enemy() means a fighter of the new layer.
    enemy().setCurrentHealth(0);
    waitForBattleState(game, BattleService::PHASE_TRANSITION);
    waitForBattleState(game, BattleService::BATTLE);
    aimAllAt(0);

    game.drag(bodyOf(hero()), bodyOf(enemy(1)));

    // The braces make a list with the one element 1, not a list of length 1.
    EXPECT_EQ(targets(), Slots{1});
    const auto marker = enemy(1).graphic()->getChildByName("selectIcon");
    EXPECT_TRUE(marker && !marker->isDisposed());
}

TEST_F(BattleControls, PauseFreezesTheFightButNotTheChoiceOfTargets)
{
    fight({fighter("rustyRain", {.speed = 3})}, {idle("towerRat"), idle("cryptBat")});
    aimAllAt(0);
    game.tap("pause");
    const double timeLeft = hero().normalAttackTimeLeft();

    // Five seconds exceed the hero's attack interval of 3, so a timer that still ran would show
    // it.
    game.runFor(5000);
    game.drag(bodyOf(hero()), bodyOf(enemy(1)));
    game.screenshot("battle-paused");
    EXPECT_EQ(hero().normalAttackTimeLeft(), timeLeft);
    EXPECT_FALSE(game.find("pause"));

    game.tap("resume");
    // The hit lands on the enemy chosen during the pause; the former target keeps its full 1000.
    game.waitUntil("a hit on the chosen enemy", [&] { return enemy(1).currentHealth() < 1000; });
    EXPECT_EQ(enemy(0).currentHealth(), 1000);
    EXPECT_FALSE(game.find<BattlePauseBar>());
}

TEST_F(BattleControls, ThePauseBarReportsItsSwitchesAndAsksBeforeLeaving)
{
    faceOff();
    game.tap("pause");
    game.runFor(400);
    // Settings may have been reported before this test touches a switch, so the counts below start
    // from here.
    const auto earlierChanges = audits(game, Audit::UpdateSetting).size();
    // What has reached the server, without waiting for the next batch of changes.
    const auto settingsSent = [&] {
        std::vector<std::pair<bool, bool>> sent;
        for (const auto& request : requestsOf(game, proto::ReqRepType::AuditChange)) {
            for (const auto& change : request.reqAuditChange->auditChanges) {
                if (change.type == Audit::UpdateSetting) {
                    const auto& setting = *change.updateSettingAuditChange->setting;
                    sent.emplace_back(setting.soundOnOrDefault(), setting.musicOnOrDefault());
                }
            }
        }
        return sent;
    };

    // Each change leaves the moment that it is made, with the switches as they then stand, so that a window closed
    // a moment later keeps it.
    const struct {
        const char* tapped;
        std::pair<bool, bool> soundAndMusic;
    } switches[]{{"soundSwitch", {false, true}}, {"musicSwitch", {false, false}}, {"musicSwitch", {false, true}}};
    for (std::size_t change = 0; change < std::size(switches); ++change) {
        game.tap(switches[change].tapped);
        game.runFor(300);
        const auto sent = settingsSent();
        // One tap must send exactly one change. More would mean a repeated report, fewer one that
        // still waits for a batch.
        ASSERT_EQ(sent.size(), earlierChanges + change + 1) << switches[change].tapped;
        EXPECT_EQ(sent.back(), switches[change].soundAndMusic) << switches[change].tapped;
    }
    EXPECT_FALSE(AudioHelper::instance().soundOn());
    EXPECT_TRUE(AudioHelper::instance().musicOn());

    game.tap("exitBattle");
    game.runFor(600);
    game.screenshot("battle-exit");
    // Declining the question leaves the battle paused; confirming it the second time ends the
    // battle.
    game.tap("cancelButton");
    game.runFor(600);
    EXPECT_EQ(service().getState(), BattleService::BATTLE_PAUSE);

    game.tap("exitBattle");
    game.tap("confirmButton");
    waitForBattleState(game, BattleService::EXIT, 1000);
}

TEST_F(BattleControls, AReadySkillGlowsCastsAndCanBeCancelled)
{
    // The number is the count of turns until the skill is ready, so at the start the lantern's
    // icon alone of the two checked may glow.
    fight({idle("rustyRain", 1), idle("lantern", 0), idle("copperKettle", 2)}, {idle("towerRat")});
    auto& knight = *hero(0).characterSkillIcon();
    auto& magician = *hero(1).characterSkillIcon();
    game.runFor(600);
    game.screenshot("battle-skill-ready");
    EXPECT_FALSE(knight.isGlowing());
    EXPECT_TRUE(magician.isGlowing());

    // Cancelled while choosing the target, and then while drawing.
    hero(0).setSkillAttackTimeLeft(0);
    for (auto* const icon : {&knight, &magician}) {
        game.tap(*icon);
        EXPECT_EQ(service().getState(), BattleService::BATTLE_SKILL);
        EXPECT_FALSE(icon->isEnabled());
        game.runFor(800);
        game.screenshot(icon == &knight ? "battle-skill-target" : "battle-skill-gesture");
        game.tap("cancelSkill");
        EXPECT_EQ(service().getState(), BattleService::BATTLE);
        EXPECT_TRUE(icon->isEnabled());
        EXPECT_FALSE(game.find("cancelSkill"));
    }

    // The last drawing is still fading out.
    game.tap(magician);
    game.runFor(1000);
    EXPECT_EQ(game.findAll<SkillDrawLayer>().size(), 1u);
    EXPECT_EQ(enemy().currentHealth(), 1000);

    // Nothing is drawn, so the cast goes off when the drawing time is over.
    game.waitUntil("the skill's hit", [&] { return enemy().currentHealth() < 1000; });
    game.screenshot("battle-skill-cast");
    waitForBattleState(game, BattleService::BATTLE);
    EXPECT_FALSE(magician.isGlowing());
    EXPECT_FALSE(game.find<SkillDrawLayer>());
}

TEST_F(BattleControls, NoSkillCanBeTappedByTheDeadOrAfterTheLastEnemy)
{
    fight({idle("rustyRain", 0), idle("towerRat"), idle("lantern", 0)}, {idle("towerRat"), idle("cryptBat")});
    const auto bar = game.waitFor<SkillBar>();
    // Three heroes make two icons, as the one in the middle has no skill to show.
    EXPECT_EQ(bar->numChildren(), 2);

    // The fallen hero's ready skill keeps its dimmed glow, and its portrait turns grey; a revival brings it back.
    EXPECT_FALSE(hero(0).characterSkillIcon()->isFallen());
    hero(0).setCurrentHealth(0);
    EXPECT_TRUE(hero(0).characterSkillIcon()->isGlowing());
    EXPECT_FALSE(hero(0).characterSkillIcon()->isEnabled());
    EXPECT_TRUE(hero(0).characterSkillIcon()->isFallen());
    game.runFor(300);
    game.screenshot("battle-skill-fallen");
    hero(0).setCurrentHealth(10);
    EXPECT_FALSE(hero(0).characterSkillIcon()->isFallen());
    hero(0).setCurrentHealth(0);

    enemy(0).setCurrentHealth(0);
    game.runFrames(2);
    EXPECT_TRUE(bar->touchable());
    // The bar must refuse taps as soon as the last enemy falls, while the state is still BATTLE.
    // After the first enemy's fall it stayed open.
    enemy(1).setCurrentHealth(0);
    EXPECT_EQ(service().getState(), BattleService::BATTLE);
    EXPECT_FALSE(bar->touchable());
}

TEST_F(BattleControls, HeadsFollowTheAttackTimersAndFadeWithTheirFighters)
{
    fight({fighter("rustyRain", {.speed = 4}), fighter("lantern", {.speed = 4})}, {idle("towerRat")});
    const double track = game.find<BattleAttackTimerBar>()->width();
    auto& first = *hero(0).characterHeadIcon();
    auto& second = *hero(1).characterHeadIcon();

    game.runFor(2000);
    // Runs from 0 to 1 over the interval of 4 seconds: with 2 left it is 1 - 2 / 4 = 0.5.
    const auto progress = [&](std::size_t slot) { return 1 - hero(slot).normalAttackTimeLeft() / 4; };
    EXPECT_NEAR(progress(0), 0.5, 0.1);
    // A head's own width is taken off the track, so that it does not run over the end at full
    // progress.
    EXPECT_NEAR(first.x(), (track - first.width()) * progress(0), 1e-6);
    EXPECT_NEAR(second.x(), (track - 1.1 * second.width()) * progress(1), 1e-6);

    hero(1).setCurrentHealth(0);
    game.runFor(600);
    EXPECT_EQ(second.alpha(), 0);
    // A revived hero's head is visible at once and starts again from the left end.
    hero(1).setCurrentHealth(10);
    EXPECT_EQ(second.alpha(), 1);
    EXPECT_EQ(second.x(), 0);

    hero(1).setCurrentHealth(0);
    // The fade is still under way when the hero revives. If it were not stopped, it would hide the
    // head again within the next 600 milliseconds.
    game.runFor(200);
    hero(1).setCurrentHealth(10);
    game.runFor(600);
    EXPECT_EQ(second.alpha(), 1) << "revived in the middle of the fade";
}

TEST_F(BattleControls, AutoPlayIsRememberedFromBattleToBattle)
{
    const auto battle = battleAt("ghastlands1", {idle("rustyRain")}, {{idle("towerRat")}});
    // Written before the battle starts, yet this stored value does not turn autoplay on; the tap
    // below does.
    LocalStorage::storeMessage(LocalStorage::PREF_AUTO_PLAY_ON, "TRUE");
    startBattle(game, battle);
    EXPECT_FALSE(model().isAutoPlayOn);

    game.tap("autoPlay");
    EXPECT_TRUE(hero().autoPlayOn);
    game.tap("pause");
    game.waitUntilGone<AutoPlaySwitch>(500);
    abandonBattle(game);

    // Nothing is tapped in this second battle, so the setting must come from the first.
    startBattle(game, battle);
    EXPECT_TRUE(hero().autoPlayOn);
    EXPECT_TRUE(game.waitFor<AutoPlaySwitch>()->isSelected());
}

} // namespace tarrowind
