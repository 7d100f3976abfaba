#include "devserver/GameServer.h"

#include "base/Files.h"
#include "devserver/Lists.h"
#include "devserver/Presets.h"
#include "devserver/operations/Operations.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <string_view>
#include <unordered_set>

namespace tarrowind::devserver {

using proto::BaseReq;
using proto::BaseResp;
using proto::ProxyStatus;
using proto::ReqRepType;
using proto::ServerStatus;

namespace {

constexpr std::size_t HISTORY_LENGTH = 5000;

struct Answer {
    proto::ServerHeaderResp header{.status = ServerStatus::SERVER_OK};
    std::optional<BaseResp> body;
};

std::string proxyReply(ProxyStatus status, const std::string& message)
{
    return proto::encodeFrame({.proxy = proto::encode(proto::ProxyResp{.status = status, .errorMessage = message})});
}

std::string serverReply(const Answer& answer)
{
    return proto::encodeFrame({.proxy = proto::encode(proto::ProxyResp{.status = ProxyStatus::PROXY_OK}),
                               .header = proto::encode(answer.header),
                               .body = answer.body ? proto::encode(*answer.body) : ""});
}

Answer failure(ServerStatus status, const std::string& message)
{
    return {.header = {.status = status, .errorMessage = message}};
}

template <class Item>
void remember(std::deque<Item>& history, Item item)
{
    history.push_back(std::move(item));
    if (history.size() > HISTORY_LENGTH)
        history.pop_front();
}

Time systemTime()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace

class GameServer::Core {
public:
    explicit Core(GameServerOptions given)
        : options(std::move(given)),
          world(options.contentFolder.empty() ? executableDirectory() / "content" : options.contentFolder),
          store(options.dataFolder.empty() ? "" : options.dataFolder / "accounts.sqlite"), random(options.seed),
          contentVersion(world.content().version)
    {
        world.preset(options.preset);
    }

    Time now() const { return (options.clock ? options.clock() : systemTime()) + clockOffset; }

    Reply handle(const proto::Frame& frame, bool firstOnConnection)
    {
        proto::ServerHeaderReq header;
        BaseReq request;
        try {
            proto::decode<proto::ProxyReq>(frame.proxy);
            if (!frame.header || frame.body.empty())
                throw proto::DecodeError("A request needs a header and a body.");
            header = proto::decode<proto::ServerHeaderReq>(*frame.header);
            request = proto::decode<BaseReq>(frame.body);
        } catch (const proto::DecodeError& error) {
            report(fmt::format("malformed request: {}", error.what()));
            return {.bytes = proxyReply(ProxyStatus::PROXY_ERROR, error.what())};
        }
        record(request);

        const Fault fault = takeFault(request.type);
        Reply reply{.close = fault.close, .delay = fault.delay, .split = fault.split, .trickle = fault.trickle};
        if (fault.proxyStatus) {
            reply.bytes = proxyReply(*fault.proxyStatus, "Forced by a control");
        } else if (fault.serverStatus) {
            reply.bytes = serverReply({.header = {*fault.serverStatus, "Forced by a control", fault.messageToDisplay}});
        } else if (request.type == ReqRepType::Debug && isLoggedIn(header)) {
            return misbehave(request.reqDebug.value_or({}).type);
        } else {
            const Answer answered = spoil(answer(header, request, firstOnConnection), fault);
            reply.bytes = fault.undecodable ? undecodableReply(answered) : serverReply(answered);
        }
        if (fault.drop || fault.close)
            reply.bytes.clear();
        if (fault.oversized)
            reply.bytes.replace(0, proto::IOUtil::LENGTH_SIZE, proto::IOUtil::intToBytes(0x7FFFFFFF));
        reply.bytes += unaskedReplies(fault.unasked);
        return reply;
    }

    proto::StoredAccount load(const std::string& id)
    {
        auto account = store.find(id.empty() ? store.lastLogin().value_or("") : id);
        require(account.has_value(), id.empty() ? "nobody has logged in yet" : "unknown account " + id);
        return std::move(*account);
    }

    void change(const std::string& id, const std::function<void(Player&)>& edit)
    {
        const std::scoped_lock lock(mutex);
        proto::StoredAccount account = load(id);
        Player player(world, account, now());
        edit(player);
        store.save(account);
    }

    /// Before the clock goes back. A package that has run out has ended for good, though its end will lie ahead
    /// again. An account's next request cannot tell: a set-back shorter than the time since its last one leaves the
    /// clock ahead of that, and a longer one is measured from it.
    void endRunOutPackages()
    {
        const Time time = now();
        for (auto& account : store.all()) {
            Player player(world, account, time);
            if (player.dropEndedPackages())
                store.save(account);
        }
    }

    std::mutex mutex;
    GameServerOptions options;
    const World world;
    AccountStore store;
    Random random;
    std::atomic<Time> clockOffset = 0;
    int contentVersion;
    std::string artVersion;
    std::string artUrl;
    std::vector<Fault> faults;
    ForcedOutcomes forced;
    /// The letters that each account has been sent in this run and still holds, for `resendNotifications`: a claimed
    /// one is let go at the account's next reply, so that this holds no more than the accounts' mail.
    std::map<std::string, std::vector<std::string>> sentMail;
    std::set<std::string> resendTo;
    std::deque<std::string> problems;
    std::deque<BaseReq> requests;
    /// The moves of the clock by the controls, and how many of them each account has been told of by a reply's time.
    int clockMoves = 0;
    std::map<std::string, int> clockMovesHeard;

private:
    void report(const std::string& problem)
    {
        remember(problems, problem);
        if (options.log)
            options.log(problem);
    }

    void record(BaseReq request)
    {
        if (request.reqAllInOneLogin && request.reqAllInOneLogin->cinta)
            request.reqAllInOneLogin->cinta = "(withheld)";
        remember(requests, std::move(request));
    }

    Fault takeFault(ReqRepType type)
    {
        const auto due =
            std::ranges::find_if(faults, [type](const Fault& f) { return f.operation.value_or(type) == type; });
        if (due == faults.end())
            return {};
        const Fault fault = *due;
        if (--due->times <= 0)
            faults.erase(due);
        return fault;
    }

    bool isLoggedIn(const proto::ServerHeaderReq& header)
    {
        const auto ticket = store.check(AccountStore::SecretKind::Ticket, header.authenticationTicket);
        return ticket && !ticket->retired;
    }

    static Answer spoil(Answer answer, const Fault& fault)
    {
        const bool isSync = answer.body && answer.body->respSyncPlayer && answer.body->respSyncPlayer->playerState;
        if (fault.unreadable && isSync)
            answer.body->respSyncPlayer->playerState->profile.reset();
        else if (fault.unreadable && answer.body)
            answer.body = BaseResp{.type = answer.body->type, .serverTime = answer.body->serverTime};
        if (answer.body && fault.serverTime)
            answer.body->serverTime = *fault.serverTime;
        return answer;
    }

    /// A body that ends inside its first number.
    static std::string undecodableReply(const Answer& answer)
    {
        return proto::encodeFrame({.proxy = proto::encode(proto::ProxyResp{.status = ProxyStatus::PROXY_OK}),
                                   .header = proto::encode(answer.header),
                                   .body = "\x08\xff"});
    }

    /// Errors, so that a game that takes one for the answer to its next request shows it.
    static std::string unaskedReplies(std::size_t size)
    {
        const std::string one = proxyReply(ProxyStatus::PROXY_ERROR, "Nobody asked for this");
        std::string replies;
        replies.reserve(size + one.size());
        while (replies.size() < size)
            replies += one;
        return replies;
    }

    static Reply misbehave(proto::DebugType type)
    {
        if (type == proto::DebugType::DEBUG_NO_RESPONSE)
            return {};
        if (type == proto::DebugType::DEBUG_TIMEOUT)
            return {.close = true};
        return {.bytes = serverReply(failure(ServerStatus::SERVER_ERROR, "Test error"))};
    }

    void tellsTheTime(const std::string& accountId) { clockMovesHeard[accountId] = clockMoves; }

    /// An account that no reply has told the time in this run has heard none of the moves.
    bool hasHeardEveryClockMove(const std::string& accountId) const
    {
        const auto heard = clockMovesHeard.find(accountId);
        return (heard == clockMovesHeard.end() ? 0 : heard->second) == clockMoves;
    }

    /// A request refused by a time that its game could not know: the clock has moved since the last reply that told
    /// the account the time. An honest game can send it, so it is refused as any other but is no problem. Judged
    /// after the refusal has undone the request, which tells no time.
    bool isRefusalByAnUnheardClock(const std::exception& error, const proto::ServerHeaderReq& header)
    {
        if (!dynamic_cast<const ClockRefusal*>(&error))
            return false;
        const auto ticket = store.check(AccountStore::SecretKind::Ticket, header.authenticationTicket);
        return ticket && !hasHeardEveryClockMove(ticket->accountId);
    }

    Answer answer(const proto::ServerHeaderReq& header, const BaseReq& request, bool firstOnConnection)
    {
        try {
            AccountStore::Transaction transaction(store);
            Answer result = request.type == ReqRepType::AllInOneLogin
                                ? answerLogin(request)
                                : answerPlayer(header, request, firstOnConnection);
            transaction.commit();
            return result;
        } catch (const std::exception& error) {
            if (!isRefusalByAnUnheardClock(error, header))
                report(fmt::format("operation {} refused: {}", static_cast<int>(request.type), error.what()));
            return failure(ServerStatus::SERVER_ERROR, error.what());
        }
    }

    Answer answerLogin(const BaseReq& request)
    {
        BaseResp reply{.type = request.type, .serverTime = now()};
        reply.respAllInOneLogin = logIn(*request.reqAllInOneLogin, world, store, options.preset, reply.serverTime);
        if (const auto ticket = store.check(AccountStore::SecretKind::Ticket,
                                            reply.respAllInOneLogin->authenticationTicket.value_or("")))
            tellsTheTime(ticket->accountId);
        return {.body = std::move(reply)};
    }

    Answer answerPlayer(const proto::ServerHeaderReq& header, const BaseReq& request, bool firstOnConnection)
    {
        const auto ticket = store.check(AccountStore::SecretKind::Ticket, header.authenticationTicket);
        require(ticket.has_value(), "unknown ticket");
        if (ticket->retired)
            return failure(ServerStatus::SERVER_PLAYER_PROFILE_TRANSFERRED, "The account is on another device");

        // The game drops an audit batch that fails, so one is applied even when its content is stale.
        const bool mustResync = header.contentVersion != contentVersion && request.type != ReqRepType::SyncPlayer;
        const Answer resync = failure(ServerStatus::SERVER_NEEDS_RESYNC, "The content has changed");
        if (mustResync && request.type != ReqRepType::AuditChange)
            return resync;

        BaseResp reply = applyOnce(ticket->accountId, request, firstOnConnection);
        if (reply.respSyncPlayer)
            addUpdates(*reply.respSyncPlayer, header);
        return mustResync ? resync : Answer{.body = std::move(reply)};
    }

    /// Puts in the reply the letters that the account has not been sent yet and, when it is asked to resend, first
    /// those of this run that it still holds: a late reply can bring each once, but a letter whose acknowledgement
    /// the server has taken is gone for good, and is let go here.
    void sendMail(const std::string& accountId, proto::List<proto::StoredNotification>& mail, BaseResp& reply)
    {
        const auto keyOf = [](const proto::StoredNotification& letter) {
            return letter.notification->sequencedTimestamp.view();
        };
        std::vector<std::string> sentBefore;
        if (auto held = sentMail.extract(accountId))
            sentBefore = std::move(held.mapped());
        const std::unordered_set<std::string_view> wasSent(sentBefore.begin(), sentBefore.end());
        if (resendTo.erase(accountId)) {
            for (const auto& letter : mail) {
                if (wasSent.contains(keyOf(letter)))
                    reply.notifications.push_back(*letter.notification);
            }
        }
        std::vector<std::string> sent;
        for (auto& letter : mail) {
            const bool isNew = !std::exchange(letter.sent, true);
            if (isNew)
                reply.notifications.push_back(*letter.notification);
            if (isNew || wasSent.contains(keyOf(letter)))
                sent.emplace_back(keyOf(letter));
        }
        if (!sent.empty())
            sentMail[accountId] = std::move(sent);
    }

    BaseResp applyOnce(const std::string& accountId, const BaseReq& request, bool mayBeResent)
    {
        const Time time = now();
        proto::StoredAccount account = load(accountId);
        const std::string encoded = proto::encode(request);
        if (mayBeResent && isResendOf(request, encoded, account.lastRequest)) {
            auto reply = proto::decode<BaseResp>(account.lastReply);
            if (!mustAnswerAsFirstSent(account, time)) {
                Player player(world, account, time);
                player.followClock();
                reply.serverTime = time;
                account.lastReply = proto::encode(reply);
                store.save(account);
                tellsTheTime(accountId);
            }
            return reply;
        }

        Player player(world, account, time);
        player.followClock();
        BaseResp reply{.type = request.type, .serverTime = time};
        const auto reportForPlayer = [&](const std::string& problem) { report(accountId + ": " + problem); };
        Call call{request, reply, player, world, store, random, forced, reportForPlayer};
        runOperation(call);
        sendMail(accountId, player.progress().mail, reply);

        account.lastRequest = encoded;
        account.lastReply = proto::encode(reply);
        store.save(account);
        tellsTheTime(accountId);
        return reply;
    }

    /// The game measures a clock set back between the times of the replies that it reads, and the account's times
    /// follow it between requests, so that both move them by as much. A game that resends a request may or may not
    /// have read the first reply. Either way it measures as the account followed when the resend is answered as
    /// first sent, its time included: needed once the clock has gone back since, or the account's times were moved
    /// back at the first sending. Otherwise nothing goes back, and the reply tells the time as it is now, which is
    /// then the time of the reply to answer a further resend with.
    static bool mustAnswerAsFirstSent(const proto::StoredAccount& account, Time now)
    {
        return now < account.lastRequestTime.value_or(now) || account.lastRequestFollowedSetBack.value_or(false);
    }

    /// A batch of changes carries the player's settings as they stand at each sending, so a resent batch may
    /// differ from its first sending in them alone.
    static bool isResendOf(const BaseReq& request, const std::string& encoded, const std::string& last)
    {
        if (encoded == last)
            return true;
        if (!request.reqAuditChange || last.empty())
            return false;
        const auto withoutSettings = [](BaseReq batch) {
            for (auto& change : batch.reqAuditChange->auditChanges) {
                if (change.updateSettingAuditChange)
                    change.updateSettingAuditChange->setting.reset();
            }
            return proto::encode(batch);
        };
        try {
            const auto lastRequest = proto::decode<BaseReq>(last);
            return lastRequest.reqAuditChange && withoutSettings(request) == withoutSettings(lastRequest);
        } catch (const proto::DecodeError&) {
            return false;
        }
    }

    void addUpdates(proto::RespSyncPlayer& reply, const proto::ServerHeaderReq& header) const
    {
        if (header.contentVersion != contentVersion) {
            reply.gameContent = world.content();
            reply.gameContent->version = contentVersion;
        }
        if (!artUrl.empty() && header.artVersion != artVersion)
            reply.artUpdateURL = artUrl;
    }
};

GameServer::GameServer(GameServerOptions options) : _core(std::make_unique<Core>(std::move(options))) {}

GameServer::~GameServer() = default;

Reply GameServer::handle(const proto::Frame& request, bool firstOnConnection)
{
    const std::scoped_lock lock(_core->mutex);
    return _core->handle(request, firstOnConnection);
}

Time GameServer::now() const
{
    return _core->now();
}

void GameServer::moveClock(Time by)
{
    const std::scoped_lock lock(_core->mutex);
    if (by < 0)
        _core->endRunOutPackages();
    _core->clockOffset += by;
    ++_core->clockMoves;
}

void GameServer::restart(bool resetsClock)
{
    const std::scoped_lock lock(_core->mutex);
    _core->faults.clear();
    _core->forced = {};
    _core->sentMail.clear();
    _core->resendTo.clear();
    if (resetsClock && _core->clockOffset > 0)
        _core->endRunOutPackages();
    if (resetsClock && _core->clockOffset != 0)
        ++_core->clockMoves;
    if (resetsClock)
        _core->clockOffset = 0;
}

void GameServer::addFault(const Fault& fault)
{
    const std::scoped_lock lock(_core->mutex);
    _core->faults.push_back(fault);
}

void GameServer::bumpContentVersion()
{
    const std::scoped_lock lock(_core->mutex);
    ++_core->contentVersion;
}

void GameServer::setArt(const std::string& version, const std::string& url)
{
    const std::scoped_lock lock(_core->mutex);
    _core->artVersion = version;
    _core->artUrl = url;
}

void GameServer::forceConflict()
{
    const std::scoped_lock lock(_core->mutex);
    _core->forced.conflict = true;
}

void GameServer::forceLostQuickCombat()
{
    const std::scoped_lock lock(_core->mutex);
    _core->forced.lostQuickCombat = true;
}

void GameServer::forceNoMatch(int times)
{
    const std::scoped_lock lock(_core->mutex);
    _core->forced.emptyMatchMakings = times;
}

void GameServer::resendNotifications(const std::string& accountId)
{
    const std::scoped_lock lock(_core->mutex);
    _core->resendTo.insert(_core->load(accountId).id);
}

std::size_t GameServer::lettersKeptToResend() const
{
    const std::scoped_lock lock(_core->mutex);
    std::size_t count = 0;
    for (const auto& [account, letters] : _core->sentMail)
        count += letters.size();
    return count;
}

void GameServer::forceGamble(bool won)
{
    const std::scoped_lock lock(_core->mutex);
    _core->forced.gambleWon = won;
}

std::string GameServer::createAccount(const std::string& preset, const std::string& name,
                                      const std::optional<std::string>& gameServiceId)
{
    const std::scoped_lock lock(_core->mutex);
    proto::StoredAccount account = newAccount(_core->world, _core->store, preset, now());
    account.progress->state->profile->name = name;
    account.gameServiceId = gameServiceId;
    _core->store.save(account);
    return _core->store.issue(AccountStore::SecretKind::Key, account.id);
}

void GameServer::setPresetOfNewAccounts(const std::string& preset)
{
    const std::scoped_lock lock(_core->mutex);
    _core->options.preset = _core->world.preset(preset).id;
}

void GameServer::loadPreset(const std::string& preset, const std::string& accountId)
{
    _core->change(accountId, [&](Player& player) { applyPreset(player, player.world().preset(preset)); });
}

void GameServer::editAccount(const std::function<void(proto::StoredAccount&)>& edit, const std::string& accountId)
{
    _core->change(accountId, [&](Player& player) {
        const proto::AccountProgress before = player.progress();
        edit(player.account());
        player.startGivenHoldings(before);
    });
}

void GameServer::retireKey(const std::string& accountId)
{
    _core->change(accountId, [this](Player& player) { _core->store.retireSecrets(player.account().id); });
}

void GameServer::notify(const proto::NotificationTO& notification, const std::string& accountId)
{
    _core->change(accountId, [&](Player& player) {
        proto::NotificationTO completed = notification;
        applyPvPNews(player, completed);
        player.notify(std::move(completed));
    });
}

void GameServer::addHonour(int points, const std::string& accountId)
{
    _core->change(accountId, [points](Player& player) { player.addHonour(points); });
}

proto::StoredAccount GameServer::account(const std::string& accountId) const
{
    const std::scoped_lock lock(_core->mutex);
    return _core->load(accountId);
}

proto::PlayerStateTO GameServer::playerState(const std::string& accountId) const
{
    return *account(accountId).progress->state;
}

std::vector<std::string> GameServer::problems() const
{
    const std::scoped_lock lock(_core->mutex);
    return {_core->problems.begin(), _core->problems.end()};
}

std::vector<BaseReq> GameServer::requests() const
{
    const std::scoped_lock lock(_core->mutex);
    return {_core->requests.begin(), _core->requests.end()};
}

} // namespace tarrowind::devserver
