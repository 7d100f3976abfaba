/*
 * Works out which files a fighter needs in battle and which loaded assets can go afterwards.
 * characterFiles gives paths with folder and extension for queueing, while getCharacterAssets
 * gives the bare names under which the manager holds the results. The two helpers build the shared
 * part of both, so that a graphic id "knight" is loaded as characters/knightAnimations.zip and
 * removed as knightAnimations.
 */
#include "game/model/cards/CharacterCard.h"
#include "game/model/cards/Skill.h"
#include "game/ui/assets/AssetPacks.h"

#include <algorithm>

namespace tarrowind {
namespace {

std::string animationLibraryOf(const CharacterCard& card)
{
    return card.graphicId() + "Animations";
}

std::string weaponEffectOf(const CharacterCard& card)
{
    return card.weaponEffectId() + "_attack_particles";
}

} // namespace

void BattleAssets::enqueueCharacters(const std::vector<const CharacterCard*>& cards)
{
    for (const auto& path : characterFiles(cards))
        manager().enqueue(path);
}

// Cards that share an effect yield the same path more than once, which the manager's loadQueue
// prunes.
std::vector<std::string> BattleAssets::characterFiles(const std::vector<const CharacterCard*>& cards)
{
    std::vector<std::string> paths;
    for (const auto* const card : cards)
        paths.push_back("characters/" + animationLibraryOf(*card) + ".zip");

    for (const auto* const card : cards) {
        if (!card->weaponEffectId().empty())
            paths.push_back("battleattack/" + weaponEffectOf(*card) + ".psim");
    }

    for (const auto* const card : cards) {
        const Skill* const skill = card->skill();
        if (!skill)
            continue;
        // Added without a test for an empty id, so a skill needs an effect with a file: enqueue
        // throws for a missing one.
        paths.push_back("battleskill/" + skill->effectId() + ".psim");
        if (!skill->specialEffectId().empty())
            paths.push_back("battleskill/" + skill->specialEffectId() + ".zip");
    }
    return paths;
}

std::vector<std::string> BattleAssets::getCharacterAssets(const CharacterCard& card)
{
    std::vector<std::string> names{animationLibraryOf(card)};
    if (!card.weaponEffectId().empty())
        names.push_back(weaponEffectOf(card));
    if (card.skill())
        names.push_back(card.skill()->effectId());
    return names;
}

// Both lists hold bare names, as getCharacterAssets returns them, and not paths.
void BattleAssets::removeAssetsIfUnused(const std::vector<std::string>& names,
                                        const std::vector<std::string>& stillNeeded)
{
    for (const auto& name : names) {
        if (std::ranges::find(stillNeeded, name) == stillNeeded.end())
            manager().removeAnimationLibraryOrParticleSim(name);
    }
}

} // namespace tarrowind
