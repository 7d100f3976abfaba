#pragma once

#include "proto/Forward.h"

namespace tarrowind {

class GamePlayer;

/// Fails the test wherever the client's player differs from what a fresh sync would give.
void expectSamePlayer(GamePlayer& client, const proto::PlayerStateTO& server, int energyTolerance = 0);

} // namespace tarrowind
