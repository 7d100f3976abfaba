#pragma once

#include <string>
#include <vector>

namespace tarrowind {

/// Opens a web page or a "mailto:" address outside the game.
class AddressOpener {
public:
    /// One that does not launch only keeps the list, for tests.
    explicit AddressOpener(bool launches) : _launches(launches) {}

    /// False for any other kind of address, and when the desktop has no handler to start.
    bool open(const std::string& address);
    const std::vector<std::string>& opened() const { return _opened; }
    /// For tests: a desktop with no program for any address.
    void setHandlerMissing(bool missing) { _handlerMissing = missing; }

private:
    bool _launches;
    bool _handlerMissing = false;
    std::vector<std::string> _opened;
};

} // namespace tarrowind
