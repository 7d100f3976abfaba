/*
 * Carries out a requested evolution as a sequence: the server call, the change to the local
 * player, a menu refresh, then a switch back to the previous screen. CharacterEvolveRPCCommand
 * builds the request, and CharacterEvolveCommand queues it together with the steps that follow.
 * The local player is changed only in the callback given to the RPC task.
 */
#include "game/features/growth/evolve/CharacterEvolveCommands.h"

#include "game/events/MenuEvents.h"
#include "game/model/cards/CharacterCard.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/GamePlayer.h"
#include "game/tasks/GenericTasks.h"
#include "proto/Operations.h"

namespace tarrowind {

proto::ReqRepType CharacterEvolveRPCCommand::requestType() const
{
    return proto::ReqRepType::EvolveCharacter;
}

proto::BaseReq CharacterEvolveRPCCommand::buildReq() const
{
    auto request = AbstractRpcCommand::buildReq();
    auto& evolve = request.reqEvolveCharacter.ensure();
    evolve.evoMaterialCharacterIds.assign(_materialIds.begin(), _materialIds.end());
    evolve.characterIdToEvolve = _cardId;
    // With -1 the field stays unset, so the request names no currency.
    if (_currency != -1)
        evolve.currency = static_cast<proto::Currency>(_currency);
    return request;
}

void CharacterEvolveCommand::execute()
{
    const auto card = _event->characterCard;
    // Read before the callback evolves the card, because the scene switch needs the old graphic to
    // show what the card evolved from.
    const std::string graphicBefore = card->graphicId();
    const std::vector<int> materials = _event->characterMaterialIds;
    const int currency = _event->currency;

    addTask(make<ExecuteRPCTask>(make<CharacterEvolveRPCCommand>(card->id(), materials, currency),
                                 [card, materials, currency] {
                                     auto& player = signedInPlayer();
                                     player.evolveCard(card->id(), materials, static_cast<proto::Currency>(currency));
                                     // The book counts a stage as held from the moment that it is reached.
                                     player.updateOwnedCards(card->getRefId());
                                 }));
    // The banner over the map shows the coins or gems that the evolution took.
    addTask(make<DispatchEventTask>(GameMenuEvent(GameMenuEvent::REFRESH)));
    addTask(make<DispatchEventTask>(GameMenuSceneSwitchEvent(GameMenuSceneSwitchEvent::SHOW, MenuId::PREVIOUS,
                                                             {.card = card, .graphicIdBeforeEvolution = graphicBefore},
                                                             true)));
    // Runs the queue, so every task must have been added by now.
    BatchCommand::execute();
}

} // namespace tarrowind
