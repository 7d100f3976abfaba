#include "game/features/settings/language/LanguageChangeCommand.h"

#include "game/features/settings/language/LanguageChangeRPCCommand.h"
#include "game/rpc/RequestManager.h"
#include "game/shell/SessionSteps.h"

namespace tarrowind {

void LanguageChangeCommand::execute()
{
    addTask(make<ChangeLanguageAsyncTask>(_event->languageId));
    addTask(SessionSteps::instance().reload());
    BatchCommand::execute();
}

void ChangeLanguageAsyncTask::execute()
{
    const auto request = make<LanguageChangeRPCCommand>(_language);
    request->onSuccess = {*this, [this](const proto::BaseResp&) { dispatchCompleteSignal(); }};
    RequestManager::instance().sendRequest(request);
}

} // namespace tarrowind
