/*
 * Checks the built-in tutorial table in two forms: the raw entries from TutorialModel, wrapped one
 * by one in TutorialInfo, and the tutorials that GameContent holds once content has been
 * installed. The first test needs no game at all. The other two set up a GameFixture and install
 * the small world's content before they look a tutorial up by id, and the last installs twice to
 * compare the two results.
 */
#include "game/model/SmallWorld.h"
#include "game/model/content/GameContent.h"
#include "game/model/tutorial/TutorialModel.h"
#include "support/GameFixture.h"

#include <gmock/gmock.h>

#include <set>

namespace tarrowind {

namespace {

// Reduces a tutorial to its step ids in step order, so that order and content can be compared in
// one expectation, also between two separately built tutorials.
std::vector<std::string> stepIds(const TutorialInfo& tutorial)
{
    std::vector<std::string> ids;
    for (const auto& step : tutorial.steps())
        ids.push_back(step.id);
    return ids;
}

} // namespace

TEST(TutorialTable, ElevenTutorialsOfThirtyThreeUniqueStepsThatCanAllBeSkipped)
{
    std::set<std::string> ids;
    std::size_t steps = 0;
    for (const auto& entry : TutorialModel::tutorials()) {
        // The entry is wrapped directly, without installed content, so these checks depend on the
        // table alone.
        const TutorialInfo tutorial(entry);
        EXPECT_TRUE(tutorial.canSkip());
        EXPECT_FALSE(tutorial.lastLocationId());
        for (const auto& step : tutorial.steps()) {
            EXPECT_TRUE(step.canSkip());
            // Each step names at most one popup, and ends by itself or by its screen's hand.
            EXPECT_FALSE(step.tutorialPopUp && step.tutorialPopUpObject) << step.id;
            ids.insert(step.id);
            ++steps;
        }
    }
    EXPECT_EQ(TutorialModel::tutorials().size(), 11u);
    EXPECT_EQ(steps, 33u);
    // The set drops repeated ids while the counter does not, so the two sizes agree only if no id
    // occurs twice, even in different tutorials.
    EXPECT_EQ(ids.size(), steps);
}

TEST(TutorialTable, TheStepsKeepTheTablesOrderAndOnlyTheSkillStepPauses)
{
    const GameFixture game;
    auto& content = GameContent::instance();
    content.updateContent(smallworld::content());

    const auto* lantern = content.getTutorialContent("addLantern");
    ASSERT_TRUE(lantern);
    EXPECT_THAT(stepIds(*lantern),
                testing::ElementsAre("newCharacterCard", "editGoToTeam", "editGoToSwapTeamMembers",
                                     "editTeamSelectEmptySlot", "editTeamSelectLantern", "editTeamShowCharacterDetails",
                                     "editTeamAddLantern", "editTeamAddLanternEnd"));
    EXPECT_EQ(lantern->steps().back().dialogData->actor(), "lantern");
    // Index 5 is editTeamShowCharacterDetails in the list above, the one step that the loop below
    // exempts from having no label alignment.
    const auto& details = lantern->steps()[5];
    ASSERT_TRUE(details.touchAnywhereLabelScreenAlignment);
    EXPECT_EQ(details.touchAnywhereLabelScreenAlignment->hPosition(), "left");
    EXPECT_EQ(details.touchAnywhereLabelScreenAlignment->vPosition(), "");

    int pausing = 0;
    int notModal = 0;
    for (const auto& entry : TutorialModel::tutorials()) {
        const TutorialInfo tutorial(entry);
        for (const auto& step : tutorial.steps()) {
            // Each flag adds 0 or 1, so the sums count steps over the whole table. A sum of 1 for
            // both, with the two checks on skillAttack, proves that one and the same step pauses
            // and is not modal.
            pausing += step.pause;
            notModal += !step.tutorialPopModal;
            if (step.id != "editTeamShowCharacterDetails") {
                EXPECT_FALSE(step.touchAnywhereLabelScreenAlignment) << step.id;
            }
        }
    }
    EXPECT_EQ(pausing, 1);
    EXPECT_EQ(notModal, 1);
    const auto& skill = content.getTutorialContent("skillAttack")->steps().at(0);
    EXPECT_TRUE(skill.pause);
    EXPECT_FALSE(skill.tutorialPopModal);
}

TEST(TutorialTable, EachInstallBuildsTheTutorialsAnewAndStepIdsAreNoKeys)
{
    const GameFixture game;
    auto& content = GameContent::instance();
    content.updateContent(smallworld::content());
    // Held, as the edition that it lies in goes once nothing holds it.
    const auto first = content.hold(content.getTutorialContent("firstBattle"));
    // Content that changed: the same again installs nothing.
    auto next = smallworld::content();
    next.version += 1;
    content.updateContent(next);
    const auto* second = content.getTutorialContent("firstBattle");

    ASSERT_TRUE(first && second);
    // Comparing addresses means something only because the first tutorial is still held: had it
    // been freed, the second could have been given the same address.
    EXPECT_NE(first.get(), second);
    EXPECT_EQ(stepIds(*first), stepIds(*second));
    EXPECT_FALSE(content.getTutorialContent("firstBattleResume"));
    EXPECT_FALSE(content.getTutorialContent("reachOldTower"));
}

} // namespace tarrowind
