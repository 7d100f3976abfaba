#pragma once

#include "game/tasks/AsyncTask.h"
#include "proto/Forward.h"

namespace tarrowind {

class ArtModel;
class SyncPlayerCommand;
class TimedLocationModel;

/// Fetches the signed-in player, and sets up all that depends on the player's state, language and settings.
class SyncPlayerAsyncTask final : public AsyncTask {
public:
    SyncPlayerAsyncTask();
    ~SyncPlayerAsyncTask() override;

    void execute() override;

protected:
    void onDispose() override;

private:
    void onReply(proto::BaseResp& reply);
    void onContentInstalled();
    /// The state has been weighed, and the content that came with it, if any, installed.
    void onWeighed(bool hasContent);
    /// The player built over the content, and all that depends on it.
    void applyPlayer();
    void takePlayer(const proto::PlayerStateTO& state);

    std::shared_ptr<SyncPlayerCommand> _command;
    /// The reply, its content taken out while that is installed. Shared with the worker that weighs its state.
    std::shared_ptr<const proto::RespSyncPlayer> _sync;

    Inject<ArtModel> _artModel{*this};
    Inject<TimedLocationModel> _timedLocationModel{*this};
};

} // namespace tarrowind
