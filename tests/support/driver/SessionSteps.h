#pragma once

#include "proto/Operations.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

/// Preparing an account, reloading the game, and seeing what it has asked of the server.
namespace tarrowind {

class Driver;

using PlayerEdit = std::function<void(proto::PlayerStateTO&)>;

/// Installs a preset's account and changes it, for the next start.
void installEdited(Driver& game, const std::string& preset, const PlayerEdit& edit);
/// The same, and starts the game on it.
void startEdited(Driver& game, const std::string& preset, const PlayerEdit& edit);

/// Raises the error popup that reloads the game, whatever is going on, and answers it after `delay`, unless a
/// reload already under way clears it first. Returns when the preloader is up.
void forceReload(Driver& game, double delay = 0);

/// Sends a change that the server answers only after `delay`, so that the requests after it wait in the queue
/// (and time out, if the clock moves on meanwhile).
void holdTheQueue(Driver& game, std::int64_t delay = 5000);

/// Makes the next request of `operation` fail as it is being sent, as a body that cannot be built would.
void failNextSend(Driver& game, proto::ReqRepType operation);

/// Sends the game to the background, moves the clock on by `absence` and brings the game back.
void spendTimeAway(Driver& game, double absence);

/// The requests of one operation that have reached the server.
std::vector<proto::BaseReq> requestsOf(Driver& game, proto::ReqRepType operation);

} // namespace tarrowind
