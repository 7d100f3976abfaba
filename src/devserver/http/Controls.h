#pragma once

namespace httplib {
class Server;
}

namespace tarrowind::devserver {

class GameServer;
class HttpHost;

/// The routes under "/control/", which docs/devserver.md lists.
void addControls(httplib::Server& server, GameServer& game, HttpHost& host);

} // namespace tarrowind::devserver
