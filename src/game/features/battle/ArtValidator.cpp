#include "game/features/battle/ArtValidator.h"

#include "game/debug/Debug.h"
#include "game/features/battle/Character.h"
#include "game/features/battle/CharacterGraphic.h"
#include "game/model/cards/CharacterCard.h"

namespace tarrowind {
namespace {

std::string describeArtOf(const Character& fighter)
{
    return "character " + fighter.card().templateName() + " with graphic " + fighter.card().graphicId();
}

} // namespace

void ArtValidator::checkCharacterLabels(const Character& fighter)
{
    using G = CharacterGraphic;
    Labels required;
    const auto requireInOrder = [&](const Labels& labels) {
        checkIfLabelsInOrder(fighter, labels);
        required.insert(required.end(), labels.begin(), labels.end());
    };

    requireInOrder({G::IDLE, G::IDLE_END});
    requireInOrder({G::IDLE_TO_READY, G::IDLE_TO_READY_END});
    requireInOrder({G::VICTORY, G::VICTORY_END});
    requireInOrder({G::DEFEND, G::DEFEND_END});
    requireInOrder({G::DAMAGE, G::DAMAGE_END});
    requireInOrder({G::DIE, G::DIE_END});
    requireInOrder({G::DEAD, G::DEAD_END});
    requireInOrder({G::READY_TO_RUN, G::READY_TO_RUN_END});
    requireInOrder({G::RUN, G::RUN_END});
    requireInOrder({G::RUN_TO_IDLE, G::RUN_TO_IDLE_END});
    requireInOrder({G::ATTACK, G::ATTACK_END});

    const bool isMelee = !fighter.card().isRanged();
    if (isMelee)
        requireInOrder({G::COMEBACK_FROM_ATTACK, G::COMEBACK_FROM_ATTACK_END});
    required.push_back(isMelee ? G::ATTACK_HIT : G::ATTACK_FIRE);

    if (fighter.hasSkill())
        requireInOrder({G::SKILL_ATTACK, G::SKILL_START_PARTICLES, G::SKILL_ATTACK_END});
    if (fighter.hasSkill() && isMelee) {
        checkIfLabelsInOrder(fighter, {G::SKILL_ATTACK, G::SKILL_MELEE_HIT, G::SKILL_ATTACK_END});
        required.push_back(G::SKILL_MELEE_HIT);
    }

    checkIfLabelsExist(fighter, required);
    checkIfLabelsInOrder(fighter, {G::SKILL_ATTACK, G::SHAKE_BEGIN.name, G::SHAKE_END.name, G::SKILL_ATTACK_END});
}

void ArtValidator::checkIfLabelsInOrder(const Character& fighter, const Labels& labels)
{
    const auto& graphic = *fighter.graphic();
    if (!std::ranges::all_of(labels, [&](auto label) { return graphic.hasLabel(label); }))
        return;

    for (std::size_t i = 1; i < labels.size(); ++i) {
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
