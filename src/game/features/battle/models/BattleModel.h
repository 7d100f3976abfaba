#pragma once

#include "base/Numbers.h"
#include "engine/display/Geometry.h"
#include "game/features/battle/models/BattleLayer.h"
#include "game/features/battle/models/IProjectile.h"

#include <string>

namespace tarrowind {

class BattleRewardData;
class Container;
class TarotCard;

/// The one battle in progress. Between battles its lists are empty, and the facts of the last location stay.
class BattleModel final : public Object {
public:
    static constexpr int BACKGROUND_TILESIZE = 160;
    static constexpr int BACKGROUND_NUMROWS = 4;
    /// There are no places for more.
    static constexpr std::size_t MAX_FIGHTERS_PER_SIDE = 5;

    /// A battle that cannot be fought is reported and refused, and leaves the model as it was.
    [[nodiscard]] bool parseTO(const proto::BattleTO& battle);
    /// The beaten enemies must have been destroyed.
    void setNextPhase();
    void onBattleUnload();

    // Set by whoever loads the battle's assets.
    double backgroundBackWidth = NaN;
    /// Holds the fighters' particle effects.
    std::shared_ptr<Container> effectLayer;

    /// The enemies' card, until they use it.
    std::shared_ptr<TarotCard> npcTarot;
    std::shared_ptr<Character> skillPerformingPlayer;
    bool isAutoPlayOn = false;
    Projectiles projectiles;
    Projectiles skillProjectiles;

    // The location.
    const std::string& locationId() const { return _locationId; }
    /// Empty for none.
    const std::string& nextLocationId() const { return _nextLocationId; }
    const std::string& locationType() const { return _locationType; }
    const std::string& backgroundId() const { return _backgroundId; }
    double frontParallaxWidth() const { return _frontParallaxWidth; }
    int energyCost() const { return _energyCost; }
    bool isPVP() const { return _isPVP; }
    /// In gems; 0 when the location sells no continue.
    int continuePrice() const;

    // The layers.
    /// Those still to fight, the current one first.
    const std::vector<BattleLayer>& layers() const { return _layers; }
    int numLayers() const { return _numLayers; }
    int currentPhaseNum() const { return _currentPhaseNum; }
    bool isLastPhase() const { return _currentPhaseNum >= _numLayers - 1; }
    /// True once, for a resumed PvP battle that starts on the layer that fell before the interruption, whose choice
    /// to hold it was not yet made: the server has heard of its end already.
    bool takeLayerEndedBeforeResume() { return std::exchange(_layerEndedBeforeResume, false); }
    /// How far the background has scrolled in that phase.
    double phaseOffset(int phase) const;

    // The fighters.
    const Characters& playerCharacters() const { return *_playerCharacters; }
    const Characters& currentEnemies() const { return enemiesOf(0); }
    const Characters& nextLayerEnemies() const { return enemiesOf(1); }
    /// The player's, then the current enemies.
    Characters allFighters() const;
    /// Throws before the background's width is known.
    Point getHomePosition(std::size_t slot, bool isEnemy) const;

    // The rewards.
    /// Of all layers; null between battles.
    const std::shared_ptr<const BattleRewardData>& battleRewardData() const { return _battleRewardData; }
    /// How many belong to the layers that were skipped.
    int resumeDroppedRewards() const { return _resumeDroppedRewards; }

private:
    void onDispose() override { onBattleUnload(); }

    const Characters& enemiesOf(std::size_t layer) const;
    void takeLocation(const proto::LocationTO& location);
    void takeFighters(const proto::BattleTO& battle, const std::vector<const proto::BattleLayerTO*>& layers);
    void destroyFighters();

    std::string _locationId;
    std::string _nextLocationId;
    std::string _locationType;
    std::string _backgroundId;
    double _frontParallaxWidth = NaN;
    int _energyCost = 0;
    bool _isPVP = false;

    std::vector<BattleLayer> _layers;
    int _numLayers = 0;
    int _currentPhaseNum = 0;
    bool _layerEndedBeforeResume = false;
    std::shared_ptr<Characters> _playerCharacters = std::make_shared<Characters>();

    std::shared_ptr<const BattleRewardData> _battleRewardData;
    int _resumeDroppedRewards = 0;
};

} // namespace tarrowind
