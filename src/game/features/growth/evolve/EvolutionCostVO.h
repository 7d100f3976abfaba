#pragma once

#include "base/Signal.h"
#include "proto/Forward.h"

#include <memory>

namespace tarrowind {

class CharacterCard;

/// One card that an evolution takes, with how many of the picked cards answer it.
struct EvolutionCostVO {
    /// From a card entry of a template's `evolutionCosts`. Throws for a card that the content lacks.
    static std::shared_ptr<EvolutionCostVO> fromEvolutionCostTO(const proto::EvolutionCostsTO& entry);

    /// A card answers a material whose id is its template's id or begins it.
    bool matches(const CharacterCard& card) const;

    unsigned currentAmount() const { return _currentAmount; }
    void setCurrentAmount(unsigned amount);
    bool isComplete() const { return _currentAmount >= neededAmount; }

    const proto::CardTemplateTO* characterCard = nullptr;
    unsigned neededAmount = 0;
    /// Each time `currentAmount` changes.
    Signal<> changed;

private:
    unsigned _currentAmount = 0;
};

} // namespace tarrowind
