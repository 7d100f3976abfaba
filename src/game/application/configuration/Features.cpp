#include "game/application/configuration/Configuration.h"
#include "game/features/arena/ArenaFeature.h"
#include "game/features/battle/BattleFeature.h"
#include "game/features/collection/CollectionFeature.h"
#include "game/features/draws/DrawsFeature.h"
#include "game/features/growth/GrowthFeature.h"
#include "game/features/guidance/GuidanceFeature.h"
#include "game/features/leaderboards/LeaderboardsFeature.h"
#include "game/features/news/NewsFeature.h"
#include "game/features/rewards/RewardsFeature.h"
#include "game/features/settings/RatingAndPushFeature.h"
#include "game/features/settings/SettingsFeature.h"
#include "game/features/shop/ShopFeature.h"
#include "game/features/startup/StartupFeature.h"
#include "game/features/team/TeamFeature.h"
#include "game/features/timed/TimedFeature.h"
#include "game/features/worldmap/WorldmapFeature.h"
#include "game/shell/FeatureRegistry.h"

namespace tarrowind {

namespace {

/// Every feature of the game, in the order in which their rows are added.
constexpr void (*FEATURES[])(FeatureRegistry&) = {
    // One line a feature, so that adding one touches one line.
    // clang-format off
    registerStartupFeature,
    registerWorldmapFeature,
    registerTimedFeature,
    registerBattleFeature,
    registerTeamFeature,
    registerArenaFeature,
    registerShopFeature,
    registerRewardsFeature,
    registerNewsFeature,
    registerLeaderboardsFeature,
    registerSettingsFeature,
    registerGuidanceFeature,
    registerRatingAndPushFeature,
    registerCollectionFeature,
    registerDrawsFeature,
    registerGrowthFeature,
    // clang-format on
};

} // namespace

void Features::configure(FeatureRegistry& registry)
{
    for (const auto registerFeature : FEATURES)
        registerFeature(registry);
}

} // namespace tarrowind
