#include "game/features/guidance/GuidanceFeature.h"

#include "game/features/guidance/intro/ShowFirstLocationIntro.h"
#include "game/shell/BattleEntrySteps.h"
#include "game/shell/FeatureRegistry.h"

namespace tarrowind {

void registerGuidanceFeature(FeatureRegistry&)
{
    BattleEntrySteps::instance().beforeLoad = [] { return make<ShowFirstLocationIntro>(); };
}

} // namespace tarrowind
