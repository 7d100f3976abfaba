#pragma once

#include "game/tasks/AsyncTask.h"

namespace tarrowind {

class BattleModel;
struct BuyEnergyEvent;

/// Repeats the won battle if the stamina is there or is bought now.
class BattleCheckCurrencyCommand final : public AsyncTask {
public:
    void execute() override;

private:
    void repeat();
    void offerStore(int gemsNeeded);
    void openStore();
    void offerRefill();
    void onBuy(const BuyEnergyEvent& purchase);

    Inject<BattleModel> _battleModel{*this};
};

} // namespace tarrowind
