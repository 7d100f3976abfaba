#pragma once

#include "game/model/cards/CharacterCard.h"

namespace tarrowind {

/// Orders for `std::stable_sort`. They compare text ids, so a list's order is the same in every language.
struct Sorters {
    static bool sortCharacterCardsByName(const std::shared_ptr<CharacterCard>& a,
                                         const std::shared_ptr<CharacterCard>& b)
    {
        return a->templateName() < b->templateName();
    }

    /// For the evolution cost entries, which point at a card template.
    static constexpr auto sortEvoCostVOByName = [](const auto& a, const auto& b) {
        return a.characterCard->name < b.characterCard->name;
    };
};

} // namespace tarrowind
