#include "game/features/settings/language/LanguageChangeCommand.h"

#include "game/core/Debug.h"
#include "game/core/Globals.h"
#include "game/features/settings/language/LanguageChangeRPCCommand.h"
#include "game/rpc/RequestManager.h"
#include "game/shell/SessionSteps.h"

namespace tarrowind {

namespace {

/// The change that is on its way, from its request to the end of its reload.
struct LanguageChangeUnderWay {
    std::weak_ptr<LanguageChangeCommand> command;
};

} // namespace

void LanguageChangeCommand::execute()
{
    // The settings stay open until the reload removes them, so a language can be chosen again meanwhile. A second
    // change would run its own reload over the first one's, and the player of one would take the other's rewards.
    auto& underWay = global<LanguageChangeUnderWay>().command;
    if (const auto running = underWay.lock(); running && !running->isComplete()) {
        Debug::logWarning("A language change is already under way; " + _event->languageId + " is not taken up");
        dispatchCompleteSignal();
        return;
    }
    underWay = weak(*this);
    addTask(make<ChangeLanguageAsyncTask>(_event->languageId));
    addTask(SessionSteps::instance().reload());
    BatchCommand::execute();
}

void ChangeLanguageAsyncTask::execute()
{
    const auto request = make<LanguageChangeRPCCommand>(_language);
    request->onSuccess = {*this, [this](const proto::BaseResp&) {
                              // The reload starts a new session, as the error popup's does, and ends what the old one
                              // was still doing: a fight's verdict would pay it again into the synced player, and the
                              // menu's popups of an earlier reload would tell their wins again beside its own.
                              const auto command = global<LanguageChangeUnderWay>().command.lock();
                              AsyncTask::destroyAllTasksBut({this, command.get()});
                              dispatchCompleteSignal();
                          }};
    RequestManager::instance().sendRequest(request);
}

} // namespace tarrowind
