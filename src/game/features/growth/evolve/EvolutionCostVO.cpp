/*
 * Turns evolution cost entries into counted materials, and indexes those materials by the letters
 * of their ids. MaterialIndex stores the ids as a tree of numbered nodes, which forEachMatch()
 * walks along a card's template id.
 */
#include "game/features/growth/evolve/EvolutionCostVO.h"

#include "game/model/cards/CharacterCard.h"
#include "game/model/content/GameContent.h"
#include "proto/Cards.h"

#include <algorithm>

namespace tarrowind {

std::shared_ptr<EvolutionCostVO> EvolutionCostVO::fromEvolutionCostTO(const proto::EvolutionCostsTO& entry)
{
    auto cost = std::make_shared<EvolutionCostVO>();
    const auto& content = GameContent::instance();
    cost->characterCard = content.hold(content.getCard(entry.costId.value_or("")));
    // Clamped before the cast, since a negative amount would become a huge unsigned one. A need of
    // 0 is complete from the start.
    cost->neededAmount = static_cast<unsigned>(std::max(entry.amount, 0));
    return cost;
}

bool EvolutionCostVO::matches(const CharacterCard& card) const
{
    return card.getRefId().starts_with(characterCard->id);
}

void EvolutionCostVO::setCurrentAmount(unsigned amount)
{
    // An unchanged amount sends no signal.
    if (amount == _currentAmount)
        return;
    _currentAmount = amount;
    changed.dispatch();
}

MaterialIndex::MaterialIndex(const std::vector<std::shared_ptr<EvolutionCostVO>>& materials)
{
    for (std::size_t material = 0; material < materials.size(); ++material) {
        std::uint32_t node = 0;
        for (const char letter : materials[material]->characterCard->id.view()) {
            // A new node's number is the size of _endingAt before it grows. With the ids "ab" and
            // "ac", the root is 0, "a" is 1, "ab" is 2 and "ac" is 3.
            const auto [next, isNew] =
                _next.try_emplace(edge(node, letter), static_cast<std::uint32_t>(_endingAt.size()));
            if (isNew)
                _endingAt.emplace_back();
            node = next->second;
        }
        _endingAt[node].push_back(material);
    }
}

bool MaterialIndex::matchesAny(const CharacterCard& card) const
{
    bool matches = false;
    forEachMatch(card, [&](std::size_t) { matches = true; });
    return matches;
}

std::string_view MaterialIndex::refIdOf(const CharacterCard& card)
{
    return card.getRefId().view();
}

} // namespace tarrowind
