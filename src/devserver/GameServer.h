#pragma once

#include "devserver/Periods.h"
#include "proto/Account.h"
#include "proto/Envelope.h"
#include "proto/Frame.h"
#include "proto/Operations.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

namespace tarrowind::devserver {

struct GameServerOptions {
    /// The compiled content; empty for "content" beside the program.
    std::filesystem::path contentFolder;
    /// Where the accounts are kept; empty for memory only.
    std::filesystem::path dataFolder;
    /// Decides drops, draws and gambles, never keys or tickets.
    std::uint64_t seed = 1;
    /// The time in milliseconds; the system's when empty. It is called on the server's threads, so a test that
    /// follows a virtual clock reads an atomic here.
    std::function<Time()> clock;
    /// What a new account starts as: "new", "mid" or "all" in the sample content.
    std::string preset = "new";
    /// Told of each problem as it happens.
    std::function<void(const std::string&)> log;
};

/// One way for the server to misbehave.
struct Fault {
    /// The operation that it waits for; the next request of any kind when absent.
    std::optional<proto::ReqRepType> operation;
    int times = 1;

    /// With either status the request is not applied. With all that follows, it is.
    std::optional<proto::ProxyStatus> proxyStatus;
    std::optional<proto::ServerStatus> serverStatus;
    std::optional<std::string> messageToDisplay;

    /// No reply comes.
    bool drop = false;
    /// The connection is closed in place of the reply.
    bool close = false;
    /// The reply waits so long on the server's clock.
    Time delay = 0;
    /// The reply's second half follows the first by so long on the server's clock.
    Time split = 0;
    /// The reply goes a byte at a time, each so long after the one before it on the server's clock.
    Time trickle = 0;

    /// The reply lacks a part that the game needs: a synchronised player's profile, or else the operation's part.
    bool unreadable = false;
    /// The reply's body does not decode.
    bool undecodable = false;
    /// The reply announces a length of 2 GiB, beyond what any client takes.
    bool oversized = false;
    /// The reply's server time, in place of the true one.
    std::optional<std::int64_t> serverTime;
    /// So many bytes of well-framed error replies follow the reply, which nobody asked for.
    std::size_t unasked = 0;
};

/// What to do on the connection in answer to one request.
struct Reply {
    /// Empty for silence.
    std::string bytes;
    bool close = false;
    Time delay = 0;
    Time split = 0;
    /// Between one byte and the next.
    Time trickle = 0;
};

/// The game server without its sockets, and the controls that steer it. Safe to call from any thread.
/// Where a control takes an account id, an empty one means the account that logged in (or was created) last.
class GameServer {
public:
    explicit GameServer(GameServerOptions options = {});
    ~GameServer();

    /// The reply leaves only after its changes are stored. Only the first request of a connection can be a re-send.
    Reply handle(const proto::Frame& request, bool firstOnConnection);

    Time now() const;
    /// Backwards too, with a negative span.
    void moveClock(Time by);
    /// As if the server had ended and started again on the same store: it forgets its faults, its forced outcomes
    /// and what it sent in this run, and keeps its accounts. `resetsClock` also sets its clock back to the system's
    /// (or the test's), which a clock moved by `moveClock` does not survive in a true restart.
    void restart(bool resetsClock);
    void addFault(const Fault& fault);
    void bumpContentVersion();
    /// The art that games should hold, and the folder's URL, ending in "/". No update is announced without it.
    void setArt(const std::string& version, const std::string& url);

    /// The next won PvP exit ends in a conflict.
    void forceConflict();
    void forceLostQuickCombat();
    /// The next match makings give up what they are asked to, and answer with no match.
    void forceNoMatch(int times = 1);
    /// Settles the next gamble that is rolled.
    void forceGamble(bool won);
    /// Sends again, with the account's next reply, every notification that it was sent in this run and has not
    /// acknowledged: as a reply to a request that left before the acknowledgements would.
    void resendNotifications(const std::string& accountId = {});
    /// How many letters, of every account, it keeps for that: those sent in this run that are still held.
    std::size_t lettersKeptToResend() const;

    /// Makes an account ahead of its first login, and returns its installation key. With a game-services id, the
    /// account is the one that a login with that id restores.
    std::string createAccount(const std::string& preset, const std::string& name,
                              const std::optional<std::string>& gameServiceId = {});
    void setPresetOfNewAccounts(const std::string& preset);
    /// The game sees this, and `editAccount`, at its next sync.
    void loadPreset(const std::string& preset, const std::string& accountId = {});
    void editAccount(const std::function<void(proto::StoredAccount&)>& edit, const std::string& accountId = {});
    /// As if the account had moved to another device.
    void retireKey(const std::string& accountId = {});
    /// Stamps the notification, does to the account what it reports, and sends it with the next reply.
    void notify(const proto::NotificationTO& notification, const std::string& accountId = {});
    /// Counts in the running week and month; move the clock past their end for a leaderboard win.
    void addHonour(int points, const std::string& accountId = {});

    proto::StoredAccount account(const std::string& accountId = {}) const;
    proto::PlayerStateTO playerState(const std::string& accountId = {}) const;
    /// Audit mismatches, invalid records and refused requests: all that an honest game never causes.
    std::vector<std::string> problems() const;
    /// The latest few thousand requests, oldest first, without keys.
    std::vector<proto::BaseReq> requests() const;

private:
    class Core;

    std::unique_ptr<Core> _core;
};

} // namespace tarrowind::devserver
