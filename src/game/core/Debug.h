#pragma once

#include "base/Signal.h"

#include <string>
#include <string_view>

namespace tarrowind {

/// The log. Ordinary lines only enter a short history, which is posted with each error: keep secrets out.
struct Debug {
    static constexpr char CHANNEL_DEBUG[] = "D";
    static constexpr char CHANNEL_RPC[] = "RPC";
    static constexpr char CHANNEL_FACEBOOK_API[] = "FACEBOOK";
    static constexpr char CHANNEL_EVENT_TRACKING[] = "TRACKING";
    static constexpr char CHANNEL_DIALOGUE[] = "DIALOGUE";
    static constexpr char CHANNEL_GAMESERVICES[] = "GAMESERVICES";
    static constexpr char CHANNEL_PUSH_NOTIFICATION[] = "PN";
    static constexpr char CHANNEL_TUTORIAL[] = "TUTORIAL";

    static void log(std::string_view message, std::string_view channel = CHANNEL_DEBUG);
    static void logWarning(std::string_view message, std::string_view channel = CHANNEL_DEBUG);
    /// Posts an error report at once.
    static void logError(std::string_view message, std::string_view channel = CHANNEL_DEBUG,
                         std::string_view errorId = "0");

    static std::string history();

    /// The functions that led here, one a line, for the error reports that ask for them.
    static std::string callStackText();

    /// For the tests, which expect silence.
    static inline Signal<std::string> errorLogged;
    static inline Signal<std::string> lineLogged;
    static inline Signal<std::string> warningLogged;
};

} // namespace tarrowind
