#pragma once

// The game without its views, for the targets that feed a reply to the models and services that read it: a platform
// on virtual time, the singletons, a context with the models and services, and a small world's player signed in.

#include "engine/context/Context.h"
#include "fuzz/Fuzz.h"
#include "game/application/CoreSingletons.h"
#include "game/application/configuration/Configuration.h"
#include "game/clocks/GameClock.h"
#include "game/core/Constants.h"
#include "game/model/SmallWorld.h"
#include "game/model/content/GameContent.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/GamePlayer.h"
#include "game/rpc/RequestManager.h"
#include "game/rpc/RpcPopups.h"
#include "game/services/PlayerRequestSession.h"
#include "platform/Loop.h"
#include "platform/Platform.h"
#include "proto/Operations.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <optional>

namespace tarrowind {

/// What the request manager asks the player, counted: the targets have no views to show it.
struct FuzzPopups final : RpcPopups {
    // Each stays open until the input's end, when the request manager goes with it.
    void showErrorPopup(const ErrorNotice&, Callback<>) override { ++errors; }
    void showRpcErrorPopup(const ErrorNotice&) override { ++reloads; }
    void showVersionUpgradePopup() override { ++upgrades; }

    int errors = 0;
    int reloads = 0;
    int upgrades = 0;
};

class FuzzGame {
public:
    static FuzzGame& instance()
    {
        // Never destroyed: the singletons' order at exit is no part of what is searched.
        static auto* game = new FuzzGame;
        return *game;
    }

    /// A player as the last sync made it, and requests as at a start, so that what one input changed is not met by
    /// the next.
    void signInAfresh()
    {
        freshRequests();
        AccountManager::instance().setClide(_state.clide);
        AccountManager::instance().setPlayer(make<GamePlayer>(_state));
    }

    /// What the request manager has asked the player since the last sign-in.
    const FuzzPopups& popups() const { return *_popups; }

    Platform platform;

private:
    FuzzGame() : _singletons(1280, 720), _context(make<Context>())
    {
        // An escape from a turn is a finding, as it is for the game, which would only log it.
        platform.loop().uncaughtError.add(_owner, [](const std::exception_ptr& error) {
            std::fprintf(stderr, "Uncaught error: %s\n", errorText(error).c_str());
            std::abort();
        });
        refuseConnections();
        auto& injector = _context->injector();
        Models::configure(injector);
        Singletons::configure(injector);
        Services::configure(injector);
        GameClock::instance().syncWithServerTime(1.5e12);
        GameContent::instance().updateContent(smallworld::content());
        signInAfresh();
    }

    /// Requests go to a port of this process's own that is bound and never listened on, so that every connection is
    /// refused at once and nothing leaves the process: a request is met as it is with no server.
    void refuseConnections()
    {
        _refusingSocket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        socklen_t length = sizeof address;
        require(_refusingSocket >= 0 && ::bind(_refusingSocket, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
                    ::getsockname(_refusingSocket, reinterpret_cast<sockaddr*>(&address), &length) == 0,
                "a port of its own to refuse connections");
        Constants::setEnvironment("fuzz", "127.0.0.1");
        Constants::serverPorts() = {ntohs(address.sin_port)};
    }

    /// The request manager of a game that has just started: the last input's requests and popups go with the old one.
    void freshRequests()
    {
        if (_requests)
            _requests->dispose();
        else
            RequestManager::instance().dispose();
        _requests = make<RequestManager>();
        auto popups = std::make_unique<FuzzPopups>();
        _popups = popups.get();
        _requests->setPopups(std::move(popups));
        _requests->setSession(std::make_unique<PlayerRequestSession>());
    }

    CoreSingletons _singletons;
    std::shared_ptr<Context> _context;
    Scope _owner;
    int _refusingSocket = -1;
    std::shared_ptr<RequestManager> _requests;
    FuzzPopups* _popups = nullptr;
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

/// Feeds a reply that decodes to a player signed in afresh, and lets the game finish what it started.
template <class Apply>
void applyReply(std::string_view input, Apply apply)
{
    auto& game = FuzzGame::instance();
    const auto reply = decodeReply(input);
    if (!reply)
        return;
    game.signInAfresh();
    apply(*reply);
    game.platform.loop().settle();
}

} // namespace tarrowind
