#include "game/features/battle/models/BattleLayer.h"

#include "base/Random.h"
#include "game/features/battle/Character.h"
#include "game/model/cards/CharacterCard.h"
#include "platform/Platform.h"

namespace tarrowind {
namespace {

bool isDropped(const proto::BattleRewardTO& reward)
{
    using enum proto::BattleRewardTypeTO;
    const auto type = reward.rewardType;
    return type == Card || type == Gems || type == Resource || type == Tarot;
}

} // namespace

void BattleLayer::parseTO(const proto::BattleLayerTO& layer, const std::shared_ptr<Characters>& playerCharacters)
{
    _enemies = std::make_shared<Characters>();
    if (layer.enemies.empty())
        return;

    const auto* const leaderSkill = CharacterCard::cardFromTO(layer.enemies.front())->leaderSkill();
    for (const auto& card : layer.enemies) {
        _enemies->push_back(make<Character>(card, true, leaderSkill, playerCharacters, _enemies));
        _enemies->back()->drops.emplace();
    }

    for (const auto& reward : layer.rewards) {
        if (isDropped(reward))
            (*_enemies)[Platform::current().random().index(_enemies->size())]->drops->push_back(reward);
    }
}

} // namespace tarrowind
