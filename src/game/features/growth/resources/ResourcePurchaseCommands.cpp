/*
 * Turns purchase events into lines of resource and amount and buys them against the profile. Both
 * commands go through ResourcePurchaser::buy, which checks the lines and their sum before it
 * changes anything, then books the lines one at a time. Prices come from the profile, not from the
 * event.
 */
#include "game/features/growth/resources/ResourcePurchaseCommands.h"

#include "base/Numbers.h"
#include "game/core/Constants.h"
#include "game/core/Debug.h"
#include "game/core/EventTracker.h"
#include "game/events/MenuEvents.h"
#include "game/model/RuleErrors.h"
#include "game/model/audits/CardAudits.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/GamePlayer.h"
#include "game/model/player/PlayerProfile.h"
#include "game/rpc/RequestManager.h"

#include <fmt/format.h>

namespace tarrowind {

std::int64_t totalPrice(int amount, int unitPrice)
{
    // One factor is widened before the multiplication: 50000 units at 50000 make 2500000000, which
    // is past the range of a 32-bit int.
    return std::int64_t{amount} * unitPrice;
}

bool ResourcePurchaser::buy(const std::vector<Line>& lines, std::string_view source)
{
    auto& profile = signedInProfile();
    std::int64_t total = 0;
    for (const auto& line : lines) {
        const auto* owned = profile.getResource(line.resourceId);
        const bool forSale = owned && owned->hasCost && owned->costAmount >= 0;
        if (!forSale || line.amount <= 0) {
            Debug::logError(fmt::format("Refused to buy {} of {}", line.amount, line.resourceId), Debug::CHANNEL_DEBUG,
                            std::to_string(ErrorCodes::PLAYER_INVALID_SPENDING));
            return false;
        }
        total += totalPrice(line.amount, owned->costAmount);
    }
    // The sum covers all the lines, so two that cost 60 each are refused with 100 coins although
    // either alone would pass. A total equal to the coins is accepted.
    if (total > profile.coins()) {
        Debug::logError(fmt::format("Refused a purchase of {} coins with {}", total, profile.coins()),
                        Debug::CHANNEL_DEBUG, std::to_string(ErrorCodes::PLAYER_INVALID_SPENDING));
        return false;
    }

    for (const auto& line : lines) {
        RequestManager::instance().sendAuditChange(ResourcePurchaseAuditCommand(line.resourceId, line.amount));
        profile.topupResource(line.amount, line.resourceId);
        // The first loop has found an entry for each line, so the pointer is used without a test.
        const Resource& bought = *profile.getResource(line.resourceId);
        const int price = toInt(static_cast<double>(totalPrice(line.amount, bought.costAmount)));
        profile.spendCoins(price, source);
        EventTracker::logEvent(Constants::EVENT_BUY_RESOURCE, {{"costPerResource", bought.costAmount},
                                                               {"fromSource", std::string(source)},
                                                               {"itemAmount", line.amount},
                                                               {"resourceId", line.resourceId},
                                                               {"totalCost", price}});
        dispatch(GameMenuEvent(GameMenuEvent::REFRESH));
    }
    return true;
}

void ResourcePurchaseCommand::execute()
{
    ResourcePurchaser::buy({{_event->resourceID, _event->amount}}, Constants::SOURCE_INVENTORY_RESOURCE);
}

void ResourceBulkPurchaseCommand::execute()
{
    std::vector<Line> lines;
    const auto& amounts = _event->resourceAmounts;
    // Pairs the lists by index and stops at the shorter one: 3 resources with 2 amounts give 2
    // lines.
    for (std::size_t index = 0; index < _event->resources.size() && index < amounts.size(); ++index)
        lines.push_back({_event->resources[index].resourceId, amounts[index]});
    ResourcePurchaser::buy(lines, Constants::SOURCE_ENCHANT);
}

} // namespace tarrowind
