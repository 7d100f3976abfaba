/*
 * Turns a card, a resource or a tarot card into a list of the places that offer it. A card brings
 * its own location ids; for the other two the normal locations are searched for a matching reward.
 * Either way show() finds the events that hold those places, has entryOf() make the entries, and
 * hands them to the list sorted by name, each name once.
 */
#include "game/ui/controls/locations/LocationList.h"

#include "game/model/cards/TarotCard.h"
#include "game/model/content/GameContent.h"
#include "game/model/content/Localization.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/GamePlayer.h"
#include "game/ui/controls/locations/LocationListItemRenderer.h"
#include "proto/TimedLocations.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace tarrowind {

LocationList::LocationList()
{
    setLayout(VerticalLayout{.gap = 4});
    setItemRendererType<LocationListItemRenderer>();
    // Without a chosen size the renderer keeps its own default. The cast holds because the
    // renderer type is set just above.
    rendererAdded.add(*this, [this](Renderer& renderer) {
        if (_buttonTextFontSize)
            static_cast<LocationListItemRenderer&>(renderer).setButtonFontSize(*_buttonTextFontSize);
    });
}

void LocationList::setDataProviderAsCard(const proto::CardTemplateTO& card)
{
    // The vector is a temporary that show() sees through a span; it lives until the call returns,
    // so show() must not keep the span.
    show(std::vector<std::string>(card.locationIds.begin(), card.locationIds.end()), card.callToArms);
}

void LocationList::setDataProviderAsResource(const Resource& resource)
{
    show(locationsThatReward(proto::ChanceRewardTypeTO::TypeResource, resource.resourceId));
}

void LocationList::setDataProviderAsTarot(const TarotCard& tarot)
{
    show(locationsThatReward(proto::ChanceRewardTypeTO::TypeTarot, tarot.id()));
}

std::vector<std::string> LocationList::locationsThatReward(proto::ChanceRewardTypeTO type, const std::string& id)
{
    const auto isWanted = [&](const auto& reward) { return reward.rewardType == type && reward.rewardId == id; };
    std::vector<std::string> ids;
    for (const auto& [locationId, location] : GameContent::instance().getAllNormalLocations()) {
        // A location is added once, even if several of its rewards match.
        if (std::ranges::any_of(location->rewardsDescription, isWanted))
            ids.push_back(locationId);
    }
    return ids;
}

std::optional<EnchantMonsterLocation> LocationList::entryOf(const std::string& locationId,
                                                            const proto::TimedLocationTO* event)
{
    // An event's entry carries the event's id instead of the place's and is never locked, as
    // tokens are checked only for map locations.
    if (event)
        return {{event->id, Localization::getText(event->locationName), EnchantMonsterLocation::TIMED}};
    const auto& content = GameContent::instance();
    const auto* location = content.getMapLocation(locationId);
    if (!location)
        return std::nullopt;
    const bool isLocked = !signedInPlayer().playerTokens().hasTokens(location->lockedByTokens);
    return {{locationId, Localization::getText(location->name), EnchantMonsterLocation::NORMAL, isLocked}};
}

void LocationList::show(std::span<const std::string> locationIds, bool withCallToArms)
{
    std::vector<EnchantMonsterLocation> entries;
    if (withCallToArms)
        entries.push_back(
            {.name = Localization::getText("mainMenuCallToArms"), .locType = EnchantMonsterLocation::CTA});
    // Of several events that hold a place, the last in the content's order names it. One walk of the events finds
    // them for every place, rather than one walk for each.
    const std::unordered_set<std::string_view> wanted(locationIds.begin(), locationIds.end());
    std::unordered_map<std::string_view, const proto::TimedLocationTO*> heldBy;
    for (const auto& timed : GameContent::instance().timedLocations()) {
        for (const auto& id : timed.locationIds) {
            if (const auto place = wanted.find(id); place != wanted.end())
                heldBy[*place] = &timed;
        }
    }
    for (const auto& id : locationIds) {
        const auto holder = heldBy.find(id);
        // A place that no event holds and the content does not know gives no entry.
        if (auto entry = entryOf(id, holder == heldBy.end() ? nullptr : holder->second))
            entries.push_back(std::move(*entry));
    }

    // Names can repeat, as when one event holds two of the places. The stable sort keeps equal
    // names in the order they were added, so the first of them stays, and the call to arms wins
    // over a place of the same name.
    std::ranges::stable_sort(entries, {}, &EnchantMonsterLocation::name);
    entries.erase(std::ranges::unique(entries, {}, &EnchantMonsterLocation::name).begin(), entries.end());
    setItems(std::move(entries));
}

} // namespace tarrowind
