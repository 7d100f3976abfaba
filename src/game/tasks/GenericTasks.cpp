/*
 * Holds the bodies of the steps that finish later: execute starts a timer, a request or a one-time
 * frame subscription, and its callback sends the complete signal.
 */
#include "game/tasks/GenericTasks.h"

#include "game/rpc/AbstractRpcCommand.h"
#include "game/rpc/RequestManager.h"
#include "platform/Loop.h"
#include "platform/Platform.h"
#include "platform/Timers.h"

#include <fmt/format.h>

namespace tarrowind {

void WaitTask::execute()
{
    setTimeout(*this, _delay, [this] { dispatchCompleteSignal(); });
}

ExecuteRPCTask::ExecuteRPCTask(std::shared_ptr<AbstractRpcCommand> command, std::function<void()> applyReply)
    : _command(std::move(command)), _applyReply(std::move(applyReply))
{
    // The callback is set here in the constructor, so setting the command's onSuccess afterwards
    // would take the completion signal away. The reply is applied before the signal, since the
    // next step may read what it changes.
    _command->onSuccess = {*this, [this] {
                               if (_applyReply)
                                   _applyReply();
                               dispatchCompleteSignal();
                           }};
}

void ExecuteRPCTask::execute()
{
    RequestManager::instance().sendRequest(_command);
}

std::string ExecuteRPCTask::getLabel() const
{
    const auto& command = *_command;
    return fmt::format("ExecuteRPCTask {} type: {}", typeName(typeid(command)),
                       static_cast<int>(command.requestType()));
}

void WaitOneFrameAsyncTask::execute()
{
    // The display subscribed to the loop's frames first, so its layout pass comes before this.
    Platform::current().loop().frame.addOnce(*this, [this](double seconds) {
        _frameTime = seconds;
        dispatchCompleteSignal();
    });
}

} // namespace tarrowind
