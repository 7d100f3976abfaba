/*
 * Logs in three times against a scripted server and checks which key the client holds afterwards,
 * in AccountManager and in permanent storage alike. Only the key in the reply differs between the
 * rounds.
 */
#include "engine/context/Context.h"
#include "engine/context/Injector.h"
#include "game/core/Constants.h"
#include "game/features/startup/GameLoginAsyncTask.h"
#include "game/model/player/AccountManager.h"
#include "game/rpc/ScriptedServer.h"
#include "game/transfer/LocalStorage.h"
#include "platform/net/Network.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

namespace tarrowind {

TEST(Login, OnlyAKeyReplacesTheHeldKey)
{
    ScriptedServer server;
    GameFixture game;
    Constants::setEnvironment("test", "127.0.0.1");
    Constants::serverPorts() = {server.port()};
    // The server has no thread of its own here: it is pumped from the network's check, so it moves
    // on as the game's loop runs.
    game.platform.network().setPeerIdleCheck([&] {
        server.pump();
        return true;
    });
    AccountManager::instance().cinta = "held";
    LocalStorage::storePermanentMessage(Constants::KEY_CINTA, "held");

    // The order matters, as the held key carries over from round to round: the case that replaces
    // it has to come last.
    const std::pair<std::optional<std::string>, std::string> cases[] = {
        {std::nullopt, "held"}, {"", "held"}, {"new", "new"}};
    for (const auto& [given, kept] : cases) {
        const auto login = make<GameLoginAsyncTask>();
        game.context->injector().injectInto(*login);
        login->execute();
        // Gives the request time to reach the server, which can answer only what it has received.
        game.loop().runFor(100);

        proto::BaseResp reply{.serverTime = 1'700'000'000'000};
        reply.respAllInOneLogin = proto::RespAllInOneLogin{.authenticationTicket = "t", .clide = "id", .cinta = given};
        server.reply(reply);

        ASSERT_TRUE(game.loop().runUntil([&] { return login->isComplete(); }, 5000));
        EXPECT_EQ(AccountManager::instance().cinta, kept);
        EXPECT_EQ(LocalStorage::retrievePermanentMessage(Constants::KEY_CINTA), kept);
    }
}

} // namespace tarrowind
