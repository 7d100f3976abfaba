#pragma once

#include "game/tasks/AsyncTask.h"
#include "proto/Forward.h"

namespace tarrowind {

class BattleModel;
class TimedLocationModel;

/// Spends a location's price, asks for its battle and fills the battle model. When no battle comes, it ends
/// every chain with the error popup whose reload brings the price back. An entry into an event that has ended
/// before the request left is withdrawn instead: the price comes back, the player is told, and the task completes
/// without a battle, which its chain reads from `isWithdrawn`.
class EnterMapLocationAsyncTask final : public AsyncTask {
public:
    EnterMapLocationAsyncTask(std::string locationId, proto::Currency currency)
        : _locationId(std::move(locationId)), _currency(currency)
    {
    }

    /// Throws rule error 301, 303 or 407 unless the player may enter.
    static void checkRules(const std::string& locationId, proto::Currency currency);

    void execute() override;
    bool isWithdrawn() const { return _isWithdrawn; }

private:
    void spendPrice(const proto::LocationTO& location) const;
    void onEventEnded(const proto::LocationTO& location);
    void onReply(const proto::BaseResp& reply, double serverTimeApplied);
    void recordEntry(const std::string& locationId);
    static void offerReload();

    Inject<BattleModel> _battleModel{*this};
    Inject<TimedLocationModel> _timedLocationModel{*this};
    std::string _locationId;
    proto::Currency _currency;
    bool _isWithdrawn = false;
};

} // namespace tarrowind
