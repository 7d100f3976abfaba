/*
 * Declares the task that reports a battle's end; the flag given at construction goes into the
 * request and later decides what the reply changes.
 */
#pragma once

#include "game/tasks/AsyncTask.h"
#include "proto/Forward.h"

namespace tarrowind {

class AdjustLocationEventsModel;
class BattleModel;

/// Tells the server how the battle ended.
class ExitBattleAsyncTask final : public AsyncTask {
public:
    explicit ExitBattleAsyncTask(bool battleWon) : _battleWon(battleWon) {}

    void execute() override;
    std::string getLabel() const override;

private:
    void onReply(const proto::BaseResp& reply);

    Inject<BattleModel> _battleModel{*this};
    // Used when the chain was cut off and the rewards are given from here.
    Inject<AdjustLocationEventsModel> _adjustLocationEvents{*this};
    bool _battleWon;
};

} // namespace tarrowind
