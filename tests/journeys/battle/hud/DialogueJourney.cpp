/*
 * Plays dialogues as a player meets them: through a running battle, and over the menu with content
 * made up for one test. Most checks follow one path: the service picks a dialogue for a trigger,
 * the panel types its lines, taps complete or advance them, and the end leaves a cookie on the
 * player. That cookie is the state shared between runs, since it stops a dialogue from starting
 * again. Timings are in milliseconds of game time, so a tap means something else before a line is
 * typed out than after.
 */
#include "game/dialogue/DialogTextBox.h"
#include "game/dialogue/DialoguePanel.h"
#include "game/dialogue/DialogueService.h"
#include "game/dialogue/DialogueSpeaker.h"
#include "game/dialogue/DialogueView.h"
#include "game/events/DialogueEvent.h"
#include "game/model/content/Localization.h"
#include "game/model/player/GamePlayer.h"
#include "game/ui/audio/AudioHelper.h"
#include "game/ui/controls/CustomImageLoader.h"
#include "journeys/battle/hud/HudFixture.h"
#include "support/driver/BattleRoadSteps.h"

namespace tarrowind {

using Trigger = proto::DialogTiggerTypeTO;

TEST_F(Journey, ADialogueTypesOutHaltsTheBattleAndNeverPlaysAgain)
{
    game.start("new");
    askToEnter(game, "theOldTower");
    game.waitForScene("BATTLE");
    const auto panel = game.waitFor<DialoguePanel>();
    auto& service = game.get<BattleService>();
    const auto& enemy = *service.model().currentEnemies().front();
    const std::string first = Localization::getDialogueText("towerArrival1");
    // Has to stay a reference to the box's own string, because the checks below compare it again
    // after later taps.
    const auto& text = panel->textBox().text();

    // Half a second is enough for some characters but not for the line, so the text must be a true
    // prefix of it.
    game.runFor(500);
    EXPECT_TRUE(!text.empty() && text.size() < first.size() && first.starts_with(text)) << text;
    // A tap beside the panel must not complete the line. The first tap on the panel does, without
    // moving on to the second line.
    game.tapAt({500, 200});
    EXPECT_NE(text, first);
    game.tap(*panel);
    EXPECT_EQ(text, first);

    game.tap(*panel);
    // Far longer than the line needs, so that a battle clock still at 0 proves the halt. The enemy
    // stays invisible and the sound lowered for as long as the dialogue is open.
    game.runFor(20'000);
    game.screenshot("dialogue");
    EXPECT_EQ(text, Localization::getDialogueText("towerArrival2"));
    EXPECT_TRUE(game.shows("Rusty Rain", panel.get()));
    EXPECT_EQ(service.battleTime(), 0);
    EXPECT_EQ(enemy.graphic()->alpha(), 0);
    EXPECT_EQ(AudioHelper::masterVolume(), 0.4);

    game.tap(*panel);
    game.runFor(500);
    EXPECT_EQ(service.getState(), BattleService::BATTLE);
    EXPECT_EQ(enemy.graphic()->alpha(), 1);
    EXPECT_EQ(AudioHelper::masterVolume(), 1);
    EXPECT_FALSE(game.find<DialogueView>());

    game.expectInSyncWithServer();
    game.restart("BATTLE");
    // A dialogue played again would wait for a tap, and the battle would not reach this state in
    // time.
    waitForBattleState(game, BattleService::BATTLE, 5000);
}

struct Dialogues : HudFixture {
    // Replaces the whole list of dialogues, so those of an earlier call can no longer be found.
    void give(proto::List<proto::DialogsTO> dialogs)
    {
        content.dialogs = std::move(dialogs);
        installContent();
    }

    /// Starts a dialogue of these lines over the menu.
    void play(proto::List<proto::DialogTO> lines)
    {
        // Numbers the ids talk1, talk2 and so on. A repeated id would be refused once its dialogue
        // has been seen.
        const std::string id = "talk" + std::to_string(++played);
        give({{.dialogId = id,
               .dialogTrigger = Trigger::LocationUnlock,
               .locationId = "here",
               .dialogs = std::move(lines)}});
        // A failed ASSERT leaves only this helper, and the calling test runs on.
        ASSERT_TRUE(dialogues().checkForDialogue({Trigger::LocationUnlock, "here"}));
    }

    DialogueService& dialogues() { return game.get<DialogueService>(); }
    // The cookie's presence counts, not its value: an empty one also means seen.
    bool isSeen(const std::string& id) { return game.player().playerTokens().getCookie("DIALOGUE_" + id).has_value(); }

    int played = 0;
};

TEST_F(Dialogues, AreChosenByTriggerLocationAndLayer)
{
    // The "its" fields describe the dialogue in the content, the "asked" fields the request that
    // the battle would make.
    struct Case {
        Trigger trigger;
        std::optional<int> itsLayer;
        int askedLayer;
        bool plays;
        std::string itsLocation = "here";
        std::string askedLocation = "here";
    };
    const auto check = [&](const std::vector<Case>& cases) {
        for (const auto& c : cases) {
            // The id can be the same for each case because starting a dialogue does not mark it as
            // seen, only ending it does.
            give({{.dialogId = "talk",
                   .dialogTrigger = c.trigger,
                   .locationId = c.itsLocation,
                   .dialogTriggerLayer = c.itsLayer}});
            // The parsed battle decides isLastLayer: in phase 0 it is false with two layers (0
            // against 1) and true with one (0 against 0). A failure prints the index of its case.
            EXPECT_EQ(dialogues().checkForDialogue({
                          .triggerType = c.trigger,
                          .locationId = c.askedLocation,
                          .layerNumber = c.askedLayer,
                          .isLastLayer = model().currentPhaseNum() == model().numLayers() - 1,
                      }),
                      c.plays)
                << &c - cases.data();
        }
    };

    auto battle = battleAt("ghastlands1", {idle("rustyRain")}, {{idle("towerRat")}, {idle("towerRat")}});
    ASSERT_TRUE(model().parseTO(battle));
    // Without a layer of its own, an EnterLayer dialogue plays on layer 0 only, while EndLayer and
    // Defeated wait for the last layer. An empty location matches nothing, not even an empty
    // request, and LocationUnlock ignores the layer.
    check({{Trigger::EnterLayer, {}, 0, true},
           {Trigger::EnterLayer, {}, 2, false},
           {Trigger::EnterLayer, 2, 2, true},
           {Trigger::EnterLayer, 2, 0, false},
           {Trigger::EnterLayer, {}, 0, false, "there"},
           {Trigger::EnterLayer, {}, 0, false, "", ""},
           {Trigger::EndLayer, 0, 0, true},
           {Trigger::EndLayer, {}, 1, false},
           {Trigger::Defeated, {}, 0, false},
           {Trigger::LocationUnlock, 3, 0, true}});

    // On the battle's last layer.
    model().onBattleUnload();
    ASSERT_TRUE(model().parseTO(battleAt("mineEasy", {idle("rustyRain")}, {{idle("towerRat")}})));
    // The dialogues without a layer that were refused above now play, but a layer that is set must
    // still match.
    check({{Trigger::EndLayer, {}, 0, true}, {Trigger::Defeated, {}, 0, true}, {Trigger::Defeated, 2, 0, false}});
}

TEST_F(Dialogues, ASeenFirstMatchEndsTheSearch)
{
    give({{.dialogId = "first", .dialogTrigger = Trigger::LocationUnlock, .locationId = "here"},
          {.dialogId = "second", .dialogTrigger = Trigger::LocationUnlock, .locationId = "here"}});
    game.player().setCookie("DIALOGUE_first", "");

    // The search stops at the first match even though that one is seen, so "second" is not
    // reached.
    EXPECT_FALSE(dialogues().checkForDialogue({Trigger::LocationUnlock, "here"}));
}

TEST_F(Dialogues, HoldUpTheChangeOfLayersAndThenLetTheFightGoOn)
{
    const auto onLayer = [](const std::string& id, Trigger trigger, int layer) {
        return proto::DialogsTO{id, trigger, "ghastlands1", layer, true, {{.textId = "towerTop1"}}};
    };
    give({onLayer("cleared", Trigger::EndLayer, 0), onLayer("arrived", Trigger::EnterLayer, 1)});
    startBattle(game, battleAt("ghastlands1", {idle("rustyRain")}, {{idle("towerRat")}, {idle("cryptBat")}}));
    // Nobody attacks here, so the first layer is cleared by hand.
    enemy().setCurrentHealth(0);

    // The first pass must still find phase 0, which shows that the next layer waits for the
    // "cleared" dialogue to be closed.
    for (const int layer : {0, 1}) {
        waitForBattleState(game, BattleService::DIALOGUE);
        game.runFor(20'000);
        EXPECT_EQ(service().getState(), BattleService::DIALOGUE);
        EXPECT_EQ(model().currentPhaseNum(), layer);
        game.tap(*game.find<DialoguePanel>());
        // Without this wait the second pass could take the closing dialogue for the next one.
        game.waitUntilGone<DialoguePanel>();
    }

    waitForBattleState(game, BattleService::BATTLE, 1000);
    EXPECT_TRUE(isSeen("cleared") && isSeen("arrived"));
    EXPECT_EQ(enemy().graphic()->alpha(), 1);
}

TEST_F(Dialogues, ShowOneSpeakerAtATimeInTheOrderOfTheirLines)
{
    using Side = proto::ActorDialogPositionTO;
    // Given out of order to show that they play by number as 1, 2, 10, 11. Sorted as text, 10
    // would come before 2.
    play(
        {{.sequenceIndex = 10,
          .actorName = "rustyRain",
          .position = Side::Left,
          .textId = "towerTop2",
          .showName = true},
         {.sequenceIndex = 1, .actorName = "lantern", .position = Side::Right, .textId = "towerTop1"},
         {.sequenceIndex = 2, .actorName = "lantern", .position = Side::Right, .textId = "towerTop3", .showName = true},
         {.sequenceIndex = 11, .textId = "towerArrival1"}});
    const auto panel = game.waitFor<DialoguePanel>();
    const auto portraits = [&] { return game.findAll<CustomImageLoader>(panel->parent()); };
    const auto next = [&] {
        game.tap(*panel);
        game.runFor(10'000);
    };

    game.runFor(10'000);
    // Stands in for the name while showName is not set.
    EXPECT_TRUE(game.find("?????"));
    const auto lantern = portraits();
    ASSERT_EQ(lantern.size(), 1u);
    EXPECT_EQ(lantern[0]->boundsIn(nullptr).right(), panel->width());

    next();
    game.screenshot("dialogue-right");
    EXPECT_TRUE(game.find("Lantern", panel.get()));
    // Compares pointers: a speaker who goes on talking keeps the same portrait object.
    EXPECT_EQ(portraits(), lantern);

    next();
    ASSERT_EQ(portraits().size(), 1u);
    EXPECT_EQ(portraits()[0]->boundsIn(nullptr).x, 0);

    next();
    EXPECT_TRUE(portraits().empty());
    // A line without an actor shows its own text and no name.
    EXPECT_EQ(game.texts(panel.get()).size(), 1u);
    EXPECT_FALSE(isSeen("talk1"));
    next();
    EXPECT_TRUE(isSeen("talk1"));
}

TEST_F(Dialogues, TypingPausesAtPunctuationAndNeverSplitsACharacter)
{
    const auto box = make<DialogTextBox>();

    box->type("Æh, you.");
    // The first character appears at once, with both of its UTF-8 bytes.
    EXPECT_EQ(box->text(), "Æ");
    game.runFor(770);
    EXPECT_EQ(box->text(), "Æh, you.");
    // The text is complete but the pause after the full stop still counts as typing.
    EXPECT_TRUE(box->isTyping());
    game.runFor(100);
    EXPECT_FALSE(box->isTyping());
}

// A word must not start at the end of one row and jump to the next as it grows.
TEST_F(Dialogues, ACharacterIsTypedWhereTheWholeLineSetsIt)
{
    const auto box = make<DialogTextBox>();
    box->setWidth(300);
    const std::string line = "The rats that came down from the ghastlands took it north, past the old well.";
    box->type(line);
    // The line that each character was on when it came.
    std::map<std::size_t, double> tops;
    while (box->isTyping()) {
        box->validate();
        const TextLayout& layout = box->textRenderer().layout();
        // The first height seen for an index is kept, so a character that moved later fails the
        // comparison. Indices count bytes, which equal characters in this plain ASCII line.
        for (std::size_t at = 0; at < box->text().size(); ++at)
            tops.try_emplace(at, layout.caretBounds(at).y);
        game.runFor(50);
    }
    box->validate();
    ASSERT_EQ(box->text(), line);
    const TextLayout& whole = box->textRenderer().layout();
    // With no row breaks the comparison would prove nothing.
    ASSERT_GT(whole.numLines(), 2);
    for (const auto& [at, top] : tops)
        EXPECT_EQ(top, whole.caretBounds(at).y) << line.substr(0, at);
}

TEST_F(Dialogues, ALongLineScrollsAndDraggingItDoesNotGoOn)
{
    play({{.textId = "towerTop1"}, {.sequenceIndex = 1, .textId = "towerTop2"}});
    const auto panel = game.waitFor<DialoguePanel>();
    auto& box = panel->textBox();
    game.runFor(500);
    std::string speech;
    while (speech.size() < 400)
        speech += "and so on ";
    box.type(speech);
    game.runFor(25'000);
    // The box has scrolled up until its end rests at 640, keeping the newest row in view.
    EXPECT_NEAR(box.boundsIn(nullptr).bottom(), 640, 1);

    // Had the drag counted as a tap, the text would now be that of towerTop2. Instead the box
    // follows the finger down.
    game.drag({560, 500}, {560, 600});

    EXPECT_EQ(box.text(), speech);
    EXPECT_GT(box.boundsIn(nullptr).bottom(), 680);
}

TEST_F(Dialogues, EndWhenEmptyOrSkippedButAreNotSeenWhenRemoved)
{
    int finished = 0;
    on(DialogueEvent::FINISHED_DIALOGUE, [&] { ++finished; });
    const DialogueEvent skip(DialogueEvent::SKIP_DIALOG);

    // A dialogue without lines ends by itself and still counts as seen.
    play({});
    game.runFor(350);
    EXPECT_TRUE(isSeen("talk1"));

    // Each starts while the one before is fading out.
    play({{.textId = "towerTop1"}});
    game.dispatch(skip);
    // The second skip finds the dialogue already ending and must not finish it twice, or the count
    // below would be 3.
    game.dispatch(skip);
    EXPECT_TRUE(isSeen("talk2"));

    play({{.textId = "towerTop1"}});
    game.runFor(2000);
    EXPECT_TRUE(game.shows("Easy, the rats"));
    // Removal takes the view away at once and restores the sound, but neither marks the dialogue
    // as seen nor reports it as finished.
    game.dispatch(DialogueEvent(DialogueEvent::REMOVE_DIALOGUE));
    EXPECT_FALSE(game.find<DialogueView>());
    EXPECT_EQ(AudioHelper::masterVolume(), 1);
    EXPECT_FALSE(isSeen("talk3"));
    EXPECT_EQ(finished, 2);
}

TEST_F(Dialogues, GoOnAtAClickWhosePressAndReleaseComeInOneFrame)
{
    play({{.sequenceIndex = 1, .textId = "towerTop1"}, {.sequenceIndex = 2, .textId = "towerTop2"}});
    const auto panel = game.waitFor<DialoguePanel>();
    // Lets the line finish, so that the click moves on instead of completing it.
    game.runFor(10'000);
    ASSERT_EQ(panel->textBox().text(), Localization::getDialogueText("towerTop1"));

    game.quickTapAt(panel->boundsIn(nullptr).center());
    game.runFor(10'000);
    EXPECT_EQ(panel->textBox().text(), Localization::getDialogueText("towerTop2"));
}

} // namespace tarrowind
