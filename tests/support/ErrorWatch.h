#pragma once

#include "base/Owner.h"

#include <string>
#include <vector>

namespace tarrowind {

/// Tests expect silence: an error report that was not announced fails the test, and so does an
/// announced one that never comes. Warnings fail it too once `refuseWarnings()` is called.
class ErrorWatch : public Owner {
public:
    ErrorWatch();
    ~ErrorWatch();

    /// One report that contains this text must come.
    void expect(std::string text) { _expected.push_back(std::move(text)); }
    /// Any number of them may.
    void allow(std::string text) { _allowed.push_back(std::move(text)); }
    /// From now on a warning is held to the same rules as an error report.
    void refuseWarnings() { _refusesWarnings = true; }

    /// Every line of the log so far, errors included.
    const std::vector<std::string>& log() const { return _log; }
    int linesWith(const std::string& text) const;
    void clearLog() { _log = {}; }

private:
    void onError(const std::string& message) { check("error report", message); }
    void check(const std::string& kind, const std::string& message);

    std::vector<std::string> _expected;
    std::vector<std::string> _allowed;
    std::vector<std::string> _log;
    bool _refusesWarnings = false;
};

} // namespace tarrowind
