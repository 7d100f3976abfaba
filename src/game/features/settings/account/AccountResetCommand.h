#pragma once

#include "engine/context/Command.h"
#include "proto/Forward.h"

#include <optional>

namespace tarrowind {

class Injector;

/// Sends the reset. A done reset reloads the game with the new player; a refused one says from when it may be
/// asked again.
class AccountResetCommand final : public Command {
public:
    void execute() override;

    /// The refusal's message, in the device's time zone; without a time, it asks to try later.
    static std::string refusalMessage(std::optional<std::int64_t> resetTime);

private:
    void onReply(const proto::BaseResp& reply);

    Inject<Injector> _injector{*this};
};

} // namespace tarrowind
