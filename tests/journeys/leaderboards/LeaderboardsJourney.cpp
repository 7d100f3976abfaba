#include "game/features/leaderboards/LeaderBoardMenu.h"
#include "game/features/leaderboards/list/LeaderBoardList.h"
#include "support/driver/Journey.h"

namespace tarrowind {

namespace {

struct Leaderboards : Journey {
    void open()
    {
        game.tap("button_leaderboard");
        game.waitFor<LeaderBoardMenu>();
        game.waitFor("leaderBoardTabs");
        game.runFor(1000);
    }
};

using LeaderboardScreens = JourneyOnEachScreen;

TEST_P(LeaderboardScreens, AreComplete)
{
    game.start("mid");
    game.tap("button_leaderboard");
    game.waitFor<LeaderBoardMenu>();
    game.waitFor("leaderBoardTabs");
    game.runFor(1000);
    screenshot("leaderboards-info");
    for (const std::string tab : {"This month", "This week", "Last month", "Last week"}) {
        game.tap(tab);
        game.runFor(1000);
        screenshot("leaderboards-" + tab);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, LeaderboardScreens, EACH_SCREEN);

} // namespace

} // namespace tarrowind
