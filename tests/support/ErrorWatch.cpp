/*
 * Listens to the game's log and turns reports that a test did not announce into test failures.
 * Errors, and warnings once they are refused, go through `check`; what is still expected at
 * destruction fails the test as well.
 */
#include "support/ErrorWatch.h"

#include "game/core/Debug.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tarrowind {

ErrorWatch::ErrorWatch()
{
    Debug::errorLogged.add(*this, &ErrorWatch::onError);
    Debug::lineLogged.add(*this, [this](const std::string& line) { _log.push_back(line); });
    Debug::warningLogged.add(*this, [this](const std::string& message) {
        if (_refusesWarnings)
            check("warning", message);
    });
}

ErrorWatch::~ErrorWatch()
{
    for (const auto& text : _expected)
        ADD_FAILURE() << "No error report came with: " << text;
}

int ErrorWatch::linesWith(const std::string& text) const
{
    return static_cast<int>(
        std::ranges::count_if(_log, [&](const auto& line) { return line.find(text) != line.npos; }));
}

// Expected texts are tried before allowed ones, and a match uses up one entry, so two reports need
// two `expect` calls.
void ErrorWatch::check(const std::string& kind, const std::string& message)
{
    const auto isInMessage = [&](const std::string& text) { return message.find(text) != std::string::npos; };
    if (const auto expected = std::ranges::find_if(_expected, isInMessage); expected != _expected.end()) {
        _expected.erase(expected);
    } else if (std::ranges::none_of(_allowed, isInMessage)) {
        ADD_FAILURE() << "Unexpected " << kind << ": " << message;
        // Allowing the message now keeps a repeated report from failing the test again and again.
        allow(message);
    }
}

} // namespace tarrowind
