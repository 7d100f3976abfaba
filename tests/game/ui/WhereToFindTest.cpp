/*
 * Checks which rows the list of places for a resource shows while events hold a location: one row,
 * under the id and name of the last event that holds it, or under the location's own when none
 * does. Each case signs in with new events and then builds a new list.
 */
#include "game/model/SmallWorld.h"
#include "game/model/cards/Resource.h"
#include "game/ui/controls/locations/LocationList.h"
#include "proto/Locations.h"
#include "proto/TimedLocations.h"
#include "support/GameFixture.h"

#include <gmock/gmock.h>

namespace tarrowind {
namespace {

/// The tower, which rewards dust, is held by two events, then by none.
struct WhereToFindTest : testing::Test, GameFixture {
    // Turns the first location of the small world into the tower, with a resource as its first
    // reward, and adds a text for each name key.
    void signInWithEvents(proto::List<proto::TimedLocationTO> events)
    {
        auto content = smallworld::content();
        content.langTexts = {{"en", {{"spring", "Spring Fair"}, {"autumn", "Autumn Fair"}, {"tower", "Tower"}}}};
        content.locations[0].name = "tower";
        content.locations[0].rewardsDescription[0].rewardType = proto::ChanceRewardTypeTO::TypeResource;
        content.timedLocations = std::move(events);
        signIn(content, smallworld::player());
    }

    static proto::TimedLocationTO event(std::string id, proto::List<proto::Text> locations)
    {
        // The id doubles as the key of the name, so spring is shown as Spring Fair.
        return {.id = id, .locationIds = std::move(locations), .locationName = id};
    }

    std::vector<std::pair<std::string, std::string>> rows()
    {
        const auto list = make<LocationList>();
        list->setDataProviderAsResource({.resourceId = "dust"});
        std::vector<std::pair<std::string, std::string>> found;
        for (const auto& entry : list->items())
            found.emplace_back(entry.id, entry.name);
        return found;
    }
};

TEST_F(WhereToFindTest, APlaceHeldBySeveralEventsIsNamedByTheLastOfThem)
{
    using Rows = std::vector<std::pair<std::string, std::string>>;
    signInWithEvents({event("spring", {"tower"}), event("autumn", {"marsh", "tower"})});
    EXPECT_EQ(rows(), (Rows{{"autumn", "Autumn Fair"}}));

    // With the order turned round spring wins, so the position in the list decides and not the
    // name.
    signInWithEvents({event("autumn", {"tower"}), event("spring", {"tower"})});
    EXPECT_EQ(rows(), (Rows{{"spring", "Spring Fair"}}));

    signInWithEvents({event("spring", {"marsh"})});
    EXPECT_EQ(rows(), (Rows{{"tower", "Tower"}}));
}

} // namespace
} // namespace tarrowind
