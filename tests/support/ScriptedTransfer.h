#pragma once

#include "base/Files.h"
#include "game/transfer/BTProtocol.h"
#include "platform/Platform.h"
#include "platform/kits/PhoneKits.h"

#include <map>

namespace tarrowind {

/// A phone's transfer service that saves files and notes every other call. The test sends its statuses.
struct ScriptedTransfer : TransferKit {
    static std::shared_ptr<ScriptedTransfer> installOn(Platform& platform)
    {
        auto service = std::make_shared<ScriptedTransfer>();
        platform.kits().createTransfer = [service](std::string_view) { return service; };
        return service;
    }

    /// Returns the task's id as a status names it.
    std::string addRunningTask(const std::string& session, const std::string& url)
    {
        runningTasks[makeTaskId(session, url)] = {session, url, "somewhere"};
        return escapeTaskId(makeTaskId(session, url));
    }

    Result call(std::string_view function, const std::vector<Argument>& arguments) override
    {
        const auto& first = std::get<std::string>(arguments.at(0));
        if (function == "BGT_saveFileTask") {
            replaceFile(first, std::get<ByteView>(arguments.at(1)));
            return true;
        }
        if (function == "BGT_getDownloadTaskPropertiesArray")
            return runningTasks.contains(first) ? Result(runningTasks.at(first)) : Result();
        calls.push_back(std::string(function) + " " + first);
        return {};
    }

    std::map<std::string, std::vector<std::string>> runningTasks;
    /// Each function's name with its first argument.
    std::vector<std::string> calls;
};

} // namespace tarrowind
