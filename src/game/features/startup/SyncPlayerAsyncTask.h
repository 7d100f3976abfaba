#pragma once

#include "game/tasks/AsyncTask.h"
#include "proto/Forward.h"

namespace tarrowind {

class ArtModel;
class TimedLocationModel;

/// Fetches the signed-in player, and sets up all that depends on the player's state, language and settings.
class SyncPlayerAsyncTask final : public AsyncTask {
public:
    void execute() override;

private:
    void onReply(proto::BaseResp& reply);
    static void takeContent(proto::GameContentTO content);
    void takePlayer(const proto::PlayerStateTO& state);

    Inject<ArtModel> _artModel{*this};
    Inject<TimedLocationModel> _timedLocationModel{*this};
};

} // namespace tarrowind
