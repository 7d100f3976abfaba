/*
 * Scatters a fallen enemy's rewards and counts them as they reach the bag. playDropAnimation takes
 * the drops from the enemy, splits each amount into pieces and hands them to throwPiece, which
 * gives each piece a DropAnimator of its own. A piece is added to the count when its animator
 * reports finished, not when it is thrown. _animators holds the throws until a later drop prunes
 * the ended ones or onDispose ends the rest.
 */
#include "game/features/battle/drops/DropsLayer.h"

#include "base/Numbers.h"
#include "engine/display/Image.h"
#include "engine/ui/controls/Label.h"
#include "game/features/battle/Character.h"
#include "game/features/battle/drops/DropAnimator.h"
#include "game/features/battle/tarot/cards/EmpressTarotService.h"
#include "game/model/cards/TarotCard.h"
#include "game/model/content/GameContent.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/PlayerProfile.h"
#include "game/ui/FontHelper.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/ExtendedAssetManager.h"
#include "game/ui/controls/CharacterGraphic.h"
#include "game/utils/AnimationClockController.h"
#include "game/utils/DeviceHelper.h"

#include <algorithm>

namespace tarrowind {

void DropsLayer::onInitialize()
{
    constexpr Point COUNTER_OFFSET{46, 6};
    constexpr double COUNTER_TEXT_SIZE = 21;
    const Point bagCenter{DeviceHelper::gameWidth() / 2 + 240, 50};

    const auto circle = addChild(BattleAssets::manager().getImage("dropCounter"));
    // Subtracting the centre of the bounds puts the circle's middle, not its corner, at the offset
    // from the bag.
    circle->setPosition(bagCenter + COUNTER_OFFSET - circle->bounds().center());

    _counter = addChild(
        make<Label>(TextRenderUtils::createCenteredRenderer(FontHelper::ROBOTO_BOLD_DESC(), COUNTER_TEXT_SIZE)));
    _counter->setVerticalAlign(VerticalAlign::Middle);
    _counter->setSize(circle->width(), circle->height());
    _counter->setPosition(circle->position());
    // The count may have been set before the label existed; this shows the stored value.
    setNumRewards(_numRewards);

    _bag = addChild(BattleAssets::manager().getImage("backpack"));
    _bag->alignPivot();
    _bag->setPosition(bagCenter);

    const auto& tarot = signedInProfile().equippedTarotCard();
    if (tarot && tarot->id() == TarotCard::THE_EMPRESS && tarot->numCardsLeft() > 0)
        addDoubleRewardBadge();
}

void DropsLayer::addDoubleRewardBadge()
{
    constexpr Point OFFSET{20, 44};

    const auto badge = addChild(BattleAssets::manager().getImage("doubleReward"));
    badge->setName("doubleReward");
    badge->alignPivot();
    // Placed relative to the bag, so _bag must exist before this is called.
    badge->setPosition(_bag->position() + OFFSET);
    badge->setAlpha(0);
    AnimationClockController::animate(*badge, 0.5, {.alpha = 1, .delay = EmpressTarotService::ANIM_DURATION});
}

void DropsLayer::setNumRewards(int count)
{
    _numRewards = count;
    if (_counter)
        _counter->setText(std::to_string(count));
}

void DropsLayer::playDropAnimation(Character& enemy, bool withCoinBurst)
{
    constexpr double COIN_BURST_HEIGHT = 110;
    constexpr double START_HEIGHT = 130;
    constexpr double PIECE_INTERVAL = 0.03;

    // Taking the drops leaves the enemy with none, so a second call for the same enemy returns
    // below without coins or pieces.
    const auto drops = std::exchange(enemy.drops, std::nullopt);
    if (!drops)
        return;
    const auto& graphic = *enemy.graphic();
    if (withCoinBurst) {
        enemy.addParticleEffect(BattleAssets::manager().createParticleSimInstance("battleCoinDrop"), graphic.x(),
                                graphic.y() - COIN_BURST_HEIGHT);
    }

    std::erase_if(_animators, [](const auto& animator) { return animator->isDisposed(); });
    const Point start = graphic.localToGlobal({0, -START_HEIGHT});
    // Runs on across all rewards, so the pieces leave one by one: if the first reward makes three,
    // at 0, 0.03 and 0.06 seconds, the second starts at 0.09.
    int number = 0;
    for (const auto& reward : *drops) {
        for (const int amount : splitIntoPieces(reward.amount))
            throwPiece(createPieceImage(reward), amount, start, number++ * PIECE_INTERVAL);
    }
}

std::vector<int> DropsLayer::splitIntoPieces(int amount)
{
    constexpr int USUAL_PIECE_COUNT = 20;
    // Integer division makes the pieces at least 1 in size, and a remainder adds more of them: 45
    // gives size 2, so 22 twos and a 1. The peak is 39, which gives 39 ones; 40 gives 20 twos.
    // Zero or less gives no pieces.
    const int pieceSize = std::max(1, amount / USUAL_PIECE_COUNT);

    std::vector<int> pieces;
    for (int left = amount; left > 0; left -= pieceSize)
        pieces.push_back(std::min(left, pieceSize));
    return pieces;
}

std::shared_ptr<Image> DropsLayer::createPieceImage(const proto::BattleRewardTO& reward)
{
    constexpr int HIGHEST_NORMAL_RARITY = 4;
    const std::string id = reward.rewardId.value_or("");

    switch (reward.rewardType) {
    case proto::BattleRewardTypeTO::Resource: return LobbyAssets::manager().getImage(id + "_resource");
    case proto::BattleRewardTypeTO::Gems: return LobbyAssets::manager().getImage("gems");
    case proto::BattleRewardTypeTO::Card: {
        // Rarity 4 still counts as normal; 5 and above gets the other picture.
        const bool isRare = GameContent::instance().getCard(id).rarity > HIGHEST_NORMAL_RARITY;
        return BattleAssets::manager().getImage(isRare ? "drop-goodhero" : "drop-normalhero");
    }
    default: // A tarot card: coins and experience are never dropped.
        return BattleAssets::manager().getImage("drop-card");
    }
}

void DropsLayer::throwPiece(std::shared_ptr<Image> image, int amount, Point start, double delay)
{
    constexpr double FALL = 110;

    image->setPosition(start);
    const auto& animator = _animators.emplace_back(make<DropAnimator>());
    // Reads the total on arrival, so pieces in flight together add up: from 10, two that each
    // report 2 give 12, then 14.
    animator->finished.add(*this, [this](int gained) { setNumRewards(_numRewards + gained); });
    animator->start(std::move(image), toInt(start.y + FALL), _bag, *this, delay, amount);
}

void DropsLayer::onDispose()
{
    // The list is emptied before the loop, so nothing that runs during a disposal can alter the
    // vector being walked.
    for (const auto& animator : std::exchange(_animators, {}))
        animator->dispose();
    SpriteBase::onDispose();
}

} // namespace tarrowind
