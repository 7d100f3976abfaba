/*
 * Holds up its chain for 0.5, 2.5 or 3 seconds, depending on the equipped tarot card, and then
 * signals completion.
 */
#include "game/features/battle/tasks/BattleStartWaitTask.h"

#include "base/Numbers.h"
#include "game/model/cards/TarotCard.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/PlayerProfile.h"
#include "game/utils/AnimationClockController.h"

namespace tarrowind {

void BattleStartWaitTask::execute()
{
    AnimationClockController::delayCall(*this, delay(), [this] { dispatchCompleteSignal(); });
}

std::string BattleStartWaitTask::getLabel() const
{
    // The delay is worked out afresh here, so the label follows the card as it is now.
    return "BattleStartWaitTask with delay " + numberText(delay());
}

double BattleStartWaitTask::delay()
{
    const auto& tarot = signedInProfile().equippedTarotCard();
    // A card with no copies left counts as none: the Magician with 0 left gives 0.5 seconds, not
    // 3.
    if (!tarot || tarot->numCardsLeft() <= 0)
        return USUAL_SECONDS;
    if (tarot->id() == TarotCard::THE_EMPRESS)
        return EMPRESS_SECONDS;
    return tarot->id() == TarotCard::THE_MAGICIAN ? MAGICIAN_SECONDS : USUAL_SECONDS;
}

} // namespace tarrowind
