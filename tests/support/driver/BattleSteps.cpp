/*
 * Builds battles out of card values and takes them past the menus into a running fight. A test
 * makes fighters, arranges them in layers with battleAt and hands the result to startBattle, which
 * gives the same battle to the server's stored account and to the game's model. abandonBattle
 * clears it from both sides again, and audits reads what the game reported out of the requests
 * that the server received.
 */
#include "support/driver/BattleSteps.h"

#include "game/events/SceneEvents.h"
#include "game/features/battle/tasks/LoadBattleAsyncTask.h"
#include "game/features/battle/tasks/UnloadBattleTask.h"
#include "game/model/content/GameContent.h"
#include "game/rpc/RequestManager.h"
#include "platform/Loop.h"
#include "proto/Cards.h"

namespace tarrowind {
namespace {

Cards numberedFrom(int id, Cards cards)
{
    for (auto& card : cards)
        card.id = id++;
    return cards;
}

void runTask(Driver& game, Task& task)
{
    // The task was made by hand, so the injector has to fill in what it depends on before it
    // executes.
    game.injector().injectInto(task);
    task.execute();
}

} // namespace

proto::CharacterCardTO fighter(const std::string& refId, const FighterValues& values)
{
    const auto& card = GameContent::instance().getCard(refId);
    const int health = values.health.value_or(card.health);
    // The bonus turns the card's maximum into the wanted one: with 80 on the card, a health of 50
    // alone gives -30, and a maximum of 200 gives 120. A health of 0 leaves the card's maximum as
    // it is.
    return {.refId = refId,
            .level = 1,
            .bonusHealth = values.maxHealth.value_or(health > 0 ? health : card.health) - card.health,
            .currentAttack = values.attack.value_or(card.attack),
            .currentDefence = card.defence,
            .currentSpeed = static_cast<float>(values.speed.value_or(card.speed)),
            .currentHealth = health,
            .currentSkillTurnsLeft = values.skillTurns};
}

proto::BattleTO battleAt(const std::string& locationId, const Cards& team, const std::vector<Cards>& layers)
{
    proto::BattleTO battle{.locationId = locationId, .playerCharacters = numberedFrom(1, team)};
    // Raised before each use, so ids stay unique as long as the team and each layer have at most
    // 100 fighters.
    int firstId = 1;
    for (const auto& enemies : layers)
        battle.layers.push_back({.enemies = numberedFrom(firstId += 100, enemies)});
    return battle;
}

void startBattle(Driver& game, const proto::BattleTO& battle)
{
    game.server().editAccount([&](proto::StoredAccount& account) { account.progress->state->ongoingBattle = battle; });
    auto& model = game.get<BattleModel>();
    auto& service = game.get<BattleService>();
    if (!model.parseTO(battle))
        throw std::runtime_error("The battle was refused");
    const auto loading = make<LoadBattleAsyncTask>();
    runTask(game, *loading);
    game.waitUntil("the battle's assets", [&] { return loading->isComplete(); });

    game.dispatch(SceneTransferEvent(SceneTransferEvent::SCENE_BATTLE));
    service.startBattle();
    game.waitForScene("BATTLE");
    service.initTarots();
    service.setState(BattleService::BATTLE);
}

void abandonBattle(Driver& game)
{
    runTask(game, *make<UnloadBattleTask>());
    game.dispatch(SceneTransferEvent(SceneTransferEvent::SCENE_BATTLE_DEFEAT));
    game.waitForScene("BATTLE_DEFEAT");
    // Audits that still wait go out while the server's account holds the battle; only after that
    // frame is it cleared there.
    RequestManager::instance().flushAudits();
    game.runFrames(1);
    game.server().editAccount([](proto::StoredAccount& account) { account.progress->state->ongoingBattle.reset(); });
}

void waitForBattleState(Driver& game, std::string_view state, double timeout)
{
    const auto& service = game.get<BattleService>();
    game.waitUntil(
        "the battle state " + std::string(state), [&] { return service.getState() == state; }, timeout);
}

std::vector<proto::BaseAuditChange> audits(Driver& game, std::optional<proto::AuditChangeType> type)
{
    // Changes that the game still holds back must reach the server first, since only its requests
    // are searched.
    RequestManager::instance().flushAudits();
    game.loop().settle();

    std::vector<proto::BaseAuditChange> found;
    for (const auto& request : game.server().requests()) {
        if (!request.reqAuditChange)
            continue;
        for (const auto& change : request.reqAuditChange->auditChanges) {
            if (!type || change.type == *type)
                found.push_back(change);
        }
    }
    return found;
}

} // namespace tarrowind
