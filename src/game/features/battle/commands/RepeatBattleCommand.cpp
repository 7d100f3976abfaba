/*
 * Starts the location just won once more: the old battle is released, the location is entered, and
 * then the enemies are loaded and the fight begins. The tasks run in sequence and share the battle
 * model, so each finds there what the earlier ones have left.
 */
#include "game/features/battle/commands/RepeatBattleCommand.h"

#include "engine/display/Container.h"
#include "game/features/battle/BattleLoadService.h"
#include "game/features/battle/BattleService.h"
#include "game/features/battle/Character.h"
#include "game/features/battle/models/BattleModel.h"
#include "game/features/battle/tasks/BattleUsageEvents.h"
#include "game/features/battle/tasks/EnterMapLocationAsyncTask.h"
#include "game/features/battle/tasks/OnwardFromEntryCommand.h"
#include "game/features/battle/tasks/StartFightCommand.h"
#include "game/ui/assets/AssetPacks.h"
#include "proto/Operations.h"

namespace tarrowind {

namespace {

/// Releases the beaten battle, but keeps the assets that the next one needs too.
class UnloadLastLayerEnemiesTask final : public Task {
public:
    void execute() override
    {
        _loadService->unloadEnemies();
        _battleModel->onBattleUnload();
        _battleService->onUnload();
        // A fresh container takes the place of the old effect layer once the model and the service
        // have been unloaded.
        _battleModel->effectLayer = make<Container>();
    }

private:
    Inject<BattleModel> _battleModel{*this};
    Inject<BattleLoadService> _loadService{*this};
    Inject<BattleService> _battleService{*this};
};

/// Loads the first layer's enemies.
class LoadFirstEnemiesCharactersTask final : public AsyncTask {
public:
    void execute() override
    {
        // The enemies are read when the task runs, thus after the location has been entered, and
        // not when the chain is built.
        BattleAssets::enqueueCharacters(cardsOf(_battleModel->currentEnemies()));
        BattleAssets::manager().loadQueue(*this, [this](double ratio) {
            // Progress comes as a ratio. A report of 0.5 is ignored, and only 1 lets the sequence
            // go on.
            if (ratio == 1)
                dispatchCompleteSignal();
        });
    }

private:
    Inject<BattleModel> _battleModel{*this};
};

} // namespace

void RepeatBattleCommand::execute()
{
    BattleUsageEvents::logRestart(_battleModel->locationId());

    addTask(make<UnloadLastLayerEnemiesTask>());
    // The location id is read here, while the chain is being built and before the unload task
    // touches the model.
    const auto entry = make<EnterMapLocationAsyncTask>(_battleModel->locationId(), proto::Currency::CurrencyStamina);
    addTask(entry);
    // Receives the same entry object that was queued just above, which has therefore run by the
    // time this command starts.
    addTask(make<OnwardFromEntryCommand>(
        entry, std::vector<std::shared_ptr<Task>>{make<LoadFirstEnemiesCharactersTask>(),
                                                  make<StartFightCommand>(StartFightCommand::Occasion::Repeat)}));
    BatchCommand::execute();
}

} // namespace tarrowind
