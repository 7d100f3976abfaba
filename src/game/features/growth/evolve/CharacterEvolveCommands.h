#pragma once

#include "game/features/growth/evolve/EvolveCharacterRequestEvent.h"
#include "game/rpc/AbstractRpcCommand.h"
#include "game/tasks/BatchCommand.h"

namespace tarrowind {

/// Asks the server to evolve a card with these materials, paying in the currency unless it is -1.
class CharacterEvolveRPCCommand final : public AbstractRpcCommand {
public:
    CharacterEvolveRPCCommand(int cardId, std::vector<int> materialIds, int currency)
        : _cardId(cardId), _materialIds(std::move(materialIds)), _currency(currency)
    {
    }

    proto::ReqRepType requestType() const override;
    proto::BaseReq buildReq() const override;

private:
    int _cardId;
    std::vector<int> _materialIds;
    int _currency;
};

/// Evolves a card once the server has agreed, and goes back to its enchant screen to celebrate.
class CharacterEvolveCommand final : public BatchCommand {
public:
    CharacterEvolveCommand() : BatchCommand(SEQUENCE) {}

    void execute() override;

private:
    InjectEvent<EvolveCharacterRequestEvent> _event{*this};
};

} // namespace tarrowind
