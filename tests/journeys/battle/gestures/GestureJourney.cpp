/*
 * Drives skill casts with the finger, from the tap on a skill icon through target picking and
 * drawing to the audit of the finished cast. The shared fixture starts a fight in which nobody
 * attacks by timer, so health and audits change through the casts alone. One hero's skill asks for
 * a target before the figure, another's goes straight to the drawing. Further tests end a cast by
 * time-out, cancel or reload, and one measures the picking prompt on several screens without that
 * fixture.
 */
#include "engine/display/Polyline.h"
#include "game/features/battle/gestures/BattleSkillSelectLayer.h"
#include "game/features/battle/gestures/SkillDrawLayer.h"
#include "game/features/battle/hud/BattleAttackTimerBar.h"
#include "game/features/battle/hud/CharacterIcon.h"
#include "game/features/startup/GameLoginAndLoadCommand.h"
#include "game/ui/controls/CustomImageLoader.h"
#include "journeys/battle/BattleFixture.h"
#include "platform/Platform.h"
#include "platform/sound/SoundChannel.h"
#include "platform/sound/SoundOutput.h"
#include "support/driver/GestureSteps.h"
#include "support/driver/Journey.h"

namespace tarrowind {
namespace {

// The skills are ready from the start, and the enemies have health enough to outlast repeated
// casts, so one test can cast several times in the same fight.
struct Gestures : BattleFixture {
    static constexpr std::size_t STRIKER = 0;
    static constexpr std::size_t AREA_CASTER = 1;

    Gestures()
    {
        const FighterValues ready{.speed = NEVER, .skillTurns = 0};
        const FighterValues sturdy{.health = 100'000, .speed = NEVER};
        fight({fighter("rustyRain", ready), fighter("lantern", ready), fighter("reedWhisper", ready)},
              {fighter("towerRat", sturdy), fighter("ghastling", sturdy)});
    }

    void cast(std::size_t slot) { game.tap(*hero(slot).characterSkillIcon()); }

    /// The one skill audit that the cast under way ends in.
    proto::BattleSkillAttackAuditChange finishedCast()
    {
        // The audits pile up over the whole test, so castCount tells which one is new. Call this
        // once for each completed cast: a skipped call makes the next size check fail, and at()
        // throws if the audit is missing.
        waitForBattleState(game, BattleService::BATTLE);
        const auto casts = audits(game, Audit::BattleSkillAttack);
        EXPECT_EQ(casts.size(), ++castCount);
        return *casts.at(castCount - 1).battleSkillAttackAuditChange;
    }

    std::size_t castCount = 0;
};

TEST_F(Gestures, PickingShowsOnlyTheCandidatesAndEndsWhereTheFingerLifts)
{
    // While an enemy is being chosen, a fellow hero is invisible and an enemy fully visible.
    cast(STRIKER);
    game.waitFor("Choose an enemy");
    EXPECT_EQ(std::tuple(hero(1).graphic()->alpha(), enemy(0).graphic()->alpha()), std::tuple(0, 1));

    // Aims 50 above the graphic's origin, in global coordinates.
    const auto bodyOf = [](const Character& target) { return target.graphic()->localToGlobal({0, -50}); };
    // Neither a tap on a hero nor a finger that leaves an enemy before lifting may choose a
    // target, so no drawing starts yet.
    tapFighter(game, hero(1));
    game.drag(bodyOf(enemy(0)), {568, 60});
    EXPECT_FALSE(game.find<SkillDrawLayer>());

    // The reverse path does choose: pressed on empty ground, lifted over the second enemy.
    game.press({568, 60});
    game.moveTo(bodyOf(enemy(1)));
    game.runFor(400);
    game.screenshot("target-picking");
    game.release(bodyOf(enemy(1)));
    game.trace(gestureToDraw(game));

    EXPECT_EQ(finishedCast().defenderId, enemy(1).card().id());
    EXPECT_EQ(hero(1).graphic()->alpha(), 1);
}

struct PickingOnEachScreen : JourneyOnEachScreen {};
INSTANTIATE_TEST_SUITE_P(Screens, PickingOnEachScreen, EACH_SCREEN);

// Starts the game itself instead of using the Gestures fixture, as the screen is the test's
// parameter.
TEST_P(PickingOnEachScreen, ThePromptLeavesTheHeadsOfTheTimerBarFree)
{
    game.start("all");
    startBattle(game, battleAt("mineEasy", {fighter("rustyRain", {.speed = NEVER, .skillTurns = 0})},
                               {{fighter("towerRat", {.health = 100'000, .speed = NEVER})}}));
    game.tap(*game.get<BattleModel>().playerCharacters().at(0)->characterSkillIcon());
    game.waitFor("Choose an enemy");
    game.runFor(500);
    screenshot("target-prompt");

    const auto bar = game.find<BattleAttackTimerBar>();
    ASSERT_TRUE(bar);
    const Rect barBox = bar->boundsIn(nullptr);
    auto& layer = *game.find<BattleSkillSelectLayer>();
    for (const auto* head : {game.get<BattleModel>().playerCharacters().at(0).get(),
                             game.get<BattleModel>().currentEnemies().at(0).get()}) {
        // A head runs along the whole track as its timer runs.
        const Rect box = head->characterHeadIcon()->boundsIn(nullptr);
        // Takes its left edge and width from the bar but its height and vertical place from the
        // head, so it covers the positions the head can reach.
        const Rect track{barBox.x, box.y, barBox.width, box.height};
        // Child 0 is left out. Child 1 is the prompt, and 2 and 3 are the lines measured below.
        for (int i = 1; i < layer.numChildren(); ++i)
            EXPECT_FALSE(track.intersects(layer.getChildAt(i)->boundsIn(nullptr)))
                << i << ": " << track.y << "+" << track.height << " / " << layer.getChildAt(i)->boundsIn(nullptr).y;
    }

    // Its lines: the upper one ends 4 above the prompt, the lower one begins 7 above the prompt's foot.
    const Rect prompt = layer.getChildAt(1)->boundsIn(&layer);
    EXPECT_NEAR(layer.getChildAt(2)->boundsIn(&layer).bottom(), prompt.y - 4, 0.01);
    EXPECT_NEAR(layer.getChildAt(3)->boundsIn(&layer).y, prompt.bottom() - 7, 0.01);
}

TEST_F(Gestures, ATracedFigureLeavesATrailAndScoresFarAboveAReversedOne)
{
    cast(AREA_CASTER);
    const auto figure = gestureToDraw(game);
    // Three points are too few to end the cast: the figure can still be drawn from its beginning
    // afterwards.
    game.trace({figure[0], figure[1], figure[2]});
    game.runFor(500);
    game.press(figure.front());
    // The first point was pressed already, and the last two are held back, so the finger is still
    // down when the trail is measured. Of 30 points, for example, those at 1 to 27 would be moved
    // to.
    for (const Point point : std::span(figure).subspan(1, figure.size() - 3))
        game.moveTo(point);
    const auto trail = game.find<Polyline>(game.find<SkillDrawLayer>().get());
    EXPECT_EQ(trail->points().size(), 22U);
    game.screenshot("gesture");
    game.runFrames(5);
    // The trail loses a point per frame while the finger rests: 22 - 5 = 17.
    EXPECT_EQ(trail->points().size(), 17U);
    game.release(figure.back());
    game.runFor(500);
    game.screenshot("gesture-verdict");

    const auto traced = finishedCast();
    EXPECT_GT(traced.skillScore, 0.9);
    EXPECT_FLOAT_EQ(traced.skillScore, hero(AREA_CASTER).skillGestureScore());
    EXPECT_EQ(traced.defenderId, std::nullopt);

    // The step and the wave are themselves when turned half round, so only the others have a wrong way.
    std::string pattern;
    double reversedScore = 0;
    do {
        // A finished cast restarts the skill's timer, so it is set to 0 before the icon can be
        // tapped again.
        hero(AREA_CASTER).setSkillAttackTimeLeft(0);
        cast(AREA_CASTER);
        auto path = gestureToDraw(game);
        // Read before the trace, while the drawing layer is sure to be there. The loop relies on a
        // finished cast being able to bring another figure; a cancelled one keeps its own.
        pattern = game.find<SkillDrawLayer>()->patternId();
        std::ranges::reverse(path);
        game.trace(path);
        reversedScore = finishedCast().skillScore;
    } while (pattern == "sL" || pattern == "sWave");
    EXPECT_LT(reversedScore, 0.6) << pattern;
}

TEST_F(Gestures, ATimeOutCastsAtZero)
{
    cast(AREA_CASTER);
    // Waits for the figure but draws nothing, so the countdown decides the cast. A score of 0
    // still hurts the enemies.
    gestureToDraw(game);
    game.runFor(1350);
    EXPECT_THAT(game.texts(game.find("countdown").get()),
                testing::ElementsAre(testing::MatchesRegex("0[34]\\.[0-9]{2}")));

    EXPECT_EQ(finishedCast().skillScore, 0);
    EXPECT_LT(enemy().currentHealth(), 100'000);
}

TEST_F(Gestures, ACancelSilencesTheCountdownAndKeepsTheFigure)
{
    std::shared_ptr<SoundChannel> latestSound;
    game.platform().sound().channelStarted.add(listening,
                                               [&](SoundChannel& channel) { latestSound = shared(channel); });

    std::set<std::string> patterns;
    for (int attempt = 0; attempt < 5; ++attempt) {
        cast(AREA_CASTER);
        gestureToDraw(game);
        patterns.insert(game.find<SkillDrawLayer>()->patternId());
        game.runFor(500);
        // Emptying the variable in each round makes sure that the next round checks a sound of its
        // own and not the one left from before.
        const auto ticking = std::exchange(latestSound, nullptr);
        ASSERT_TRUE(ticking);
        EXPECT_TRUE(ticking->isPlaying());
        game.tap("cancelSkill");
        EXPECT_FALSE(ticking->isPlaying());
    }
    // Long enough for the last countdown to have run out, had the cancel not stopped it.
    game.runFor(8000);

    EXPECT_EQ(patterns.size(), 1U);
    EXPECT_THAT(audits(game, Audit::BattleSkillAttack), testing::IsEmpty());
}

TEST_F(Gestures, ACastCancelledWhileItLoadsCanBeMadeAgainAtOnce)
{
    // All four steps share one turn of the loop, so no frame passes in which the first cast could
    // finish loading.
    game.loop().turn([&] {
        service().onPlayerUsesSkill(hero(AREA_CASTER));
        game.find<SkillDrawLayer>()->removeListeners();
        service().cancelSkill();
        service().onPlayerUsesSkill(hero(AREA_CASTER));
    });

    game.trace(gestureToDraw(game));

    EXPECT_GT(finishedCast().skillScore, 0.9);
}

// Parameter n plays the steps 0 to n before the reload; the upper bound 4 of the range is not
// included.
struct ReloadDuringACast : Gestures, testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(AfterSteps, ReloadDuringACast, testing::Range(0, 4));

TEST_P(ReloadDuringACast, IsHarmless)
{
    const std::function<void()> steps[] = {
        [&] { cast(STRIKER); },
        [&] { tapFighter(game, enemy()); },
        [&] { game.press(gestureToDraw(game).front()); },
        [&] { game.trace(gestureToDraw(game)); },
    };
    for (const auto& step : std::span(steps).first(GetParam() + 1))
        step();

    game.loop().turn([&] {
        const auto reload = make<GameLoginAndLoadCommand>();
        game.injector().injectInto(*reload);
        reload->execute();
    });
    game.moveTo({300, 300});
    game.release({300, 300});
    game.runFor(10'000);

    EXPECT_FALSE(game.find<SkillDrawLayer>());
    EXPECT_THAT(audits(game, Audit::BattleSkillAttack), testing::IsEmpty());
}

} // namespace
} // namespace tarrowind
