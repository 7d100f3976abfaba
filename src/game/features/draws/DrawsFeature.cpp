/*
 * Connects the draw event to its command, the content view to its mediator and the menu entry to a
 * factory for that view.
 */
#include "game/features/draws/DrawsFeature.h"

#include "engine/context/EventCommandMap.h"
#include "engine/context/MediatorMap.h"
#include "game/features/draws/CallToArmsContentView.h"
#include "game/features/draws/CallToArmsDrawCommand.h"
#include "game/features/draws/CallToArmsMediator.h"
#include "game/shell/FeatureRegistry.h"
#include "game/shell/MenuScreens.h"

namespace tarrowind {

void registerDrawsFeature(FeatureRegistry& registry)
{
    registry.commands.map<CallToArmsDrawCommand>(CallToArmsDrawEvent::DRAW);
    registry.mediators.map<CallToArmsContentView, CallToArmsMediator>();
    // The screen needs nothing from the menu data, so the factory ignores it.
    registry.menuScreens.rows[MenuId::CALL_TO_ARMS] = [](const MenuData&) { return make<CallToArmsContentView>(); };
}

} // namespace tarrowind
