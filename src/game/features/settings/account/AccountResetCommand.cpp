/*
 * Sends the reset request and stays detained until it is answered or dropped. On success it clears
 * the notifications and runs the session's reload step; on refusal it shows an error popup whose
 * message depends on whether the server named a time.
 */
#include "game/features/settings/account/AccountResetCommand.h"

#include "engine/context/Injector.h"
#include "engine/ui/PopUpManager.h"
#include "game/features/settings/account/AccountResetRPCCommand.h"
#include "game/model/content/Localization.h"
#include "game/rpc/RequestManager.h"
#include "game/services/notifications/NotificationManager.h"
#include "game/shell/SessionSteps.h"
#include "game/tasks/AsyncTask.h"
#include "game/ui/popups/ErrorPopup.h"
#include "game/utils/StringUtils.h"
#include "proto/Operations.h"

#include <ctime>

namespace tarrowind {

namespace {

// strftime returns the number of characters written, which becomes the string's length. A result
// that does not fit in 32 bytes with its terminator returns 0 and so gives an empty text.
std::string localTimeText(std::int64_t milliseconds, const char* pattern)
{
    const std::time_t seconds = milliseconds / 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    return {text, std::strftime(text, sizeof text, pattern, &local)};
}

} // namespace

void AccountResetCommand::execute()
{
    const auto request = make<AccountResetRPCCommand>();
    request->onSuccess = {*this, &AccountResetCommand::onReply};
    // A dropped request never answers: the queue's popup offers the reload, and this command lets go.
    request->onDropped = {*this, [this] { release(); }};
    // Detained before sending, so that the command is already held if the reply comes at once.
    detain();
    RequestManager::instance().sendRequest(request);
}

std::string AccountResetCommand::refusalMessage(std::optional<std::int64_t> resetTime)
{
    if (!resetTime)
        return Localization::getText("accountResetUnsuccessfulMessageWithoutTime");
    // Date and time are two separate arguments, so a translation can place them freely. In UTC,
    // 86400000 gives "1970-01-02" and "00:00".
    return StringUtils::format(Localization::getText("accountResetUnsuccessfulMessage"),
                               localTimeText(*resetTime, "%Y-%m-%d"), localTimeText(*resetTime, "%H:%M"));
}

void AccountResetCommand::onReply(const proto::BaseResp& reply)
{
    release();
    const auto& answer = *reply.respAccountReset;
    if (answer.success) {
        NotificationManager::instance().clearAllNotificationsWithoutProcessing();
        const auto reload = SessionSteps::instance().reload();
        // The step comes from SessionSteps, so its injected members are filled here, before
        // execute can use them.
        _injector->injectInto(*reload);
        reload->execute();
        return;
    }
    PopUpManager::instance().addPopUp(make<ErrorPopup>(Localization::getText("accountResetUnsuccessfulTitle"),
                                                       refusalMessage(answer.resetTime), true,
                                                       Localization::getText(Localization::OK)));
}

} // namespace tarrowind
