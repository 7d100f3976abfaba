#pragma once

#include "platform/Loop.h"
#include "platform/Platform.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace tarrowind {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A platform on virtual time, and a log of what happened on it, uncaught errors included.
class PlatformFixture : public testing::Test {
protected:
    PlatformFixture()
    {
        loop.uncaughtError.add(owner, [this](const auto& error) { log.push_back("uncaught " + errorText(error)); });
    }

    /// A listener that logs the text.
    auto note(std::string text)
    {
        return [this, text] { log.push_back(text); };
    }

    std::vector<std::string> takeLog() { return std::exchange(log, {}); }

    Platform platform;
    Loop& loop = platform.loop();
    Scope owner;
    std::vector<std::string> log;
};

} // namespace tarrowind
