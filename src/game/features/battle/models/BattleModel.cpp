#include "game/features/battle/models/BattleModel.h"

#include "base/Numbers.h"
#include "engine/display/Container.h"
#include "game/core/Debug.h"
#include "game/features/battle/Character.h"
#include "game/model/cards/CharacterCard.h"
#include "game/model/cards/TarotCard.h"
#include "game/model/content/GameContent.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/PlayerProfile.h"
#include "game/model/rewards/BattleRewardData.h"
#include "game/utils/DeviceHelper.h"
#include "proto/Locations.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace tarrowind {
namespace {

using LayerTOs = std::vector<const proto::BattleLayerTO*>;

/// Where a fighter of the player's side stands on the screen.
struct BattlePlace {
    double x;
    /// In the first and the last layer, where the background ends.
    double edgeX;
    double aboveBottom;
    /// The front places keep their distance to the other side on a narrow screen.
    bool followsWidth;
};

constexpr BattlePlace BATTLE_PLACES[]{
    {100, 170, 265, false}, {295, 370, 265, true}, {285, 355, 220, false},
    {160, 235, 135, false}, {350, 425, 135, true},
};

/// By the size of the side, then by slot.
constexpr int PLACE_OF_SLOT[][BattleModel::MAX_FIGHTERS_PER_SIDE]{
    {2}, {4, 1}, {0, 3, 2}, {4, 1, 3, 0}, {4, 1, 2, 3, 0},
};

struct LayerChoice {
    LayerTOs toFight;
    /// As the loot bag counted them while they fell, so that a resumed battle's bag goes on from where it was.
    int skippedRewards = 0;
    /// The first layer to fight fell before: see `BattleModel::takeLayerEndedBeforeResume`.
    bool startsOnAFallenLayer = false;
};

bool isAlive(const proto::CharacterCardTO& card)
{
    return card.currentHealth > 0;
}

/// In PvP, the layer before the first one with a living enemy, when the player may still choose to hold it: it has
/// fallen, the next one is whole, and the player holds no layer at or above it. A reload while the choice was shown
/// would otherwise take the choice away. Null for none.
const proto::BattleLayerTO* layerStillToChoose(const proto::BattleTO& battle, const proto::PvPOccupyTO* occupation)
{
    const auto firstLiving = std::ranges::find_if(
        battle.layers, [](const proto::BattleLayerTO& layer) { return std::ranges::any_of(layer.enemies, isAlive); });
    if (firstLiving == battle.layers.begin() || firstLiving == battle.layers.end() ||
        !std::ranges::all_of(firstLiving->enemies, isAlive))
        return nullptr;
    const auto fallen = static_cast<int>(firstLiving - battle.layers.begin()) - 1;
    if (occupation && occupation->layerNumber >= fallen)
        return nullptr;
    return &battle.layers[static_cast<std::size_t>(fallen)];
}

/// Skips the leading layers that are cleared, and in PvP the one that the player holds.
LayerChoice chooseLayers(const proto::BattleTO& battle, bool isPvP)
{
    const auto* const occupation = isPvP ? signedInProfile().getOccupiedLocation(battle.locationId) : nullptr;

    LayerChoice choice;
    bool hasSeenLivingEnemy = false;
    int index = 0;
    for (const auto& layer : battle.layers) {
        hasSeenLivingEnemy = hasSeenLivingEnemy || std::ranges::any_of(layer.enemies, isAlive);
        const bool isOccupied = occupation && occupation->layerNumber == index;
        if (hasSeenLivingEnemy && !isOccupied)
            choice.toFight.push_back(&layer);
        else
            choice.skippedRewards = wrappingSum(choice.skippedRewards, BattleLayer::droppedAmount(layer));
        ++index;
    }
    // Its rewards stay counted among those of the layers fought before.
    if (const auto* fallen = isPvP ? layerStillToChoose(battle, occupation) : nullptr) {
        choice.toFight.insert(choice.toFight.begin(), fallen);
        choice.startsOnAFallenLayer = true;
    }
    if (choice.toFight.empty() && !battle.layers.empty())
        choice.toFight.push_back(&battle.layers.back());
    return choice;
}

/// Empty for a side that can take the field.
std::string flawOfSide(std::span<const proto::CharacterCardTO> cards)
{
    if (cards.empty() || cards.size() > BattleModel::MAX_FIGHTERS_PER_SIDE)
        return "a side of " + std::to_string(cards.size()) + " fighters";
    try {
        for (const auto& card : cards)
            CharacterCard::cardFromTO(card);
    } catch (const UnknownContentError& error) {
        return error.what();
    }
    return {};
}

/// Empty for a battle that can be fought.
std::string flawOfBattle(const proto::BattleTO& battle, const proto::LocationTO& location, const LayerTOs& toFight)
{
    if (battle.layers.empty() || battle.layers.size() > location.layers.size())
        return std::to_string(battle.layers.size()) + " layers of " + std::to_string(location.layers.size());
    if (battle.npcTarotId && !GameContent::instance().getTarotCardTemplate(*battle.npcTarotId))
        return "unknown tarot card " + *battle.npcTarotId;
    for (const auto* const layer : toFight) {
        if (auto flaw = flawOfSide(layer->enemies); !flaw.empty())
            return flaw;
    }
    return flawOfSide(battle.playerCharacters);
}

std::shared_ptr<const BattleRewardData> rewardsOf(const proto::BattleTO& battle)
{
    IRewardData::Rewards rewards;
    for (const auto& layer : battle.layers)
        rewards.insert(rewards.end(), layer.rewards.begin(), layer.rewards.end());
    return std::make_shared<BattleRewardData>(rewards);
}

} // namespace

bool BattleModel::parseTO(const proto::BattleTO& battle)
{
    const auto* const location = GameContent::instance().getMapLocation(battle.locationId);
    if (!location)
        return false;
    const auto [toFight, skippedRewards, startsOnAFallenLayer] = chooseLayers(battle, location->isPvPOrDefault());
    if (const auto flaw = flawOfBattle(battle, *location, toFight); !flaw.empty()) {
        Debug::logError("Cannot fight the battle at " + battle.locationId + ": " + flaw);
        return false;
    }

    takeLocation(*location);
    if (battle.npcTarotId)
        Debug::log("AI has Tarot: " + *battle.npcTarotId);
    npcTarot = battle.npcTarotId ? make<TarotCard>(*battle.npcTarotId, false) : nullptr;
    takeFighters(battle, toFight);
    _currentPhaseNum = _numLayers - static_cast<int>(_layers.size());
    _resumeDroppedRewards = skippedRewards;
    _layerEndedBeforeResume = startsOnAFallenLayer;
    _battleRewardData = rewardsOf(battle);
    return true;
}

void BattleModel::takeLocation(const proto::LocationTO& location)
{
    _locationId = location.id;
    _nextLocationId = location.nextLocation.value_or("");
    _numLayers = static_cast<int>(location.layers.size());
    _locationType = location.locationType.value_or("");
    _backgroundId = location.battleBg;
    _frontParallaxWidth = location.frontParallaxWidth;
    _energyCost = location.energyCost;
    _isPVP = location.isPvPOrDefault();
}

void BattleModel::takeFighters(const proto::BattleTO& battle, const LayerTOs& layers)
{
    destroyFighters();
    for (const auto* const layer : layers)
        _layers.emplace_back().parseTO(*layer, _playerCharacters);

    const auto* const leaderSkill = CharacterCard::cardFromTO(battle.playerCharacters.front())->leaderSkill();
    const auto enemies = _layers.front().side();
    for (const auto& card : battle.playerCharacters)
        _playerCharacters->push_back(make<Character>(card, false, leaderSkill, enemies, _playerCharacters));
}

void BattleModel::setNextPhase()
{
    if (_layers.size() < 2)
        throw std::logic_error("There is no layer after phase " + std::to_string(_currentPhaseNum));
    _layers.erase(_layers.begin());
    ++_currentPhaseNum;

    std::size_t slot = 0;
    for (const auto& enemy : currentEnemies()) {
        enemy->initGraphics(*effectLayer);
        enemy->homePosition = getHomePosition(slot++, true);
    }

    slot = 0;
    for (const auto& fighter : playerCharacters()) {
        fighter->homePosition = getHomePosition(slot++, false);
        fighter->setEnemies(_layers.front().side());
        // The dead cannot walk, and the layer does not start before everyone is home.
        if (fighter->hasHealth())
            fighter->setState(State::GO_HOME);
        else
            fighter->placeAtHomePosition();
    }
}

void BattleModel::onBattleUnload()
{
    destroyFighters();
    _backgroundId.clear();
    effectLayer = nullptr;
    _battleRewardData = nullptr;
    npcTarot = nullptr;
    isAutoPlayOn = false;
}

void BattleModel::destroyFighters()
{
    for (const auto& fighter : allFighters())
        fighter->destroy();
    _playerCharacters->clear();
    _layers.clear();
    projectiles.destroyAll();
    skillProjectiles.destroyAll();
    skillPerformingPlayer = nullptr;
}

int BattleModel::continuePrice() const
{
    const auto* const location = GameContent::instance().getMapLocation(_locationId);
    return location ? location->buyContinuePrice : 0;
}

double BattleModel::phaseOffset(int phase) const
{
    return _numLayers > 1 ? phase * (backgroundBackWidth - DeviceHelper::gameWidth()) / (_numLayers - 1) : 0;
}

const Characters& BattleModel::enemiesOf(std::size_t layer) const
{
    static const Characters NO_ENEMIES;
    return layer < _layers.size() ? _layers[layer].enemies() : NO_ENEMIES;
}

Characters BattleModel::allFighters() const
{
    // Called a few times a frame: one block, not a copy that the enemies then outgrow.
    Characters fighters;
    fighters.reserve(playerCharacters().size() + currentEnemies().size());
    fighters.insert(fighters.end(), playerCharacters().begin(), playerCharacters().end());
    fighters.insert(fighters.end(), currentEnemies().begin(), currentEnemies().end());
    return fighters;
}

Point BattleModel::getHomePosition(std::size_t slot, bool isEnemy) const
{
    if (std::isnan(backgroundBackWidth) || _numLayers == 0) {
        throw std::runtime_error("Positions cannot be calculated. bg width: " + numberText(backgroundBackWidth) +
                                 " num layers: " + std::to_string(_numLayers));
    }
    const std::size_t count = (isEnemy ? currentEnemies() : playerCharacters()).size();
    if (slot >= count)
        throw std::out_of_range("No fighter in slot " + std::to_string(slot));

    const auto& place = BATTLE_PLACES[PLACE_OF_SLOT[count - 1][isEnemy ? count - 1 - slot : slot]];
    const bool isAtEdge = isEnemy ? isLastPhase() : _currentPhaseNum == 0;
    double x = isAtEdge ? place.edgeX : place.x;
    if (place.followsWidth)
        x *= std::sqrt(DeviceHelper::characterSizeAdjustRate());
    if (isEnemy)
        x = DeviceHelper::gameWidth() - x;
    return {x + phaseOffset(_currentPhaseNum), DeviceHelper::gameHeight() - place.aboveBottom};
}

} // namespace tarrowind
