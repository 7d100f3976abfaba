#include "game/features/growth/evolve/EvolutionCostVO.h"

#include "game/model/cards/CharacterCard.h"
#include "game/model/content/GameContent.h"
#include "proto/Cards.h"

#include <algorithm>

namespace tarrowind {

std::shared_ptr<EvolutionCostVO> EvolutionCostVO::fromEvolutionCostTO(const proto::EvolutionCostsTO& entry)
{
    auto cost = std::make_shared<EvolutionCostVO>();
    cost->characterCard = &GameContent::instance().getCard(entry.costId.value_or(""));
    cost->neededAmount = static_cast<unsigned>(std::max(entry.amount, 0));
    return cost;
}

bool EvolutionCostVO::matches(const CharacterCard& card) const
{
    return card.getRefId().starts_with(characterCard->id);
}

void EvolutionCostVO::setCurrentAmount(unsigned amount)
{
    if (amount == _currentAmount)
        return;
    _currentAmount = amount;
    changed.dispatch();
}

} // namespace tarrowind
