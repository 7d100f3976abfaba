#pragma once

#include "base/Signal.h"
#include "game/model/content/ContentPtr.h"
#include "proto/Forward.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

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

    ContentPtr<proto::CardTemplateTO> characterCard;
    unsigned neededAmount = 0;
    /// Each time `currentAmount` changes.
    Signal<> changed;

private:
    unsigned _currentAmount = 0;
};

/// The materials of one evolution by the letters of their ids, so that the materials that a card answers are found in
/// one walk of its template's id, however many the evolution takes.
class MaterialIndex {
public:
    MaterialIndex() = default;
    explicit MaterialIndex(const std::vector<std::shared_ptr<EvolutionCostVO>>& materials);

    /// Calls `found` with the place in `materials` of each one that the card answers.
    template <class Found>
    void forEachMatch(const CharacterCard& card, const Found& found) const
    {
        std::uint32_t node = 0;
        for (const char letter : refIdOf(card)) {
            for (const std::size_t material : _endingAt[node])
                found(material);
            const auto next = _next.find(edge(node, letter));
            if (next == _next.end())
                return;
            node = next->second;
        }
        for (const std::size_t material : _endingAt[node])
            found(material);
    }

    bool matchesAny(const CharacterCard& card) const;

private:
    static std::uint64_t edge(std::uint32_t node, char letter)
    {
        return (std::uint64_t{node} << 8) | static_cast<unsigned char>(letter);
    }
    static std::string_view refIdOf(const CharacterCard& card);

    std::unordered_map<std::uint64_t, std::uint32_t> _next;
    /// For each node of the tree, the root first: the materials whose id ends there.
    std::vector<std::vector<std::size_t>> _endingAt = std::vector<std::vector<std::size_t>>(1);
};

} // namespace tarrowind
