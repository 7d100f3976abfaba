/*
 * Checks which race icons are lit for a set of locations. The result has one entry per race of the
 * given order, paired with whether an unlocked location brings that race. Locking is decided by a
 * predicate handed in, so no game state is needed.
 */
#include "game/features/draws/AvailableRaces.h"
#include "proto/Locations.h"

#include <gtest/gtest.h>

#include <set>

namespace tarrowind {

namespace {

// The race is optional: nullopt stands for a location that unlocks none.
proto::LocationTO location(std::string id, std::optional<std::string> race)
{
    proto::LocationTO to;
    to.id = std::move(id);
    to.raceUnlock = std::move(race);
    return to;
}

TEST(AvailableRaces, ARaceIsLitOnlyByAnUnlockedLocationThatBringsItAndKeepsTheContentsOrder)
{
    const std::vector<proto::Text> order{"human", "monster", "flumi", "strix"};
    const auto first = location("first", "human");
    const auto second = location("second", "human");
    // This one is passed in the first case but is missing from its unlocked ids, so flumi must
    // stay dark although a location for it exists.
    const auto locked = location("locked", "flumi");
    const auto bare = location("bare", std::nullopt);
    const auto stranger = location("stranger", "dragon");
    const auto monsters = location("monsters", "monster");

    // The locations are pointers to the locals above, which therefore have to outlive the table.
    // The expected pairs are a vector, so their order is checked too.
    const struct {
        std::vector<const proto::LocationTO*> locations;
        std::set<std::string> unlocked;
        std::vector<std::pair<std::string, bool>> expected;
    } cases[] = {
        {{&first, &locked}, {"first"}, {{"human", true}, {"monster", false}, {"flumi", false}, {"strix", false}}},
        // Two locations of one race light it once; a location without a race changes nothing.
        {{&first, &second, &bare},
         {"first", "second", "bare"},
         {{"human", true}, {"monster", false}, {"flumi", false}, {"strix", false}}},
        // A race outside the content's order gets no icon.
        {{&stranger, &monsters},
         {"stranger", "monsters"},
         {{"human", false}, {"monster", true}, {"flumi", false}, {"strix", false}}},
        {{}, {}, {{"human", false}, {"monster", false}, {"flumi", false}, {"strix", false}}},
    };
    for (const auto& [locations, unlocked, expected] : cases) {
        // A location counts as locked unless the case names its id.
        const auto isLocked = [&](const proto::LocationTO& to) { return !unlocked.contains(to.id); };
        EXPECT_EQ(AvailableRaces::findAvailable(order, locations, isLocked), expected);
    }
}

} // namespace

} // namespace tarrowind
