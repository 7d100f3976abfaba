#pragma once

#include "game/tasks/AsyncTask.h"

namespace tarrowind {

class BattleModel;

/// Loads the sounds, the background, the controls and the first fighters of the model's battle.
class LoadBattleAsyncTask final : public AsyncTask {
public:
    void execute() override;

private:
    void onProgress(double ratio);
    double measureBackPlane() const;

    Inject<BattleModel> _battleModel{*this};
    double _startTime = 0;
};

} // namespace tarrowind
