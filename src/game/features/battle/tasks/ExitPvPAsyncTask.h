#pragma once

#include "game/tasks/AsyncTask.h"
#include "proto/Forward.h"

namespace tarrowind {

class AdjustLocationEventsModel;
class BattleModel;

/// Tells the server how a PvP battle ended, and announces what became of a won layer.
class ExitPvPAsyncTask final : public AsyncTask {
public:
    explicit ExitPvPAsyncTask(bool battleWon) : _battleWon(battleWon) {}

    void execute() override;

    /// Whether the reply held an occupation or a conflict, and so an end scene has been asked for.
    bool hasOutcome() const { return _hasOutcome; }

private:
    void onReply(const proto::BaseResp& reply);
    void applyWin(const proto::RespPvPExitLocation& exit);

    Inject<BattleModel> _battleModel{*this};
    Inject<AdjustLocationEventsModel> _adjustLocationEvents{*this};
    bool _battleWon;
    bool _hasOutcome = false;
};

} // namespace tarrowind
