#pragma once

// The game without its views, for the targets that feed a reply to the models and services that read it: a platform
// on virtual time, the singletons, a context with the models and services, and a small world's player signed in.

#include "engine/context/Context.h"
#include "game/application/CoreSingletons.h"
#include "game/application/configuration/Configuration.h"
#include "game/clocks/GameClock.h"
#include "game/model/SmallWorld.h"
#include "game/model/content/GameContent.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/GamePlayer.h"
#include "platform/Loop.h"
#include "platform/Platform.h"
#include "proto/Operations.h"

#include <optional>

namespace tarrowind {

class FuzzGame {
public:
    static FuzzGame& instance()
    {
        // Never destroyed: the singletons' order at exit is no part of what is searched.
        static auto* game = new FuzzGame;
        return *game;
    }

    /// A player as the last sync made it, so that what one input changed is not met by the next.
    void signInAfresh()
    {
        AccountManager::instance().setClide(_state.clide);
        AccountManager::instance().setPlayer(make<GamePlayer>(_state));
    }

    Platform platform;

private:
    FuzzGame() : _singletons(1280, 720), _context(make<Context>())
    {
        auto& injector = _context->injector();
        Models::configure(injector);
        Singletons::configure(injector);
        Services::configure(injector);
        GameClock::instance().syncWithServerTime(1.5e12);
        GameContent::instance().updateContent(smallworld::content());
        signInAfresh();
    }

    CoreSingletons _singletons;
    std::shared_ptr<Context> _context;
    proto::PlayerStateTO _state = smallworld::player();
};

/// The reply's body, or nothing for bytes that the game refuses before any reader sees them.
inline std::optional<proto::BaseResp> decodeReply(std::string_view input)
{
    try {
        return proto::decode<proto::BaseResp>(input);
    } catch (const proto::DecodeError&) {
        return std::nullopt;
    }
}

} // namespace tarrowind
