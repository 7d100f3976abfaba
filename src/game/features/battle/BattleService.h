#pragma once

#include "engine/animation/Animatable.h"
#include "engine/context/Actor.h"
#include "game/features/battle/battlestate/BattleStateExtra.h"

#include <map>
#include <string>

namespace tarrowind {

class BaseTarotService;
class BattleLoadService;
class BattleModel;
class BattleStateBase;
class Injector;
class TarotCard;

/// Runs the battle that the model holds: the loop on the game's animation clock, and its states.
class BattleService final : public Actor, public Animatable {
public:
    static constexpr std::string_view BATTLE = "battle";
    static constexpr std::string_view BATTLE_PAUSE = "battle pause";
    static constexpr std::string_view BATTLE_SKILL = "battle skill attack";
    static constexpr std::string_view VICTORY = "victory";
    static constexpr std::string_view DEFEAT = "defeat";
    static constexpr std::string_view EXIT = "EXIT";
    static constexpr std::string_view PVP_PROTECT = "PVP_PROTECT";
    static constexpr std::string_view PHASE_TRANSITION = "phase transition";
    static constexpr std::string_view PHASE_LOADING = "phase loading";
    static constexpr std::string_view DIALOGUE = "dialogue";
    static constexpr std::string_view TAROT = "tarot";

    /// With the new `battleTime()`, after every tick that counted.
    Signal<double> battleTimeChanged;
    /// How far the background has scrolled.
    double positionX = 0;

    /// Needs the fighters' assets, the model's effect layer and the background's width. Ends paused.
    void startBattle();
    void initTarots();
    /// Forgets the state without leaving it, and all that the states were waiting for.
    void onUnload();

    /// Empty between battles.
    const std::string& getState() const { return _currentKey; }
    /// A listener of the announcement may change the state again; that state is then entered twice.
    void setState(std::string_view key, const BattleStateExtra& extra = {});

    /// Seconds spent in the state `BATTLE`.
    double battleTime() const { return _battleTime; }
    void advanceTime(double seconds) override;
    void stopService();
    void resumeService();

    /// Starts the choice of a target or the drawing of a gesture.
    void onPlayerUsesSkill(Character& player);
    void cancelSkill();
    void toggleAutoPlay(bool on);
    void onEnemyDead(Character& enemy);

    BattleModel& model() const { return *_model; }
    BattleLoadService& loadService() const { return *_loadService; }
    /// Null for a side without a working card.
    const std::shared_ptr<BaseTarotService>& playerTarotService() const { return _playerTarotService; }
    const std::shared_ptr<BaseTarotService>& enemyTarotService() const { return _enemyTarotService; }

private:
    void postConstruct() override;
    void onDispose() override;

    template <class T>
    void addState(std::string_view key);
    void prepareFighters();
    void forgetState();
    bool offersAutoPlay() const;
    void startTarot(std::shared_ptr<BaseTarotService>& service, const std::shared_ptr<TarotCard>& card, bool usedByAI);
    static void restoreDrawingOrder(Characters fighters);

    Inject<Injector> _injector{*this};
    Inject<BattleModel> _model{*this};
    Inject<BattleLoadService> _loadService{*this};

    std::map<std::string_view, std::shared_ptr<BattleStateBase>> _states;
    std::string _currentKey;
    /// Null also for a key that has no state.
    BattleStateBase* _currentState = nullptr;
    double _battleTime = 0;
    std::shared_ptr<BaseTarotService> _playerTarotService;
    std::shared_ptr<BaseTarotService> _enemyTarotService;
};

} // namespace tarrowind
