/*
 * Checks how leaderboard data becomes slots of rows, and which past month and week are asked for
 * at a given server time. A board is built from place counts and a number of players, then read
 * back as short strings, so a whole deal can be compared at once. The period tests give the time
 * as UTC milliseconds, which keeps them free of the machine's clock and time zone.
 */
#include "game/features/leaderboards/LeaderBoardData.h"
#include "game/features/leaderboards/LeaderBoardRequests.h"

#include <gmock/gmock.h>

#include <chrono>

namespace tarrowind {
namespace {

using Period = OldLeaderBoardRequestRPCCommand::Period;

proto::LeaderboardDataTO boardOf(std::vector<int> places, int players)
{
    proto::LeaderboardDataTO board;
    for (const int count : places)
        board.slots.push_back({.places = count});
    // Players are numbered from 1, and their second value falls from 99 as the third rises, so
    // they are already in ranking order.
    for (int number = 1; number <= players; ++number)
        board.players.push_back(
            {"player" + std::to_string(number), 100 - number, number, "id" + std::to_string(number)});
    return board;
}

/// Each slot's rows as "position:slot".
std::vector<std::vector<std::string>> rowsOf(const LeaderBoardPeriodData& period)
{
    // A slot without rows still adds an empty list, so the outer index stays the slot's index.
    std::vector<std::vector<std::string>> slots;
    for (const auto& slot : period.slots()) {
        auto& rows = slots.emplace_back();
        for (const auto& row : slot.children())
            rows.push_back(std::to_string(row.position()) + ":" + std::to_string(row.slotIndex()));
    }
    return slots;
}

TEST(LeaderBoardPeriod, PlayersAreDealtIntoTheSlotsInOrderAndTheRestAreDropped)
{
    using Rows = std::vector<std::vector<std::string>>;
    // The places 1, 2 and 3 would hold six; with five players the last slot is left one short.
    const LeaderBoardPeriodData five(boardOf({1, 2, 3}, 5), LeaderBoardPeriodData::PERIOD_WEEKLY);
    EXPECT_EQ(rowsOf(five), (Rows{{"1:0"}, {"2:1", "3:1"}, {"4:2", "5:2"}}));
    EXPECT_EQ(five.slots()[1].children()[0].name(), "player2");

    // The slot with no places stays in the list, so the next rows carry slot index 2, not 1. Of
    // seven players, four find no place.
    const LeaderBoardPeriodData seven(boardOf({1, 0, 2}, 7), LeaderBoardPeriodData::PERIOD_MONTHLY);
    EXPECT_EQ(rowsOf(seven), (Rows{{"1:0"}, {}, {"2:2", "3:2"}}));
    EXPECT_TRUE(seven.hasPlayers());

    const LeaderBoardPeriodData empty(boardOf({1, 2}, 0), LeaderBoardPeriodData::PERIOD_COMPLETED);
    EXPECT_EQ(rowsOf(empty), (Rows{{}, {}}));
    EXPECT_FALSE(empty.hasPlayers());
}

TEST(LeaderBoardPeriod, TheOwnPlaceCountsFromOneAndIsMinusOneWhenAbsent)
{
    auto board = boardOf({1}, 1);
    EXPECT_EQ(LeaderBoardPeriodData(board, 1).playerPosition(), -1);
    EXPECT_EQ(LeaderBoardPeriodData(board, 1).playerHonourPoints(), -1);
    // The server counts places from 0, so 0 is a real place and must not be taken for an absent
    // one; it is shown as 1.
    board.playerPosition = 0;
    board.playerHonourPoints = 12;
    EXPECT_EQ(LeaderBoardPeriodData(board, 1).playerPosition(), 1);
    EXPECT_EQ(LeaderBoardPeriodData(board, 1).playerHonourPoints(), 12);
}

double utc(int year, unsigned month, unsigned day, int hour = 0, int minute = 0)
{
    using namespace std::chrono;
    const sys_days date = std::chrono::year(year) / std::chrono::month(month) / std::chrono::day(day);
    return static_cast<double>(
        duration_cast<milliseconds>((date + hours(hour) + minutes(minute)).time_since_epoch()).count());
}

TEST(LeaderBoardRequests, ThePastMonthAndWeekAreThoseBeforeTheServersUtcDate)
{
    struct Case {
        double time;
        Period month;
        Period week;
    };
    // One minute divides the second and third cases: on Sunday, 31 March at 23:59 the past month
    // is still February and the past week 12; on Monday, 1 April they become March and week 13.
    const Case cases[] = {
        {utc(2024, 1, 15, 8), {2023, 12}, {2024, 2}},
        {utc(2024, 3, 31, 23, 59), {2024, 2}, {2024, 12}},
        {utc(2024, 4, 1), {2024, 3}, {2024, 13}},
        // The week before a Wednesday; before the year's first Monday, the week of the last December.
        {utc(2024, 1, 10), {2023, 12}, {2024, 1}},
        {utc(2023, 1, 8), {2022, 12}, {2023, 52}},
        {utc(2023, 1, 9, 0, 30), {2022, 12}, {2023, 1}},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(OldLeaderBoardRequestRPCCommand::lastMonthAt(each.time), each.month) << each.time;
        EXPECT_EQ(OldLeaderBoardRequestRPCCommand::lastWeekAt(each.time), each.week) << each.time;
    }
}

} // namespace
} // namespace tarrowind
