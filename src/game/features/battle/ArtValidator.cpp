/*
 * Checks a fighter's graphic against the frame labels that its card calls for. neededClips()
 * derives the label lists from the card, and both public checks go through it: one answers yes or
 * no, the other logs each label that is missing or out of order.
 */
#include "game/features/battle/ArtValidator.h"

#include "game/core/Debug.h"
#include "game/features/battle/Character.h"
#include "game/model/cards/CharacterCard.h"
#include "game/ui/controls/CharacterGraphic.h"

namespace tarrowind {
namespace {

std::string describeArtOf(const Character& fighter)
{
    return "character " + fighter.card().templateName() + " with graphic " + fighter.card().graphicId();
}

} // namespace

// Each inner list is one clip, its labels in the order in which they must lie on the timeline. A
// list of one label is checked for existence only.
std::vector<ArtValidator::Labels> ArtValidator::neededClips(const Character& fighter)
{
    using G = CharacterGraphic;
    std::vector<Labels> clips{
        {G::IDLE, G::IDLE_END},       {G::IDLE_TO_READY, G::IDLE_TO_READY_END},
        {G::VICTORY, G::VICTORY_END}, {G::DEFEND, G::DEFEND_END},
        {G::DAMAGE, G::DAMAGE_END},   {G::DIE, G::DIE_END},
        {G::DEAD, G::DEAD_END},       {G::READY_TO_RUN, G::READY_TO_RUN_END},
        {G::RUN, G::RUN_END},         {G::RUN_TO_IDLE, G::RUN_TO_IDLE_END},
        {G::ATTACK, G::ATTACK_END},
    };

    // Whatever is not ranged counts as melee: it needs the way back from the attack and a hit
    // label, where a ranged fighter needs a fire label.
    const bool isMelee = !fighter.card().isRanged();
    if (isMelee)
        clips.push_back({G::COMEBACK_FROM_ATTACK, G::COMEBACK_FROM_ATTACK_END});
    clips.push_back({isMelee ? G::ATTACK_HIT : G::ATTACK_FIRE});

    if (fighter.hasSkill())
        clips.push_back({G::SKILL_ATTACK, G::SKILL_START_PARTICLES, G::SKILL_ATTACK_END});
    if (fighter.hasSkill() && isMelee)
        clips.push_back({G::SKILL_MELEE_HIT});
    return clips;
}

bool ArtValidator::hasNeededLabels(const Character& fighter)
{
    const auto isThere = [&](std::string_view label) { return fighter.graphic()->hasLabel(label); };
    return std::ranges::all_of(neededClips(fighter),
                               [&](const Labels& clip) { return std::ranges::all_of(clip, isThere); });
}

void ArtValidator::checkCharacterLabels(const Character& fighter)
{
    using G = CharacterGraphic;
    for (const auto& clip : neededClips(fighter)) {
        checkIfLabelsInOrder(fighter, clip);
        checkIfLabelsExist(fighter, clip);
    }
    // The hit must also fall inside the skill clip; neededClips() lists it alone, which says
    // nothing about its place.
    if (fighter.hasSkill() && !fighter.card().isRanged())
        checkIfLabelsInOrder(fighter, {G::SKILL_ATTACK, G::SKILL_MELEE_HIT, G::SKILL_ATTACK_END});
    // The shake labels are optional: their order is checked when they are there, but their absence
    // is not reported.
    checkIfLabelsInOrder(fighter, {G::SKILL_ATTACK, G::SHAKE_BEGIN.name, G::SHAKE_END.name, G::SKILL_ATTACK_END});
}

void ArtValidator::checkIfLabelsInOrder(const Character& fighter, const Labels& labels)
{
    const auto& graphic = *fighter.graphic();
    // Frames can be compared only if all labels exist; a missing one is left to
    // checkIfLabelsExist().
    if (!std::ranges::all_of(labels, [&](auto label) { return graphic.hasLabel(label); }))
        return;

    for (std::size_t i = 1; i < labels.size(); ++i) {
        // Neighbours must lie on strictly rising frames, so two labels both on frame 10 are
        // reported as well.
        if (graphic.getFrameForLabel(labels[i - 1]) >= graphic.getFrameForLabel(labels[i])) {
            Debug::logError(describeArtOf(fighter) + ": frame label " + std::string(labels[i - 1]) +
                            " needs to be before label " + std::string(labels[i]));
        }
    }
}

void ArtValidator::checkIfLabelsExist(const Character& fighter, const Labels& labels)
{
    for (const auto label : labels) {
        if (!fighter.graphic()->hasLabel(label)) {
            Debug::logError("Missing frame label \"" + std::string(label) + "\" for " + describeArtOf(fighter) +
                            ". Assumed character is " + (fighter.card().isRanged() ? "ranged" : "melee") + ".");
        }
    }
}

} // namespace tarrowind
