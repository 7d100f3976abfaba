/*
 * Hooks the news into the game in two places: a task in the menu entry sequence, and a command
 * that runs on NewsEvent::SHOW.
 */
#include "game/features/news/NewsFeature.h"

#include "engine/context/EventCommandMap.h"
#include "game/events/NewsEvent.h"
#include "game/events/SceneEvents.h"
#include "game/features/news/ShowNewsPageTask.h"
#include "game/features/news/ShowNewsPopUpCommand.h"
#include "game/shell/FeatureRegistry.h"
#include "game/shell/MenuEntrySteps.h"
#include "game/tasks/BatchCommand.h"

namespace tarrowind {

void registerNewsFeature(FeatureRegistry& registry)
{
    // Each run of the step gets a task of its own.
    registry.menuEntry.add(MenuEntryStep::News, [](BatchCommand& sequence, const SceneTransferEvent&) {
        sequence.addTask(make<ShowNewsPageTask>());
    });
    registry.commands.map<ShowNewsPopUpCommand>(NewsEvent::SHOW);
}

} // namespace tarrowind
