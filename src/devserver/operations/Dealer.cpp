/*
 * Decides what a win will give and builds the battle in which it is won. `rollRewards` starts with
 * the encounter's fixed coins and xp, then tests each drop against chance, tokens and guarantees.
 * `dealBattle` readies the player's team and one enemy side per layer, taken from the current
 * match for PvP and from the encounter's waves otherwise, and then spreads the given rewards over
 * those layers. The two are separate calls, so a caller can change the rewards in between or grant
 * them without a battle.
 */
#include "devserver/operations/Dealer.h"

#include "devserver/Lists.h"
#include "devserver/operations/Operations.h"
#include "rules/LeaderBonus.h"

namespace tarrowind::devserver {

namespace {

using proto::BattleRewardTypeTO;
using Side = proto::List<proto::CharacterCardTO>;

/// Far above the ids of the player's cards.
constexpr int FIRST_ENEMY_ID = 1'000'000'001;
constexpr int ENEMY_PERCENT_PER_LEVEL = 10;

bool canDrop(Player& player, const proto::EncounterDrop& drop)
{
    // A tarot card that the player already owns does not drop again, and a tarot drop must
    // therefore have an id.
    if (drop.type == BattleRewardTypeTO::Tarot && contains(player.profile().tarotIds, drop.id.value()))
        return false;
    // `untilToken` ends a drop once the player holds that token and `afterToken` holds it back
    // until then. With both set, the drop exists only between the two.
    return (!drop.untilToken || !player.hasToken(*drop.untilToken)) &&
           (!drop.afterToken || player.hasToken(*drop.afterToken));
}

bool isDue(Player& player, const proto::LocationTO& location, const proto::EncounterDrop& drop)
{
    if (!drop.guarantee)
        return false;
    auto& entries = player.guarantees(location).guaranteeRewardsProgress;
    // The stored progress does not include the present battle, hence the added one. With a
    // guarantee of 10, a progress of 9 makes the drop due now.
    return rowFor(entries, &proto::GuaranteeRewardProgressTO::rewardId, drop.id.value_or("")).progress + 1 >=
           *drop.guarantee;
}

Side waveEnemies(const World& world, const proto::EncounterWave& wave)
{
    const int level = wave.level.value_or(1);
    // Level 1 adds nothing and level 3 adds 20 percent, so a base attack of 45 gains 45 * 20 / 100
    // = 9. Multiplying first matters, as 20 / 100 alone is 0 in whole numbers. Speed does not grow
    // with the level.
    const int percent = (level - 1) * ENEMY_PERCENT_PER_LEVEL;
    Side enemies;
    for (const auto& id : wave.enemies) {
        const proto::CardTemplateTO& base = world.card(id);
        enemies.push_back({.refId = id,
                           .level = level,
                           .bonusAttack = base.attack * percent / 100,
                           .bonusDefence = base.defence * percent / 100,
                           .bonusHealth = base.health * percent / 100});
    }
    return enemies;
}

/// Fills in the current values, with the leader skill of the side's first card.
Side readied(const World& world, Side side)
{
    // An empty side has no first card to ask. It, or a leader without a skill, gets a default
    // skill template.
    const auto leaderSkill = side.empty() ? std::nullopt : world.card(side.front().refId).leaderSkill;
    const rules::LeaderBonus leader(leaderSkill ? world.leaderSkill(*leaderSkill) : proto::LeaderSkillTemplateTO{});
    for (auto& fighter : side) {
        const proto::CardTemplateTO& base = world.card(fighter.refId);
        const int attack = base.attack + fighter.bonusAttack;
        const int defence = base.defence + fighter.bonusDefence;
        const int health = base.health + fighter.bonusHealth;
        const double speed = static_cast<double>(base.speed) + fighter.bonusSpeed;
        // The leader's bonus is worked out from the base value plus the fighter's own bonus, so
        // enemy levels raise it too.
        fighter.currentAttack = attack + leader.getBonusAttack(attack);
        fighter.currentDefence = defence + leader.getBonusDefence(defence);
        fighter.currentHealth = health + leader.getBonusHealth(health);
        fighter.currentSpeed = static_cast<float>(speed + leader.getBonusSpeed(speed));
        if (base.skill1)
            fighter.currentSkillTurnsLeft = world.skill(*base.skill1).coolDownTurns;
    }
    return side;
}

std::vector<Side> enemySides(Call& call, const proto::LocationTO& location)
{
    std::vector<Side> sides;
    if (location.isPvPOrDefault()) {
        for (const auto& layer : currentMatch(call, location).layers)
            sides.push_back(layer.enemies);
    } else {
        for (const auto& wave : call.world.encounter(location.id).waves)
            sides.push_back(waveEnemies(call.world, wave));
    }
    return sides;
}

} // namespace

RolledRewards rollRewards(Call& call, const proto::LocationTO& location)
{
    const proto::Encounter& encounter = call.world.encounter(location.id);
    RolledRewards rolled;
    rolled.rewards.push_back({.amount = encounter.coins, .rewardType = BattleRewardTypeTO::Coins});
    rolled.rewards.push_back({.amount = encounter.xp, .rewardType = BattleRewardTypeTO::Xp});
    for (const auto& drop : encounter.drops) {
        // A number is drawn for every drop, even one that cannot fall, so what the player owns
        // does not shift the draws that follow. A drop without a percentage counts as 100.
        const bool lucky = call.random.between(0, 100) < drop.percent.value_or(100);
        // A due guarantee replaces only the luck. A drop ruled out by its tokens, or a tarot card
        // already owned, stays out even when due.
        if (!canDrop(call.player, drop) || !(lucky || isDue(call.player, location, drop)))
            continue;
        // Noted whether the drop came by luck or by guarantee.
        if (drop.guarantee)
            rolled.resetRewardIds.push_back(drop.id.value_or(""));
        const int amount = drop.amount.value_or(1);
        if (drop.type != BattleRewardTypeTO::Card) {
            rolled.rewards.push_back({.amount = amount, .rewardType = drop.type, .rewardId = drop.id});
            continue;
        }
        // Each copy becomes a reward of its own with a fresh id, so an amount of 3 gives three
        // rewards of one card.
        for (int copy = 0; copy < amount; ++copy)
            rolled.rewards.push_back({1, drop.type, drop.id, call.player.newCardId()});
    }
    return rolled;
}

proto::BattleTO dealBattle(Call& call, const proto::LocationTO& location,
                           const proto::List<proto::BattleRewardTO>& rewards)
{
    proto::BattleTO battle{.locationId = location.id,
                           .playerCharacters = readied(call.world, call.player.teamCards()),
                           .npcTarotId = call.world.encounter(location.id).tarot};
    // The numbering runs on across layers, so ids are unique in the whole battle: sides of 2 and 3
    // enemies end in 001 to 002 and 003 to 005.
    int nextId = FIRST_ENEMY_ID;
    for (Side& side : enemySides(call, location)) {
        for (auto& enemy : side)
            enemy.id = nextId++;
        battle.layers.push_back({.enemies = readied(call.world, std::move(side))});
    }

    // Cards and tarot cards are kept for the last layer.
    std::size_t turn = 0;
    for (const auto& reward : rewards) {
        const bool prize =
            reward.rewardType == BattleRewardTypeTO::Card || reward.rewardType == BattleRewardTypeTO::Tarot;
        // `turn` moves on only for rewards that are not prizes. With 3 layers, coins, xp and a
        // resource go to layers 0, 1 and 2, and a further resource goes to 0 again, however many
        // cards lie between them.
        battle.layers.at(prize ? battle.layers.size() - 1 : turn++ % battle.layers.size()).rewards.push_back(reward);
    }
    return battle;
}

} // namespace tarrowind::devserver
