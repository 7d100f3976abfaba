#include "Walks.h"
#include "game/model/SmallWorld.h"
#include "game/model/cards/Resource.h"
#include "game/ui/controls/locations/LocationList.h"
#include "proto/Locations.h"
#include "proto/TimedLocations.h"
#include "support/GameFixture.h"

#include <fmt/format.h>

#include <algorithm>

namespace tarrowind {
namespace {

// A sixteenth of the content's bounds on its locations and events, and an event's own bound on its places.
constexpr std::size_t SMALLER_PLACES = 1000 / GROWTH;
constexpr std::size_t SMALLER_EVENTS = 500 / GROWTH;
constexpr std::size_t PLACES_OF_AN_EVENT = 200;

/// As many places as events, half of them rewarding the same resource, each held by an event that holds as many places
/// as an event may. The events that hold those that reward it come first, as a list walked from the last event for
/// each place meets them last.
proto::GameContentTO placesAndEvents(std::size_t places, std::size_t events)
{
    auto content = smallworld::content();
    content.locations[0].rewardsDescription[0].rewardType = proto::ChanceRewardTypeTO::TypeResource;
    const proto::LocationTO tower = content.locations[0];
    content.locations.clear();
    for (std::size_t index = 0; index < places; ++index) {
        auto place = tower;
        place.id = fmt::format("place{}", index);
        if (index >= places / 2)
            place.rewardsDescription.clear();
        content.locations.push_back(std::move(place));
    }
    const std::size_t rewarding = places / 2;
    const std::size_t eventsOfRewarding = (rewarding + PLACES_OF_AN_EVENT - 1) / PLACES_OF_AN_EVENT;
    for (std::size_t event = 0; event < events; ++event) {
        proto::TimedLocationTO timed{.id = fmt::format("event{}", event)};
        timed.locationName = timed.id;
        content.langTexts[0].texts.push_back({timed.id, timed.id});
        for (std::size_t place = 0; place < PLACES_OF_AN_EVENT; ++place) {
            const std::size_t index = event * PLACES_OF_AN_EVENT + place;
            timed.locationIds.push_back(
                content
                    .locations[event < eventsOfRewarding ? index % rewarding : rewarding + index % (places - rewarding)]
                    .id);
        }
        content.timedLocations.push_back(std::move(timed));
    }
    return content;
}

} // namespace

void whereToFind(benchmark::State& state)
{
    reportWalk(state, [](int factor) {
        GameFixture game;
        game.signIn(placesAndEvents(SMALLER_PLACES * factor, SMALLER_EVENTS * factor), smallworld::player());
        const auto list = make<LocationList>();
        const double ms = threadMs(5, [&] { list->setDataProviderAsResource({.resourceId = "dust"}); });
        // Every place is held by an event, which names it.
        if (list->items().empty() || std::ranges::any_of(list->items(), [](const auto& entry) {
                return entry.locType != EnchantMonsterLocation::TIMED;
            }))
            throw std::runtime_error("The list names a place that an event holds");
        return ms;
    });
}

} // namespace tarrowind
