/*
 * Lies in wait for the other side's tarot card and answers its use with a blow to one random
 * living fighter of that side. prepare picks the trigger by owner: the click on the player's tarot
 * button if the AI holds this card, otherwise the end of the enemy card's activation effect. Both
 * ways lead to onTarotButtonClicked. The battle is suspended in activate and resumed in punish.
 */
#include "game/features/battle/tarot/cards/TowerTarotService.h"

#include "game/core/Debug.h"
#include "game/features/battle/BattleService.h"
#include "game/features/battle/Character.h"
#include "game/features/battle/events/TarotEvents.h"
#include "game/features/battle/models/BattleModel.h"
#include "game/model/cards/CharacterCard.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/PlayerProfile.h"

namespace tarrowind {

void TowerTarotService::prepare()
{
    _punishDamage = numberProperty("punishDamage");
    if (usedByAI())
        awaitPlayersCard();
    else
        awaitEnemiesCard();
}

void TowerTarotService::awaitPlayersCard()
{
    const auto& card = signedInProfile().equippedTarotCard();
    // Without an activated card that has copies left there is nothing to wait for, so no listener
    // is added.
    if (!card || !card->isActivated() || card->numCardsLeft() <= 0)
        return;
    addContextListener(ClickUseTarotButtonEvent::TYPE, &TowerTarotService::onPlayerTarotClicked);
    if (const auto& playersCard = _service->playerTarotService())
        playersCard->ignoreTaps();
}

void TowerTarotService::onPlayerTarotClicked()
{
    // The listener goes first, so that a second click cannot set this off again.
    removeContextListener(ClickUseTarotButtonEvent::TYPE);
    reportUse();
    dispatch(RemovePlayerTarotButtonEvent());
    onTarotButtonClicked();
}

// The event carries a pointer to the sender's completion callback. Writing through it makes the
// end of the enemy's effect call onNPCTarotEffectComplete, and the listener is dropped after the
// first such event.
void TowerTarotService::awaitEnemiesCard()
{
    if (!_model->npcTarot || !_model->npcTarot->isActivated())
        return;
    // Their activation plays in full, but leads here instead of to its deed.
    addContextListener(AddTarotEffectEvent::TYPE, [this](const AddTarotEffectEvent& event) {
        removeContextListener(AddTarotEffectEvent::TYPE);
        *event.onEffectComplete = {*this, &TowerTarotService::onNPCTarotEffectComplete};
    });
}

void TowerTarotService::onNPCTarotEffectComplete()
{
    // Their card may have failed meanwhile, and the battle gone on.
    if (const auto enemiesCard = _service->enemyTarotService(); !enemiesCard->isComplete())
        enemiesCard->intercept({*this, [this] { onTarotButtonClicked(); }});
}

void TowerTarotService::activate()
{
    spendUse();
    suspendBattle(enemyTeam());
    showActivation(INIT_DELAY);
}

void TowerTarotService::act()
{
    const auto toPunish = getRandomAliveCharacter(enemyTeam());
    playEffectsOn({toPunish}, [this, toPunish] { afterPause([this, toPunish] { punish(*toPunish); }); });
    Debug::log("Tower Tarot activated, punishing " + toPunish->card().graphicId());
}

void TowerTarotService::punish(Character& toPunish)
{
    resumeBattle();
    // The loss is a share of the maximum, not of the current health: at a maximum of 400 and a
    // share of 0.25, a fighter with 150 goes to 50, and for one with 80 the call gets -20.
    toPunish.setCurrentHealth(toPunish.currentHealth() - toPunish.stats().maxHealth * _punishDamage);
    dispatchCompleteSignal();
}

} // namespace tarrowind
