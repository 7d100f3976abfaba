/*
 * Wires the rewards into the game through the registry it is given: request events to commands,
 * views to mediators, and factories for the popups that the menu scene opens. Nothing is shown
 * while it runs. The two menu-entry steps are stored as functions, which add their tasks to the
 * sequence they are handed.
 */
#include "game/features/rewards/RewardsFeature.h"

#include "engine/context/EventCommandMap.h"
#include "engine/context/MediatorMap.h"
#include "game/events/SceneEvents.h"
#include "game/features/rewards/daily/DailyRewardCalendarPopUp.h"
#include "game/features/rewards/daily/DailyRewardCommands.h"
#include "game/features/rewards/daily/DailyRewardMediators.h"
#include "game/features/rewards/daily/ShowDailyRewardTask.h"
#include "game/features/rewards/levelup/LevelUpCheckASyncTask.h"
#include "game/features/rewards/levelup/LevelUpPopup.h"
#include "game/features/rewards/levelup/LevelUpPopupMediator.h"
#include "game/features/rewards/mail/MailBoxPopup.h"
#include "game/features/rewards/mail/MailContentPopup.h"
#include "game/features/rewards/mail/MailContentPopupMediator.h"
#include "game/shell/FeatureRegistry.h"
#include "game/shell/MenuEntrySteps.h"
#include "game/shell/MenuMap.h"
#include "game/tasks/BatchCommand.h"

namespace tarrowind {

void registerRewardsFeature(FeatureRegistry& registry)
{
    registry.mediators.map<LevelUpPopup, LevelUpPopupMediator>();
    // Requests and answers share an event class, so only the request types are mapped: an
    // availability answer or a gamble's response does not start its command again.
    registry.commands.map<DailyRewardAvailabilityCommand>(DailyRewardAvailabilityEvent::UPDATE_AVAILABILITY);
    registry.commands.map<CalendarDataRequestCommand>(DailyRewardDataRequestEvent::REQUEST_DATA);
    registry.commands.map<DailyRewardGambleCommand>(DailyRewardGambleEvent::REQUEST_GAMBLE);
    registry.commands.map<ClaimDailyRewardCommand>(DailyRewardClaimEvent::CLAIM_DAILY_REWARD);
    registry.mediators.map<DailyRewardCalendarPopUp, DailyRewardCalendarPopUpMediator>();
    registry.mediators.map<DailyRewardPopUp, DailyRewardPopUpMediator>();
    registry.mediators.map<DailyRewardButton, DailyRewardButtonMediator>();
    // A factory and not a popup, because the calendar's constructor already queues its asset pack,
    // which should wait until the calendar is wanted.
    registry.menuScene.makeDailyRewardCalendarPopup = [] { return make<DailyRewardCalendarPopUp>(); };
    registry.mediators.map<MailContentPopup, MailContentPopupMediator>();
    registry.menuScene.makeMailBoxPopup = [] { return make<MailBoxPopup>(); };
    registry.menuScene.makeMailContentPopup = [](ProcessableNotification& notification, bool backToInbox) {
        return make<MailContentPopup>(notification, backToInbox);
    };

    registry.menuEntry.add(MenuEntryStep::LevelUp, [](BatchCommand& sequence, const SceneTransferEvent& arrival) {
        // The level-up check joins only for an arrival that asks for it; the daily reward's task
        // below is added whatever the arrival holds.
        if (arrival.checkLevelUp)
            sequence.addTask(make<LevelUpCheckASyncTask>());
    });
    registry.menuEntry.add(MenuEntryStep::DailyReward, [](BatchCommand& sequence, const SceneTransferEvent&) {
        sequence.addTask(make<ShowDailyRewardTask>());
    });
}

} // namespace tarrowind
