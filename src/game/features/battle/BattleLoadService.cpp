/*
 * Loads the art of the next layer's enemies and releases that of the beaten layer, sparing what
 * the player's fighters or the coming enemies share with it.
 */
#include "game/features/battle/BattleLoadService.h"

#include "game/core/Debug.h"
#include "game/features/battle/Character.h"
#include "game/features/battle/models/BattleModel.h"
#include "game/ui/assets/AssetPacks.h"
#include "platform/Timers.h"

namespace tarrowind {
namespace {

void appendAssetNames(std::vector<std::string>& names, const Characters& fighters)
{
    for (const auto& fighter : fighters)
        std::ranges::move(BattleAssets::getCharacterAssets(fighter->card()), std::back_inserter(names));
}

} // namespace

void BattleLoadService::loadNextLayerEnemies(Callback<> onLoaded)
{
    // The clock starts before the request, so the logged time includes any wait for a load already
    // running.
    const auto report = [start = monotonicTime(), onLoaded] {
        Debug::log("Battle assets load time: " + std::to_string(toInt64(monotonicTime() - start)) + "ms");
        onLoaded();
    };
    // The last skill's celebration may still be loading.
    BattleAssets::manager().loadWhenFree(BattleAssets::characterFiles(cardsOf(_model->nextLayerEnemies())),
                                         {*this, report});
}

void BattleLoadService::unloadEnemies()
{
    // Must run while the model still counts the beaten layer as current; after that the wrong
    // enemies would be listed.
    std::vector<std::string> kept;
    appendAssetNames(kept, _model->playerCharacters());
    appendAssetNames(kept, _model->nextLayerEnemies());

    std::vector<std::string> beaten;
    appendAssetNames(beaten, _model->currentEnemies());
    BattleAssets::removeAssetsIfUnused(beaten, kept);
}

} // namespace tarrowind
