/*
 * Sets up battles for tests about tarot cards and reads their outcome. fightWith equips the
 * player's card before it builds and starts the battle, while the enemy's card travels in the
 * battle itself. playEnemiesCard then triggers that card by hand, and healthOf and usesReported
 * give values a test can compare before and after.
 */
#pragma once

#include "game/features/battle/tarot/BaseTarotService.h"
#include "game/features/battle/tarot/effects/TarotActivatedEffect.h"
#include "game/model/audits/CardAudits.h"
#include "game/model/cards/CharacterCard.h"
#include "game/rpc/RequestManager.h"
#include "journeys/battle/BattleFixture.h"

namespace tarrowind {

// An empty optional stands for no card. The profile and the report get the same id, so that game
// and server agree.
inline void equipTarot(Driver& game, const std::optional<std::string>& id)
{
    game.profile().setTarotCard(id);
    RequestManager::instance().sendAuditChange(EquipTarotAuditCommand(id));
}

/// Battles in which either side holds a tarot card, and nobody attacks.
struct TarotFixture : BattleFixture {
    static proto::CharacterCardTO standing(const std::string& refId, int health = 1000, int maxHealth = 1000)
    {
        return fighter(refId, {.health = health, .maxHealth = maxHealth, .attack = 101, .speed = NEVER});
    }

    /// An empty id is no card.
    void fightWith(const std::string& playersCard, const Cards& team, const std::string& enemiesCard,
                   const Cards& enemies)
    {
        equipTarot(game, playersCard.empty() ? std::nullopt : std::optional(playersCard));
        auto battle = battleAt("mineEasy", team, {enemies});
        if (!enemiesCard.empty())
            battle.npcTarotId = enemiesCard;
        startBattle(game, battle);
    }

    /// As their AI does when it has made up its mind.
    void playEnemiesCard()
    {
        model().npcTarot = nullptr;
        game.loop().turn([&] { service().enemyTarotService()->onTarotButtonClicked(); });
    }

    /// Leaves one card for the Hierophant to draw.
    void keepOnlyRarest(const std::string& refId)
    {
        // The other five-star cards drop to four. The named card is left as it is, so it has to be
        // a five-star card already.
        for (auto& card : content.cards) {
            if (card.rarity == 5 && card.id != refId)
                card.rarity = 4;
        }
        installContent();
    }

    void waitForTheFightToGoOn() { waitForBattleState(game, BattleService::BATTLE, 30'000); }
    std::size_t usesReported() { return audits(game, Audit::BattleUseTarot).size(); }

    // Keeps the fighters' order, so two snapshots can be compared index by index.
    static std::vector<int> healthOf(const Characters& fighters)
    {
        std::vector<int> health;
        for (const auto& fighter : fighters)
            health.push_back(fighter->currentHealth());
        return health;
    }
};

} // namespace tarrowind
