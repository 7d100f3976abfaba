#include "game/features/startup/SyncPlayerAsyncTask.h"

#include "base/Unicode.h"
#include "game/clocks/GameClock.h"
#include "game/core/Debug.h"
#include "game/events/LoadingEvents.h"
#include "game/features/startup/GameLoginAsyncTask.h"
#include "game/features/startup/LoginCommands.h"
#include "game/model/ArtModel.h"
#include "game/model/TimeUtil.h"
#include "game/model/content/GameContent.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/GamePlayer.h"
#include "game/model/player/PlayerStateBounds.h"
#include "game/model/timed/TimedLocationModel.h"
#include "game/rpc/RequestManager.h"
#include "game/ui/FontHelper.h"
#include "game/ui/audio/AudioHelper.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "platform/Timers.h"
#include "platform/Workers.h"
#include "proto/GameContent.h"
#include "proto/Operations.h"

#include <fmt/chrono.h>

namespace tarrowind {

SyncPlayerAsyncTask::SyncPlayerAsyncTask() = default;
SyncPlayerAsyncTask::~SyncPlayerAsyncTask() = default;

void SyncPlayerAsyncTask::execute()
{
    _command =
        make<SyncPlayerCommand>(toLowerCase(Platform::current().device().language), GameLoginAsyncTask::playerName());
    _command->onSuccess = {*this, &SyncPlayerAsyncTask::onReply};
    RequestManager::instance().sendRequest(_command);
}

void SyncPlayerAsyncTask::onDispose()
{
    // A reload stops every task, this one too while a worker weighs its reply or installs its content; the queue,
    // which waits for that, would then hold the reloaded game's login for ever. Nobody is left to apply the reply,
    // and the reload syncs anew, so the queue goes on: in a turn of its own, once every task has stopped, as a
    // request that leaves next is withdrawn only when the task that judges it is gone.
    if (_command && _command->isReplyHeld())
        callLater(*_command, [command = _command.get()] { command->replyApplied(); });
    AsyncTask::onDispose();
}

void SyncPlayerAsyncTask::onReply(proto::BaseResp& reply)
{
    const auto now = std::chrono::floor<std::chrono::seconds>(GameClock::instance().serverDate());
    Debug::logWarning(fmt::format("Server time: {:%F %T} UTC", fmt::gmtime(now.time_since_epoch().count())));

    // The player is built over the content, so that comes first; but a state that is refused keeps nothing of the
    // reply. So the state is weighed once, on a worker, against the content that it will meet, as the store will
    // hold it: one that comes with content by the worker that judges it, before it is installed or kept. The queue
    // waits meanwhile, so that what is refused is met as any reply that cannot be applied, and asked for again.
    auto& sync = *reply.respSyncPlayer;
    std::optional<proto::GameContentTO> content;
    if (sync.gameContent) {
        content = std::move(*sync.gameContent);
        sync.gameContent.reset();
    }
    _sync = std::make_shared<const proto::RespSyncPlayer>(std::move(sync));
    _command->holdReply();
    auto weigh = [sync = _sync](const ContentCounts& counts) { checkPlayerStateBounds(*sync->playerState, counts); };
    Callback<std::string> refused{*this, [this](const std::string& reason) { _command->replyRefused(reason); }};
    if (content) {
        return GameContent::instance().takeContent(std::move(*content), std::move(weigh),
                                                   {*this, &SyncPlayerAsyncTask::onContentInstalled}, refused);
    }
    Platform::current().workers().run(
        *this,
        [weigh = std::move(weigh), counts = ContentCounts::ofStore()]() mutable {
            // Let go here: the task may be gone, and the reply with it.
            const auto weighing = std::move(weigh);
            weighing(counts);
        },
        [this](std::monostate&) { onWeighed(false); }, std::move(refused));
}

void SyncPlayerAsyncTask::onContentInstalled()
{
    Debug::log(fmt::format("updated game content to version {}", GameContent::instance().contentVersion()));
    onWeighed(true);
}

void SyncPlayerAsyncTask::onWeighed(bool hasContent)
{
    // Held here: the task may go as it completes.
    const auto command = _command;
    try {
        applyPlayer();
    } catch (const std::exception& error) {
        // A refused reply leaves nothing behind, the content that came with it included: the content before it
        // answers again, and the next sync brings this one anew.
        if (hasContent)
            GameContent::instance().withdrawContent();
        return command->replyRefused(error.what());
    }
    command->replyApplied();
}

void SyncPlayerAsyncTask::applyPlayer()
{
    takePlayer(*_sync->playerState);
    // Only now has the server surely taken the name; until then every start sends it.
    GameLoginAsyncTask::forgetPlayerName();

    _artModel->artUpdateURL.reset();
    if (const auto url = _sync->artUpdateURL.value_or(""); !url.empty()) {
        Debug::logWarning("Server returned new art URL " + url);
        _artModel->artUpdateURL = url;
    }
    dispatch(PlayerSyncEvent(PlayerSyncEvent::PLAYER_SYNCED));
    dispatchCompleteSignal();
}

void SyncPlayerAsyncTask::takePlayer(const proto::PlayerStateTO& state)
{
    AccountManager::instance().setPlayer(
        make<GamePlayer>(state, GamePlayer::Role::SignedIn, GamePlayer::Bounds::Weighed));

    const auto& setting = signedInPlayer().playerTokens().setting();
    AudioHelper::instance().setSoundOn(setting.soundOnOrDefault());
    AudioHelper::instance().setMusicOn(setting.musicOnOrDefault());
    TimeUtil::init();
    FontHelper::init();
    _timedLocationModel->populateData(state.profile->locationEntriesLeft);
}

} // namespace tarrowind
