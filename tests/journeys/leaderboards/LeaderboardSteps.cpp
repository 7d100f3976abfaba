/*
 * Leads one player through the leaderboards, from opening the menu to the wins of a week and a
 * month, and calls the given look at each stop with a name for it. The stops build on one another:
 * the honour added and the time skipped on the way decide what the later ones show, so moving a
 * block changes those after it. A popup or menu is closed and waited out before the next tap goes
 * to what lies beneath.
 */
#include "journeys/leaderboards/LeaderboardSteps.h"

#include "game/features/leaderboards/LeaderBoardMenu.h"
#include "game/features/leaderboards/list/LeaderBoardList.h"
#include "game/features/leaderboards/popups/LeaderBoardPlayerDetailsPopUp.h"
#include "game/features/leaderboards/popups/LeaderBoardRewardPopUp.h"
#include "game/features/leaderboards/popups/LeaderBoardWinResultPopup.h"
#include "game/features/leaderboards/prizes/LeaderBoardPrizeContainer.h"

#include <gtest/gtest.h>

namespace tarrowind {

void visitEveryBoard(Driver& game, const std::function<void(const std::string& what)>& look)
{
    // In milliseconds, 86'400'000 for a day.
    constexpr double DAY = 24 * 3'600'000.0;
    game.start("mid");
    game.server().addHonour(300);
    game.tap("button_leaderboard");
    game.waitFor<LeaderBoardMenu>();
    game.waitFor("leaderBoardTabs");
    game.runFor(1000);
    look("info");
    for (const std::string tab : {"This month", "This week", "Last month", "Last week"}) {
        game.tap(tab);
        game.runFor(1000);
        look(tab);
    }

    game.tap("This month");
    game.runFor(1000);
    const auto list = game.find<LeaderBoardList>();
    list->setVerticalScrollPosition(1800);
    game.runFor(1000);
    look("scrolled");
    // Taken after the scroll has settled, since the renderers are those of the rows now in view;
    // at(1) throws if there are fewer than two.
    game.tap(*list->renderers<LeaderBoardBaseItemRenderer>().at(1));
    const auto details = game.waitFor<LeaderBoardPlayerDetailsPopUp>();
    // The popup opens before the player's data has come, and a look before that would show it
    // without the teams.
    game.waitUntil("the player's teams", [&] { return details->player() != nullptr; });
    game.runFor(1500);
    look("details");
    game.tap("closeButton");
    game.waitUntilGone<LeaderBoardPlayerDetailsPopUp>();

    // Back at the top, where the first tile is wanted for the tap.
    list->setVerticalScrollPosition(0);
    game.runFor(1000);
    game.tap(*game.find<LeaderBoardPrizeContainer>()->tiles()[0]->getChildByName("prizeTile"));
    game.waitFor<LeaderBoardRewardPopUp>();
    game.runFor(1500);
    look("prize");
    game.tap("closeButton");
    game.waitUntilGone<LeaderBoardRewardPopUp>();
    game.tap("close");
    game.waitUntilGone<LeaderBoardMenu>();

    // Comes on top of the 300 from before and lifts the player to the title expected below.
    game.server().addHonour(100'000);
    game.tap("button_leaderboard");
    game.waitFor("leaderBoardTabs");
    game.runFor(1000);
    EXPECT_TRUE(game.shows("Legend #1"));
    look("legend");
    game.tap("close");
    game.waitUntilGone<LeaderBoardMenu>();

    // Far enough to end both the week and the month, so two wins are due at the next opening.
    game.skipTime(19 * DAY);
    game.tap("button_leaderboard");
    const auto win = game.waitFor<LeaderBoardWinResultPopup>();
    game.runFor(700);
    look("chest");
    game.waitUntil("the claim button", [&] { return win->getChildByName("claimButton")->touchable(); });
    look("win");
    game.tap(*win->getChildByName("claimButton"));
    // True as well while no popup is up between the two; the wait on the next line then holds out
    // for the second. Keeping `win` alive means its address cannot be taken by the new popup.
    game.waitUntil("the next win", [&] { return game.find<LeaderBoardWinResultPopup>() != win; });
    const auto month = game.waitFor<LeaderBoardWinResultPopup>();
    game.waitUntil("the claim button", [&] { return month->getChildByName("claimButton")->touchable(); });
    look("win-month");
}

} // namespace tarrowind
