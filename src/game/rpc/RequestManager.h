#pragma once

#include "game/core/SingletonBase.h"
#include "game/rpc/RequestSession.h"
#include "platform/Timers.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tarrowind {

class AbstractAuditChange;
class AbstractRpcCommand;
class Owner;
class RequestSession;
class RpcPopups;
class SocketClient;
struct AuditRecord;
struct SocketResponse;

/// The one gateway to the game server. Requests leave in order and one at a time, so the next reply
/// answers the current command. Callers never learn of a failure: a lost reply is asked for again, and
/// everything else ends in a popup that repeats the request or reloads the game.
class RequestManager : public SingletonBase<RequestManager> {
public:
    /// The popup shows 500 characters of the maintenance text, which take at most 2,000 bytes in any script; a
    /// longer file is refused as it comes, and the popup shows the built-in text.
    static constexpr std::uint64_t MAX_MAINTENANCE_TEXT_BYTES = 2048;

    RequestManager();
    ~RequestManager() override;

    /// Must be called before the first request.
    void setPopups(std::unique_ptr<RpcPopups> popups);
    void setSession(std::unique_ptr<RequestSession> session);
    /// What the queue reads from the rest of the game. Throws before `setSession`.
    RequestSession& session();

    /// Queues the command behind every audit change made so far, and holds it until it is answered.
    void sendRequest(std::shared_ptr<AbstractRpcCommand> command);

    /// Adds to the batch, which leaves with its sixth change, after seven seconds, or ahead of a request.
    void sendAuditChange(const AbstractAuditChange& audit);

    /// Sends the batch now.
    void flushAudits();

    /// No request is under way or queued.
    bool isIdle() const { return !_currentWaitingCommandRequest; }
    /// The command in flight, if any.
    const AbstractRpcCommand* currentCommand() const { return _currentWaitingCommandRequest.get(); }

    /// Whoever waits to hear of the requests in flight and queued that pay or spend on their reply (a purchase, a
    /// claim, a draw, a quick combat...): the server applies each of them whatever the game shows meanwhile, so what
    /// it has paid or taken must still reach the player.
    std::vector<const Owner*> ownersOfAwaitedReplies() const;

    /// Ends the reply that the current command holds (`AbstractRpcCommand::holdReply`): goes on as after any other
    /// reply, or, given the reason, as after one that the command cannot apply. Nothing for another command.
    void finishHeldReply(const AbstractRpcCommand& command, const std::optional<std::string>& refusal);

private:
    /// Where the current command stands. The server has no way to tell a repeated request from a new
    /// one, so only a command whose last send is known to be over may go out again.
    enum class Delivery { None, InFlight, Answered, ResendPending, Failed };

    /// What a reply that its command holds needs once it is applied.
    struct HeldReply {
        std::optional<RequestSession::Balances> balancesBefore;
        std::uint64_t firstLaterAudit = 0;
    };

    static constexpr std::size_t MAX_WAITING_AUDITS = 5;
    static constexpr double RESEND_DELAY = 500;
    /// However many ports the configuration names, a login that none has answered for this long asks the player:
    /// each silent port takes a reply's time-out and the delay, so two ports take 21 s, and 64 would take 11 minutes.
    /// The sync, the other step of the loading screen, waits as long.
    static constexpr double LOGIN_ROUND_DEADLINE = 40000;
    /// Any other request that has had no whole answer for this long since it went out asks the player too, whether
    /// its replies stay silent, trickle or are hung up on: the silent re-sends would otherwise go on for ever, with
    /// the queue behind it and nothing for the player to tap.
    static constexpr double REQUEST_DEADLINE = 60000;
    /// A round's wait is counted a second at a time in the foreground alone, and a longer gap between two counts, in
    /// which the game was held (the device asleep, say), as two seconds at most: the player was not waiting then.
    static constexpr double ROUND_TICK = 1000;
    static constexpr double MAX_COUNTED_GAP = 2 * ROUND_TICK;
    /// Texts from the server are cut to this many characters for the log, and for a popup.
    static constexpr std::size_t MAX_LOGGED_REASON = 1000;
    static constexpr std::size_t MAX_SHOWN_LENGTH = 500;
    static_assert(MAX_MAINTENANCE_TEXT_BYTES >= 4 * MAX_SHOWN_LENGTH, "what the popup shows of the text comes whole");
    static constexpr const char* ERROR_IMAGE = "persistentDynamic/error-quillfen.png";
    static constexpr const char* MAINTENANCE_IMAGE = "persistentDynamic/maintenance-popup-image.png";
    static constexpr const char* MAINTENANCE_TEXT =
        "We are currently under maintenance.\nThis should not take too long, thank you for your patience!";

    void sendRequestOrQueue(std::shared_ptr<AbstractRpcCommand> command);
    void dispatchNextRequest();
    void dispatchCurrentCommand();
    void writeCurrentCommand();
    void failToSend(const std::string& error);
    void dropEverything();

    void onSocketResponse(SocketResponse& response);
    void handleResponse(SocketResponse& response);
    bool handleProxyFailure(const SocketResponse& response);
    bool handleServerFailure(const SocketResponse& response);
    void deliver(SocketResponse& response);
    void goOnAfterReply(const std::optional<RequestSession::Balances>& balancesBefore, std::uint64_t firstLaterAudit);
    /// An error status of the server or its proxy: a build that is not the production one shows the log line as
    /// the title.
    void reportServerError(const std::string& logLine, const std::optional<std::string>& message = {});
    /// A reply or a request that the game itself cannot take.
    void refuseReply(const std::string& logLine);
    void fetchMaintenanceText();
    void displayErrorPopup(const std::string& title, const std::string& message, const char* image = ERROR_IMAGE);
    void retryOnNewConnection();

    void onUnreadableReply(const std::string& error);
    void onRequestTimeout();
    void onSocketClosedByServer();
    void resendRequestOnWrongResponse(const std::string& logLine);
    bool moveLoginToNextPort();
    void startRound();
    void endRound();
    void onRoundTick();
    void onRoundDeadline();
    void onSocketConnectError();
    void showNoInternetPopup();
    void onErrorPopupClosed();

    bool isLoggingIn() const;
    bool isSyncing() const;
    int currentPort() const;
    std::string commandText() const;
    RpcPopups& popups();

    std::unique_ptr<SocketClient> _socketClient;
    std::unique_ptr<RpcPopups> _popups;
    std::unique_ptr<RequestSession> _session;
    std::shared_ptr<AbstractRpcCommand> _currentWaitingCommandRequest;
    Delivery _delivery = Delivery::None;
    std::optional<HeldReply> _heldReply;
    std::deque<std::shared_ptr<AbstractRpcCommand>> _queue;
    std::vector<AuditRecord> _batchedAudits;
    std::uint64_t _nextAuditSequence = 0;
    Timer _auditTimer;
    /// Only the login moves it, so later requests use the port at which the login got through.
    std::size_t _portArrayIndex = 0;
    /// How long the player has waited for the current command since it went out first after its last answer or its
    /// last no-connection popup, counted in the foreground while `_roundClock` runs, which it does only in a round.
    double _roundWaited = 0;
    double _roundCountedUntil = 0;
    Timer _roundClock;
    Timeout _resend;
    bool _isNoInternetPopupShown = false;
};

} // namespace tarrowind
