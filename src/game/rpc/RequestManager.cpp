#include "game/rpc/RequestManager.h"

#include "base/Numbers.h"
#include "base/Unicode.h"
#include "game/clocks/GameClock.h"
#include "game/core/Constants.h"
#include "game/core/Debug.h"
#include "game/rpc/AbstractAuditChange.h"
#include "game/rpc/AuditChangeCommand.h"
#include "game/rpc/ReplyParts.h"
#include "game/rpc/RequestSession.h"
#include "game/rpc/RpcPopups.h"
#include "game/rpc/socket/SocketClient.h"
#include "game/rpc/socket/SocketResponse.h"
#include "game/utils/AnimationClockController.h"
#include "game/utils/DeviceHelper.h"
#include "platform/Lifecycle.h"
#include "platform/Platform.h"
#include "platform/net/HttpClient.h"

#include <algorithm>
#include <functional>
#include <iterator>

namespace tarrowind {

namespace {

bool isSuccess(const SocketResponse& response)
{
    return response.proxyResp.status == proto::ProxyStatus::PROXY_OK && response.serverHeaderResp &&
           response.serverHeaderResp->status == proto::ServerStatus::SERVER_OK;
}

/// Before 2020 or from 2100 on, a server's clock is broken, and the game must not take it up.
bool isPlausibleServerTime(std::int64_t time)
{
    constexpr std::int64_t EARLIEST = 1'577'836'800'000;
    constexpr std::int64_t LATEST = 4'102'444'800'000;
    return time >= EARLIEST && time < LATEST;
}

std::string statusText(const SocketResponse& response)
{
    const auto& header = response.serverHeaderResp;
    return "proxy:" + std::to_string(static_cast<int>(response.proxyResp.status)) +
           " server:" + (header ? std::to_string(static_cast<int>(header->status)) : "null");
}

/// The changes that wait to leave, and the batches of them in the queue.
void forEachWaitingAudit(std::vector<AuditRecord>& batched,
                         const std::deque<std::shared_ptr<AbstractRpcCommand>>& queue,
                         const std::function<void(AuditRecord&)>& action)
{
    std::ranges::for_each(batched, action);
    for (const auto& queued : queue) {
        if (auto* batch = dynamic_cast<AuditChangeCommand*>(queued.get()))
            std::ranges::for_each(batch->audits(), action);
    }
}

bool quotesBalances(const AuditRecord& record)
{
    const auto& change = record.change;
    return change.xpBefore || change.levelBefore || change.coinsBefore || change.gemsBefore;
}

/// The server applied the command as it arrived, and applies the changes that waited meanwhile after it, so the
/// balances that they quote must hold what its reply has just brought here.
void carryIntoWaitingAudits(const RequestSession::Balances& before, const RequestSession::Balances& after,
                            std::uint64_t firstLaterAudit, std::vector<AuditRecord>& batched,
                            const std::deque<std::shared_ptr<AbstractRpcCommand>>& queue)
{
    const auto add = [](std::optional<int>& value, int difference) {
        if (value)
            *value += difference;
    };
    forEachWaitingAudit(batched, queue, [&](AuditRecord& record) {
        if (record.sequence >= firstLaterAudit)
            return;
        auto& change = record.change;
        add(change.xpBefore, after.xp - before.xp);
        add(change.xpAfter, after.xp - before.xp);
        add(change.levelBefore, after.level - before.level);
        add(change.levelAfter, after.level - before.level);
        add(change.coinsBefore, after.coins - before.coins);
        add(change.coinsAfter, after.coins - before.coins);
        add(change.gemsBefore, after.gems - before.gems);
        add(change.gemsAfter, after.gems - before.gems);
    });
}

/// The operations whose reply brings what the server has paid or taken, and which the player must have whatever the
/// screen shows meanwhile. Those of a session (the login, the sync, a language change, a reset or a link) are not
/// among them: the next reload replaces the player that they would change, and their replies begin a session anew.
bool paysOrSpendsOnItsReply(proto::ReqRepType operation)
{
    using enum proto::ReqRepType;
    switch (operation) {
    case BuyRandomCardByResource:
    case BuyRandomBulkCardByResource:
    case BuyEnergyByGems:
    case RefillTarot:
    case BuyShopProduct:
    case CardCollectionRewardCollected:
    case EnterLocation:
    case ExitLocation:
    case PvPExitLocation:
    case QuickCombat:
    case EvolveCharacter:
    case ClaimPvPHarvest:
    case DailyRewardClaimed: return true;
    default: return false;
    }
}

} // namespace

RequestManager::RequestManager()
    : _socketClient(std::make_unique<SocketClient>()), _auditTimer(Constants::AUDIT_INTERVAL, 1),
      _roundClock(ROUND_TICK)
{
    _auditTimer.complete.add(*this, &RequestManager::flushAudits);
    _roundClock.tick.add(*this, &RequestManager::onRoundTick);
    _socketClient->errorSignal.add(*this, &RequestManager::onSocketConnectError);
    _socketClient->requestTimeoutSignal.add(*this, &RequestManager::onRequestTimeout);
    _socketClient->socketClosedSignal.add(*this, &RequestManager::onSocketClosedByServer);
    _socketClient->unreadableReplySignal.add(*this, &RequestManager::onUnreadableReply);
}

RequestManager::~RequestManager() = default;

void RequestManager::setPopups(std::unique_ptr<RpcPopups> popups)
{
    _popups = std::move(popups);
}

// Sending

void RequestManager::sendRequest(std::shared_ptr<AbstractRpcCommand> command)
{
    flushAudits();
    sendRequestOrQueue(std::move(command));
}

void RequestManager::sendAuditChange(const AbstractAuditChange& audit)
{
    _batchedAudits.push_back(audit.getAuditChange());
    _batchedAudits.back().sequence = _nextAuditSequence++;
    if (_batchedAudits.size() > MAX_WAITING_AUDITS)
        flushAudits();
    else if (!_auditTimer.isRunning())
        _auditTimer.restart();
}

void RequestManager::flushAudits()
{
    if (!GameClock::instance().initialized())
        return;
    _auditTimer.stop();
    if (!_batchedAudits.empty())
        sendRequestOrQueue(make<AuditChangeCommand>(std::exchange(_batchedAudits, {})));
}

void RequestManager::sendRequestOrQueue(std::shared_ptr<AbstractRpcCommand> command)
{
    _queue.push_back(std::move(command));
    if (!_currentWaitingCommandRequest)
        dispatchNextRequest();
}

/// Is done with the current command, if there is one.
void RequestManager::dispatchNextRequest()
{
    _currentWaitingCommandRequest = nullptr;
    _delivery = Delivery::None;
    _heldReply.reset();
    _resend.cancel();
    endRound();
    if (_queue.empty())
        return;
    _currentWaitingCommandRequest = std::move(_queue.front());
    _queue.pop_front();
    dispatchCurrentCommand();
}

void RequestManager::dispatchCurrentCommand()
{
    _delivery = Delivery::InFlight;
    _heldReply.reset();
    if (!_roundClock.isRunning())
        startRound();
    // A command that cannot build its body, or whose first-send check fails, is met as a reply that it cannot
    // apply: the exception would otherwise reach whoever queued the request, or the loop, and leave it waiting.
    try {
        if (_socketClient->isConnected() || _socketClient->connect(currentPort()))
            writeCurrentCommand();
    } catch (const std::exception& error) {
        failToSend(error.what());
    } catch (...) {
        failToSend("unknown error");
    }
}

void RequestManager::failToSend(const std::string& error)
{
    _delivery = Delivery::Failed;
    endRound();
    refuseReply("Cannot send request " + commandText() + ": " + error);
}

void RequestManager::writeCurrentCommand()
{
    const proto::ProxyReq proxyReq{.clientVersion = Constants::CLIENT_APP_VERSION()};
    const proto::ServerHeaderReq serverHeaderReq = session().header();
    auto body = proto::encode(_currentWaitingCommandRequest->buildReq());
    _currentWaitingCommandRequest->announceSending();
    if (_currentWaitingCommandRequest->isWithdrawn()) {
        Debug::log("withdrew request " + commandText(), Debug::CHANNEL_RPC);
        return dispatchNextRequest();
    }
    Debug::log("sending request " + commandText(), Debug::CHANNEL_RPC);
    _socketClient->sendMessage(proxyReq, serverHeaderReq, std::move(body), {*this, &RequestManager::onSocketResponse},
                               isLoggingIn() ? SocketClient::Reply::Secret : SocketClient::Reply::Ordinary);
}

void RequestManager::dropEverything()
{
    std::vector<std::shared_ptr<AbstractRpcCommand>> dropped;
    if (_currentWaitingCommandRequest)
        dropped.push_back(std::exchange(_currentWaitingCommandRequest, nullptr));
    std::ranges::move(_queue, std::back_inserter(dropped));
    _delivery = Delivery::None;
    _heldReply.reset();
    _resend.cancel();
    endRound();
    _queue.clear();
    _batchedAudits.clear();
    _auditTimer.stop();
    _socketClient->close();
    // Told only once the queue is empty, so that whatever their owners send next goes out on its own.
    for (const auto& command : dropped)
        command->announceDropped();
}

// Replies

void RequestManager::onSocketResponse(SocketResponse& response)
{
    Debug::log("Received response for " + commandText(), Debug::CHANNEL_RPC);
    if (_delivery != Delivery::InFlight)
        return;
    _delivery = Delivery::Answered;
    endRound();

    // A reply that has to wait is moved, never copied: it may hold the whole content.
    Lifecycle& lifecycle = Platform::current().lifecycle();
    if (lifecycle.isActive())
        return handleResponse(response);
    lifecycle.runWhenActive(*this, [this, held = std::move(response), arrival = monotonicTime()]() mutable {
        // The reply sets the game's clock, which must not go back by the time spent in the background.
        held.heldFor = monotonicTime() - arrival;
        handleResponse(held);
    });
}

void RequestManager::handleResponse(SocketResponse& response)
{
    if (isSuccess(response))
        deliver(response);
    else if (!handleProxyFailure(response) && !handleServerFailure(response))
        refuseReply("Cannot decode server response for " + commandText() + " " + statusText(response));
}

void RequestManager::deliver(SocketResponse& response)
{
    const auto command = _currentWaitingCommandRequest;
    const auto& body = response.serverResp;
    if (!body || body->serverTime == 0 || !hasPartsForReader(command->requestType(), *body))
        return refuseReply("Incomplete server response for " + commandText());
    if (!isPlausibleServerTime(body->serverTime))
        return refuseReply("Impossible server time " + std::to_string(body->serverTime) + " for " + commandText());

    // A reply that the command cannot apply is the server's fault, and is met as a server error is.
    bool quoted = false;
    forEachWaitingAudit(_batchedAudits, _queue, [&](const AuditRecord& record) { quoted |= quotesBalances(record); });
    const auto balancesBefore = quoted ? std::optional(session().balances()) : std::nullopt;
    const std::uint64_t firstLaterAudit = _nextAuditSequence;
    try {
        command->onResponse(response);
    } catch (const std::exception& error) {
        return refuseReply("Cannot apply server response for " + commandText() + ": " + error.what());
    } catch (...) {
        return refuseReply("Cannot apply server response for " + commandText() + ": unknown error");
    }
    if (command->isReplyHeld()) {
        _heldReply = HeldReply{.balancesBefore = balancesBefore, .firstLaterAudit = firstLaterAudit};
        return;
    }
    goOnAfterReply(balancesBefore, firstLaterAudit);
}

void RequestManager::finishHeldReply(const AbstractRpcCommand& command, const std::optional<std::string>& refusal)
{
    if (&command != _currentWaitingCommandRequest.get() || !_heldReply)
        return;
    const HeldReply held = *std::exchange(_heldReply, std::nullopt);
    if (refusal)
        return refuseReply("Cannot apply server response for " + commandText() + ": " + *refusal);
    goOnAfterReply(held.balancesBefore, held.firstLaterAudit);
}

void RequestManager::goOnAfterReply(const std::optional<RequestSession::Balances>& balancesBefore,
                                    std::uint64_t firstLaterAudit)
{
    // A login or a sync replaces the player, and with it whatever was not reported yet.
    if (balancesBefore && !isLoggingIn() && !isSyncing())
        carryIntoWaitingAudits(*balancesBefore, session().balances(), firstLaterAudit, _batchedAudits, _queue);
    dispatchNextRequest();
}

bool RequestManager::handleProxyFailure(const SocketResponse& response)
{
    const std::string reason = abbreviated(response.proxyResp.errorMessage.value_or(""), MAX_LOGGED_REASON);
    switch (response.proxyResp.status) {
    case proto::ProxyStatus::PROXY_ERROR:
        reportServerError("proxy error for request " + commandText() + ":\n" + reason);
        return true;
    case proto::ProxyStatus::PROXY_SERVER_UNDER_MAINTENANCE:
        Debug::logWarning("Server under maintenance " + commandText() + ":\n" + reason);
        fetchMaintenanceText();
        return true;
    case proto::ProxyStatus::PROXY_CLIENT_VERSION_TOO_LOW:
        // The command stays current for good: nothing more leaves this client.
        Debug::logWarning("Received ProxyStatus.PROXY_CLIENT_VERSION_TOO_LOW " + reason, Debug::CHANNEL_RPC);
        popups().showVersionUpgradePopup();
        return true;
    default: return false;
    }
}

bool RequestManager::handleServerFailure(const SocketResponse& response)
{
    if (!response.serverHeaderResp)
        return false;
    const proto::ServerHeaderResp& header = *response.serverHeaderResp;
    const std::string reason = abbreviated(header.errorMessage.value_or(""), MAX_LOGGED_REASON);
    switch (header.status) {
    case proto::ServerStatus::SERVER_NEEDS_RESYNC:
        Debug::logWarning("Server status is SERVER_NEEDS_RESYNC, message: " + reason, Debug::CHANNEL_RPC);
        displayErrorPopup(session().text("contentUpdatePopupTitle"), session().text("contentUpdatePopupMessage"));
        return true;
    case proto::ServerStatus::SERVER_PLAYER_PROFILE_TRANSFERRED:
        Debug::logWarning("Player profile has been transferred " + reason, Debug::CHANNEL_RPC);
        displayErrorPopup(
            session().text("profileTransferredTitle"),
            session().text(DeviceHelper::isIOS() ? "profileTransferredMessage" : "profileTransferredMessageAndroid"));
        return true;
    case proto::ServerStatus::SERVER_ERROR:
        reportServerError("server error for request " + commandText() + ":\n" + reason, header.errorMessageToDisplay);
        return true;
    default: return false;
    }
}

void RequestManager::reportServerError(const std::string& logLine, const std::optional<std::string>& message)
{
    Debug::logError(logLine);
    displayErrorPopup(Constants::isProductionBuild() ? session().text("serverError") : logLine,
                      message ? *message : session().text("serverErrorMessage"));
}

void RequestManager::refuseReply(const std::string& logLine)
{
    // What the game cannot take is its own finding, not the server's message: the player reads the game's apology
    // in the player's language in every build, and the log keeps the detail.
    Debug::logError(logLine);
    displayErrorPopup(session().text("serverError"), session().text("serverErrorMessage"));
}

void RequestManager::fetchMaintenanceText()
{
    Platform::current().http().send({.url = Constants::MAINTENANCE_FILE_URL(), .sizeLimit = MAX_MAINTENANCE_TEXT_BYTES},
                                    *this, [this](const HttpResponse& file) {
                                        if (!file.ok())
                                            Debug::logError("Failed to load maintenance message " + file.error);
                                        displayErrorPopup(session().text("maintenance"),
                                                          file.ok() ? file.body : MAINTENANCE_TEXT, MAINTENANCE_IMAGE);
                                    });
}

void RequestManager::displayErrorPopup(const std::string& title, const std::string& message, const char* image)
{
    const ErrorNotice notice{abbreviated(title, MAX_SHOWN_LENGTH), abbreviated(message, MAX_SHOWN_LENGTH),
                             session().text("retry"), image};
    if (isLoggingIn() || isSyncing()) {
        popups().showErrorPopup(notice, {*this, &RequestManager::retryOnNewConnection});
    } else {
        // The server no longer has the state that the queued changes build on; the reload fetches its own.
        dropEverything();
        popups().showRpcErrorPopup(notice);
    }
}

void RequestManager::retryOnNewConnection()
{
    _socketClient->close();
    dispatchCurrentCommand();
}

// Lost replies and lost connections

void RequestManager::onUnreadableReply(const std::string& error)
{
    if (_delivery != Delivery::InFlight)
        return;
    _delivery = Delivery::Answered;
    endRound();
    Platform::current().lifecycle().runWhenActive(
        *this, [this, error] { refuseReply("Cannot decode server response for " + commandText() + ": " + error); });
}

void RequestManager::onRequestTimeout()
{
    resendRequestOnWrongResponse("request timeout for " + commandText());
}

void RequestManager::onSocketClosedByServer()
{
    resendRequestOnWrongResponse("Server closed connection for " + commandText());
}

void RequestManager::resendRequestOnWrongResponse(const std::string& logLine)
{
    const bool wasInFlight = _delivery == Delivery::InFlight;
    if (wasInFlight && isLoggingIn() && !moveLoginToNextPort())
        return onSocketConnectError();

    Debug::logError(logLine);
    if (wasInFlight) {
        // A plain timer: a pause must not stop it, and a reload that clears the animations must not lose it.
        _delivery = Delivery::ResendPending;
        _resend.cancel();
        _resend = setTimeout(*this, RESEND_DELAY, &RequestManager::dispatchCurrentCommand);
    }
}

/// False after the last port.
bool RequestManager::moveLoginToNextPort()
{
    if (++_portArrayIndex >= Constants::serverPorts().size()) {
        _portArrayIndex = 0;
        Debug::logError("Tried AllInOneLoginCommand in all ports and could not send it.");
        return false;
    }
    Debug::logWarning("AllInOneLoginCommand failed. Trying on port " + std::to_string(currentPort()));
    return true;
}

void RequestManager::startRound()
{
    _roundWaited = 0;
    _roundCountedUntil = monotonicTime();
    _roundClock.restart();
}

void RequestManager::endRound()
{
    _roundClock.stop();
}

void RequestManager::onRoundTick()
{
    const double now = monotonicTime();
    if (Platform::current().lifecycle().isActive())
        _roundWaited += std::min(now - _roundCountedUntil, MAX_COUNTED_GAP);
    _roundCountedUntil = now;
    // Half a tick's grace, as the ticks' gaps may each fall a little short of a second.
    if (_roundWaited + ROUND_TICK / 2 >= (isLoggingIn() || isSyncing() ? LOGIN_ROUND_DEADLINE : REQUEST_DEADLINE))
        onRoundDeadline();
}

/// Whatever the current try has come to, the command waits for the player's Retry, which sends it again on a new
/// connection; a login goes on from the port after the one that it was trying.
void RequestManager::onRoundDeadline()
{
    if (_delivery != Delivery::InFlight && _delivery != Delivery::ResendPending)
        return endRound();
    const std::string waited = fixedText(_roundWaited / 1000, 1);
    if (isLoggingIn()) {
        // A re-send that is still to come has moved to its port already.
        if (_delivery == Delivery::InFlight && ++_portArrayIndex >= Constants::serverPorts().size())
            _portArrayIndex = 0;
        Debug::logError(fmt::format("Tried AllInOneLoginCommand for {} s and could not send it. Next: port {}", waited,
                                    currentPort()));
    } else {
        Debug::logError("No whole reply for " + commandText() + " in " + waited + " s");
    }
    _resend.cancel();
    _socketClient->abandonReply();
    _delivery = Delivery::Failed;
    onSocketConnectError();
}

void RequestManager::onSocketConnectError()
{
    if (_delivery == Delivery::InFlight)
        _delivery = Delivery::Failed;
    endRound();
    AnimationClockController::pause();
    Platform::current().lifecycle().runWhenActive(*this, &RequestManager::showNoInternetPopup);
}

void RequestManager::showNoInternetPopup()
{
    if (std::exchange(_isNoInternetPopupShown, true))
        return;
    popups().showErrorPopup({session().text("noInternetPopupTitle"), session().text("noInternetPopupMessage"),
                             session().text("retry"), ERROR_IMAGE},
                            {*this, &RequestManager::onErrorPopupClosed});
}

void RequestManager::onErrorPopupClosed()
{
    _isNoInternetPopupShown = false;
    AnimationClockController::resume();
    if (_delivery == Delivery::Failed)
        dispatchCurrentCommand();
}

std::vector<const Owner*> RequestManager::ownersOfAwaitedReplies() const
{
    std::vector<const Owner*> owners;
    const auto add = [&](const AbstractRpcCommand* command) {
        if (!command || !paysOrSpendsOnItsReply(command->requestType()))
            return;
        for (const Owner* owner :
             {command->onSuccess.owner(), command->onFirstSend.owner(), command->onDropped.owner()}) {
            if (owner)
                owners.push_back(owner);
        }
    };
    add(_currentWaitingCommandRequest.get());
    for (const auto& queued : _queue)
        add(queued.get());
    return owners;
}

bool RequestManager::isLoggingIn() const
{
    return _currentWaitingCommandRequest &&
           _currentWaitingCommandRequest->requestType() == proto::ReqRepType::AllInOneLogin;
}

bool RequestManager::isSyncing() const
{
    return _currentWaitingCommandRequest &&
           _currentWaitingCommandRequest->requestType() == proto::ReqRepType::SyncPlayer;
}

int RequestManager::currentPort() const
{
    const auto& ports = Constants::serverPorts();
    return ports.at(_portArrayIndex < ports.size() ? _portArrayIndex : 0);
}

std::string RequestManager::commandText() const
{
    return _currentWaitingCommandRequest ? _currentWaitingCommandRequest->toString() : "null";
}

void RequestManager::setSession(std::unique_ptr<RequestSession> session)
{
    _session = std::move(session);
}

RequestSession& RequestManager::session()
{
    if (!_session)
        throw std::logic_error("The request manager has no session to read");
    return *_session;
}

RpcPopups& RequestManager::popups()
{
    if (!_popups)
        throw std::logic_error("The request manager has no popups to show");
    return *_popups;
}

} // namespace tarrowind
