/*
 * Changes a test's session by other ways than play: the stored account before a start, the popups,
 * the request queue, the session that makes the request headers, and the clock. What the server is
 * to do, such as answer late, is arranged before the game sends anything. forceReload and
 * holdTheQueue act on the game within a turn of its loop, and forceReload then waits for the
 * outcome.
 */
#include "support/driver/SessionSteps.h"

#include "game/core/GameMonitor.h"
#include "game/model/audits/TeamAudits.h"
#include "game/rpc/AbstractRpcCommand.h"
#include "game/rpc/RequestManager.h"
#include "game/services/PlayerRequestSession.h"
#include "game/ui/popups/ErrorPopup.h"
#include "platform/Lifecycle.h"
#include "platform/Loop.h"
#include "platform/Platform.h"
#include "proto/Account.h"
#include "support/driver/Driver.h"
#include "support/driver/StageSearch.h"

namespace tarrowind {

void installEdited(Driver& game, const std::string& preset, const PlayerEdit& edit)
{
    game.installAccount(preset);
    game.server().editAccount([&](proto::StoredAccount& account) { edit(*account.progress->state); });
}

void startEdited(Driver& game, const std::string& preset, const PlayerEdit& edit)
{
    installEdited(game, preset, edit);
    game.start();
}

void forceReload(Driver& game, double delay)
{
    const auto popup = make<RpcErrorPopup>("Reload", "The game must be reloaded.", true, "Reload");
    game.loop().turn([&] { PopUpManager::instance().addPopUp(popup); });
    if (delay > 0)
        game.runFor(delay);
    // A reload already on its way, a language change's say, clears every popup as it starts, this one among them,
    // maybe before it has even shown: that reload is the one asked for.
    std::shared_ptr<DisplayObject> confirm;
    game.waitUntil("a chance to answer the error popup", [&] {
        const auto shown = game.find<RpcErrorPopup>();
        confirm = shown ? shown->getChildByName("confirmButton") : nullptr;
        // The button is looked up afresh on each turn. If the wait ends while the popup still
        // lives, confirm is set and can be touched, which is what the tap below rests on.
        return popup->isDisposed() || (confirm && touchablePoint(*confirm));
    });
    if (!popup->isDisposed())
        game.tap(*confirm);
    // Neither half is enough alone: the popup may be gone while the old scene is still up, and the
    // preloader may already be the scene when the popup is raised.
    game.waitUntil("the reload", [&] { return popup->isDisposed() && GameMonitor::currentSceneName() == "PRELOADER"; });
}

void holdTheQueue(Driver& game, std::int64_t delay)
{
    game.errors.allow("request timeout for AuditChangeCommand");
    // The delay must be in place before the flush below sends the change, or the answer would not
    // be held back.
    game.addFault({.operation = proto::ReqRepType::AuditChange, .delay = delay});
    game.loop().turn([] {
        RequestManager::instance().sendAuditChange(SwitchTeamAuditCommand());
        RequestManager::instance().flushAudits();
    });
}

namespace {

/// The game's own session, but for one header that cannot be made.
class FailingSession final : public RequestSession {
public:
    explicit FailingSession(std::function<bool()> fails) : _fails(std::move(fails)) {}

    proto::ServerHeaderReq header() const override
    {
        if (_fails())
            throw std::runtime_error("the test broke this send");
        return _session.header();
    }
    Balances balances() const override { return _session.balances(); }
    std::string text(std::string_view id) const override { return _session.text(id); }
    void deliverNotifications(const proto::List<proto::NotificationTO>& notifications) override
    {
        _session.deliverNotifications(notifications);
    }

private:
    std::function<bool()> _fails;
    PlayerRequestSession _session;
};

} // namespace

void failNextSend(Driver& game, proto::ReqRepType operation)
{
    game.errors.expect("Cannot send request");
    // The lambda keeps `failed` between calls. Requests of other operations pass without using up
    // the failure; the first header made for `operation` sets it and throws, and every later one
    // passes. The session stays installed after that and hands everything on to the one it wraps.
    RequestManager::instance().setSession(std::make_unique<FailingSession>([operation, failed = false]() mutable {
        const auto* current = RequestManager::instance().currentCommand();
        if (failed || !current || current->requestType() != operation)
            return false;
        return failed = true;
    }));
}

void spendTimeAway(Driver& game, double absence)
{
    auto& lifecycle = game.platform().lifecycle();
    lifecycle.setActive(false);
    // These frames run while the game is inactive, before the clock jumps, and one more runs after
    // the jump, so the absence has passed in full by the time the game is active again.
    game.runFrames(2);
    game.loop().settle();
    game.skipTime(absence);
    game.runFrames(1);
    lifecycle.setActive(true);
}

std::vector<proto::BaseReq> requestsOf(Driver& game, proto::ReqRepType operation)
{
    // A copy, so the erasing below leaves the server's own record whole.
    auto requests = game.server().requests();
    std::erase_if(requests, [operation](const proto::BaseReq& request) { return request.type != operation; });
    return requests;
}

} // namespace tarrowind
