#include "game/features/battle/models/BattleLayer.h"

#include "base/Numbers.h"
#include "base/Random.h"
#include "game/features/battle/Character.h"
#include "game/model/cards/CharacterCard.h"
#include "platform/Platform.h"

#include <algorithm>
#include <vector>

namespace tarrowind {

bool BattleLayer::isDropped(const proto::BattleRewardTO& reward)
{
    using enum proto::BattleRewardTypeTO;
    const auto type = reward.rewardType;
    return type == Card || type == Gems || type == Resource || type == Tarot;
}

int BattleLayer::droppedAmount(const proto::BattleLayerTO& layer)
{
    int amount = 0;
    for (const auto& reward : layer.rewards) {
        if (isDropped(reward))
            amount = wrappingSum(amount, std::max(0, reward.amount));
    }
    return amount;
}

void BattleLayer::parseTO(const proto::BattleLayerTO& layer, const std::shared_ptr<Characters>& playerCharacters)
{
    _enemies = std::make_shared<Characters>();
    if (layer.enemies.empty())
        return;

    const auto* const leaderSkill = CharacterCard::cardFromTO(layer.enemies.front())->leaderSkill();
    std::vector<Character*> standing;
    for (const auto& card : layer.enemies) {
        _enemies->push_back(make<Character>(card, true, leaderSkill, playerCharacters, _enemies));
        _enemies->back()->drops.emplace();
        if (card.currentHealth > 0)
            standing.push_back(_enemies->back().get());
    }

    // A resumed layer's fallen enemies never fall again, so what they dropped before falls anew from those who
    // stand; a layer that has fallen whole was counted in the bag already.
    if (standing.empty())
        return;
    for (const auto& reward : layer.rewards) {
        if (isDropped(reward))
            standing[Platform::current().random().index(standing.size())]->drops->push_back(reward);
    }
}

} // namespace tarrowind
