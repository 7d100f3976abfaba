#pragma once

#include "game/features/battle/Characters.h"
#include "game/model/cards/TarotCard.h"
#include "game/tasks/AsyncTask.h"

#include <functional>

namespace tarrowind {

namespace rules {
class FormulaExpression;
}

class BattleModel;
class BattleService;
class ExtendedAssetManager;
class ParticleSimulationObject;

/// Carries out one side's tarot card, once. A card's course is `prepare()`, `activate()`, the activation on the
/// screen, then `act()`. A step that throws is reported, and the battle goes on without the card. Completion
/// disposes the service, which cancels all that it was waiting for.
class BaseTarotService : public AsyncTask {
public:
    static std::shared_ptr<BaseTarotService> create(TarotServiceClass serviceClass);

    void init(std::shared_ptr<TarotCard> tarot, bool usedByAI);
    /// Plays the card, for the player's tap or the enemies' decision.
    void onTarotButtonClicked();
    void dispatchCompleteSignal() final;

    // What the other side's Tower does to a card.
    void ignoreTaps() { _taps.reset(); }
    /// Ends the card between its activation and its deed.
    virtual void intercept(Callback<> onEnded);

protected:
    using Step = std::function<void()>;

    // The steps of a card.
    /// Reads its properties. The battle has not begun.
    virtual void prepare() {}
    virtual void activate() {}
    /// The base loads the card's particle project and goes on with `act()`.
    virtual void onTarotEffectAnimationComplete();
    virtual void act() {}
    /// A step has failed, and the card is about to complete.
    virtual void onFailure() {}
    void onDispose() override;

    void attempt(const Step& step);

    // Both throw for a property that is missing or unusable.
    double numberProperty(std::string_view name) const;
    std::shared_ptr<rules::FormulaExpression> formulaProperty(std::string_view name, std::string_view variables) const;

    // The fighters, as the card's holder sees them.
    bool usedByAI() const { return _usedByAI; }
    const Characters& ownTeam() const;
    const Characters& enemyTeam() const;
    static Characters livingOf(Characters fighters);
    static Characters fallenOf(Characters fighters);
    static Characters skilledOf(Characters fighters);
    /// The first, or null.
    static std::shared_ptr<Character> bossAmong(const Characters& fighters);
    /// A boss only when nobody else lives. Throws when nobody does.
    static std::shared_ptr<Character> getRandomAliveCharacter(const Characters& side);
    /// The player picks one of these allies.
    void askForTarget(Characters candidates, std::function<void(Character&)> onTargetSelected);

    // The player's use.
    /// Reports it and takes the button away; nothing for the enemies' card.
    void spendUse();
    static void reportUse();

    // The battle.
    /// Stops everyone but these. Only they can carry an effect that is waited for.
    void suspendBattle(Characters participants);
    void resumeBattle();
    /// Lets the last effect sink in first.
    void afterPause(Step step);
    void finishAfterPause();

    // The show.
    void showActivation(double initDelay);
    std::shared_ptr<ParticleSimulationObject> playEffectOn(Character& fighter);
    /// Goes on when the last has ended, or at once for nobody.
    void playEffectsOn(const Characters& fighters, const Step& onEnded);

    Inject<BattleModel> _model{*this};
    Inject<BattleService> _service{*this};

private:
    static constexpr double PAUSE = 1;

    std::string effectName() const { return _tarot->id() + "TarotEffect"; }

    std::shared_ptr<TarotCard> _tarot;
    bool _usedByAI = false;
    std::shared_ptr<ExtendedAssetManager> _assetManager;
    Scope _taps{*this};
    bool _hasSuspendedBattle = false;
};

} // namespace tarrowind
