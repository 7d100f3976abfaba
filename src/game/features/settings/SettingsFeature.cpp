/*
 * Connects the settings to the rest of the game through the registry alone. The popups get their
 * mediators, and the events those send on are mapped to the commands that carry them out, so a
 * link request travels from popup to mediator to GameServicesController without either end knowing
 * the other.
 */
#include "game/features/settings/SettingsFeature.h"

#include "engine/context/EventCommandMap.h"
#include "engine/context/MediatorMap.h"
#include "game/events/SceneEvents.h"
#include "game/features/settings/SettingPopup.h"
#include "game/features/settings/SettingPopupMediator.h"
#include "game/features/settings/ShowAppRatingPopUpAsyncTask.h"
#include "game/features/settings/account/AccountResetCommand.h"
#include "game/features/settings/account/AccountResetEvent.h"
#include "game/features/settings/gameservices/GameServicesAuthEvent.h"
#include "game/features/settings/gameservices/GameServicesController.h"
#include "game/features/settings/language/LanguageChangeCommand.h"
#include "game/features/settings/language/LanguageChangePopUpMediator.h"
#include "game/shell/FeatureRegistry.h"
#include "game/shell/MenuEntrySteps.h"
#include "game/shell/MenuMap.h"
#include "game/tasks/BatchCommand.h"

namespace tarrowind {

void registerSettingsFeature(FeatureRegistry& registry)
{
    // The menu scene receives a factory, not a popup, so a new one is made for each call.
    registry.menuScene.makeSettingsPopup = [] { return make<SettingPopup>(); };
    registry.mediators.map<SettingPopup, SettingPopupMediator>();
    registry.mediators.map<LanguageChangePopUp, LanguageChangePopUpMediator>();
    registry.commands.map<LanguageChangeCommand>(LanguageChangeEvent::LANGUAGE_CHANGED);
    registry.commands.map<AccountResetCommand>(AccountResetEvent::REQUEST_ACCOUNT_RESET);
    registry.commands.map<GameServicesController>(GameServicesAuthEvent::AUTH);

    // Adds the task without checking whether a prompt is due; the task decides that when it runs.
    registry.menuEntry.add(MenuEntryStep::AppRating, [](BatchCommand& sequence, const SceneTransferEvent&) {
        sequence.addTask(make<ShowAppRatingPopUpAsyncTask>());
    });
}

} // namespace tarrowind
