#pragma once

#include "base/Callback.h"
#include "platform/Loop.h"

#include <memory>
#include <string>
#include <vector>

namespace tarrowind {

/// Opens a web page or a "mailto:" address outside the game, through the desktop's opener.
class AddressOpener final : private EventSource {
public:
    /// One that does not launch only keeps the list, for tests.
    AddressOpener(Loop& loop, bool launches);
    AddressOpener(const AddressOpener&) = delete;
    AddressOpener& operator=(const AddressOpener&) = delete;
    ~AddressOpener();

    /// Hands the address over. `refused` is called later, through the loop: at once for any other kind of address
    /// and when the desktop has no opener, or once the opener has ended saying that it could not open it.
    void open(const std::string& address, Callback<> refused = {});
    /// What was handed to an opener.
    const std::vector<std::string>& opened() const { return _opened; }
    /// For tests: a desktop with no program for any address.
    void setHandlerMissing(bool missing) { _handlerMissing = missing; }

private:
    struct Outcomes;
    struct Waiting {
        long ticket;
        Callback<> refused;
    };

    /// Starts the opener, with no shell between; false when it cannot be started.
    bool launch(const std::string& address, Callback<>& refused);
    bool poll() override;

    Loop& _loop;
    bool _launches;
    bool _handlerMissing = false;
    bool _isSource = false;
    long _nextTicket = 0;
    std::vector<std::string> _opened;
    std::vector<Waiting> _waiting;
    /// Shared with the threads that wait for the openers, which may outlive this.
    std::shared_ptr<Outcomes> _outcomes;
};

} // namespace tarrowind
