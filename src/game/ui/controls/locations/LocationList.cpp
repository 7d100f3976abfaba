#include "game/ui/controls/locations/LocationList.h"

#include "game/model/cards/TarotCard.h"
#include "game/model/content/GameContent.h"
#include "game/model/content/Localization.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/GamePlayer.h"
#include "game/ui/controls/locations/LocationListItemRenderer.h"
#include "proto/TimedLocations.h"

#include <algorithm>
#include <ranges>

namespace tarrowind {

LocationList::LocationList()
{
    setLayout(VerticalLayout{.gap = 4});
    setItemRendererType<LocationListItemRenderer>();
    rendererAdded.add(*this, [this](Renderer& renderer) {
        if (_buttonTextFontSize)
            static_cast<LocationListItemRenderer&>(renderer).setButtonFontSize(*_buttonTextFontSize);
    });
}

void LocationList::setDataProviderAsCard(const proto::CardTemplateTO& card)
{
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
        if (std::ranges::any_of(location->rewardsDescription, isWanted))
            ids.push_back(locationId);
    }
    return ids;
}

std::optional<EnchantMonsterLocation> LocationList::entryOf(const std::string& locationId)
{
    const auto& content = GameContent::instance();
    // Of several events that hold the place, the last in the content's order names it.
    for (const auto& timed : std::views::reverse(content.timedLocations())) {
        if (std::ranges::count(timed.locationIds, locationId) > 0)
            return {{timed.id, Localization::getText(timed.locationName), EnchantMonsterLocation::TIMED}};
    }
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
    for (const auto& id : locationIds) {
        if (auto entry = entryOf(id))
            entries.push_back(std::move(*entry));
    }

    std::ranges::stable_sort(entries, {}, &EnchantMonsterLocation::name);
    entries.erase(std::ranges::unique(entries, {}, &EnchantMonsterLocation::name).begin(), entries.end());
    setItems(std::move(entries));
}

} // namespace tarrowind
