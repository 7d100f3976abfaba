/*
 * Swaps the card beneath one living fighter, and later swaps the old one back. Each swap has two
 * halves: become changes the values at once and starts loading the art, and a reveal step rebuilds
 * the graphic when the art is there, with whenFighterLoaded joining the two. Battle time, or
 * victory on the player's side, starts the way back. What the fighter was has to be recorded
 * before the first become, which overwrites it.
 */
#include "game/features/battle/tarot/cards/HierophantTarotService.h"

#include "game/core/Debug.h"
#include "game/features/battle/ArtValidator.h"
#include "game/features/battle/BattleService.h"
#include "game/features/battle/Character.h"
#include "game/features/battle/events/BattleEvents.h"
#include "game/features/battle/models/BattleModel.h"
#include "game/model/cards/CharacterCard.h"
#include "game/model/cards/Skill.h"
#include "game/model/content/GameContent.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/controls/CharacterGraphic.h"
#include "game/utils/ArrayUtil.h"
#include "platform/Timers.h"
#include "rules/formula/FormulaExpression.h"

namespace tarrowind {

namespace {

// Picks at random among the cards of rarity 5 that have enchant patterns, and throws if there are
// none.
std::string drawRarestCard()
{
    constexpr int HIGHEST_RARITY = 5;

    const auto& content = GameContent::instance();
    auto candidates = content.getAllCardIds();
    std::erase_if(candidates, [&](const std::string& id) {
        const auto& card = content.getCard(id);
        return card.rarity != HIGHEST_RARITY || card.enchantPatterns.empty();
    });
    if (candidates.empty())
        throw std::runtime_error("Hierophant Tarot: The content has no card to change into.");
    return *ArrayUtil::getRandomElement(candidates);
}

// Takes the live values, with any damage and cooldown so far, and lets the card fill in the rest,
// so that onFailure can restore the fighter as it stood.
proto::CharacterCardTO recordOf(const Character& fighter)
{
    const auto& stats = fighter.stats();
    proto::CharacterCardTO record{.currentAttack = stats.currentAttack,
                                  .currentDefence = stats.currentDefence,
                                  .currentSpeed = static_cast<float>(stats.currentSpeed),
                                  .currentHealth = stats.currentHealth,
                                  .currentSkillTurnsLeft = fighter.skillAttackTimeLeft()};
    return fighter.card().populateToTO(record);
}

} // namespace

void HierophantTarotService::prepare()
{
    // The order of the names matters: calculateHealthRatio passes its values by position.
    _formula = formulaProperty("healthRatio", "currentHealth,maxHealth,rarity");
    _duration = numberProperty("duration");
}

// The change.

void HierophantTarotService::activate()
{
    spendUse();
    suspendBattle(ownTeam());

    _affectedPlayer = getRandomAliveCharacter(ownTeam());
    // Read before become, because the front fighter may be the very one that changes, and its new
    // card would give another skill.
    _leaderSkill = GameContent::instance().hold(ownTeam().front()->card().leaderSkill());
    _healthRatio = calculateHealthRatio();
    _oldCharacterId = _affectedPlayer->card().getRefId();
    _originalLevel = _affectedPlayer->card().getLevel();
    _cardToRestore = recordOf(*_affectedPlayer);

    // The old rarity is added to the level: a card of level 10 and rarity 3 asks for level 13.
    become(createCard(drawRarestCard(), _originalLevel + _affectedPlayer->card().cardTemplate().rarity));
    showActivation(INIT_DELAY);
}

// The formula's result is capped at 1, so 1.4 gives full health; zero, a negative number or NaN
// fails the test and gives 0.3.
double HierophantTarotService::calculateHealthRatio() const
{
    constexpr double FALLBACK = 0.3;

    const double currentHealth = _affectedPlayer->currentHealth();
    const double maxHealth = _affectedPlayer->stats().maxHealth;
    const double rarity = _affectedPlayer->card().cardTemplate().rarity;
    const double ratio = _formula->calculate({currentHealth, maxHealth, rarity});
    if (ratio > 0)
        return std::min(ratio, 1.0);
    Debug::logError("Wrong value" + numberText(ratio) + "for Hierophant transfer health!");
    return FALLBACK;
}

void HierophantTarotService::act()
{
    // The fighter has had its new values since activate; what waits for the assets is the new
    // look.
    whenFighterLoaded([this] { revealChange(); });
}

void HierophantTarotService::revealChange()
{
    playEffectsOn({_affectedPlayer}, [this] { afterPause([this] { resumeBattle(); }); });
    rebuildGraphic();
    // Comes after rebuildGraphic, since the old graphic needs the old art until then.
    unloadOldAssets();
    // A ratio of 0.4 and a new maximum of 2000 give 800.
    _affectedPlayer->setCurrentHealth(_affectedPlayer->stats().maxHealth * _healthRatio);
    _affectedPlayer->graphic()->gotoLabel(CharacterGraphic::VICTORY);
    refreshIcons();

    // The end is fixed now: at battle time 12 with a duration of 20, the first update later than
    // 32 reverts.
    _service->battleTimeChanged.add(_untilRevert, [this, end = _service->battleTime() + _duration](double battleTime) {
        if (battleTime > end)
            attempt([this] { revert(); });
    });
    // The player's own hero is to celebrate.
    if (!usedByAI()) {
        busFor<BattleStateEvent>().addEventListener(BattleStateEvent::STATE_CHANGE, _untilRevert,
                                                    [this](const BattleStateEvent& event) {
                                                        if (event.state == BattleService::VICTORY)
                                                            attempt([this] { revert(); });
                                                    });
    }
    Debug::log("Hierophant Tarot activated for " + _oldCharacterId + ". Old level: " + std::to_string(_originalLevel) +
               " New level: " + std::to_string(_affectedPlayer->card().getLevel()));
}

void HierophantTarotService::intercept(Callback<> onEnded)
{
    // This step takes the place of one that act may have left waiting, so revealChange and its
    // timers do not follow.
    whenFighterLoaded([this, onEnded] {
        // It keeps its old looks, unless they cannot fight in the new card's way.
        if (!ArtValidator::hasNeededLabels(*_affectedPlayer)) {
            rebuildGraphic();
            refreshIcons();
        }
        BaseTarotService::intercept(onEnded);
    });
}

// The revert.

void HierophantTarotService::revert()
{
    Debug::log("Hierophant service revert character " + _affectedPlayer->toString());
    // Drops both waits first, so that time and victory cannot each start a revert.
    _untilRevert.reset();
    suspendBattle({});

    auto ownCard = createCard(_oldCharacterId, _originalLevel);
    // createCard gives full health, so the present amount is carried over as it is: 300 stays 300,
    // whatever share of the old maximum that makes.
    ownCard.currentHealth = _affectedPlayer->currentHealth();
    become(ownCard);
    whenFighterLoaded([this] { revealRevert(); });
}

void HierophantTarotService::revealRevert()
{
    rebuildGraphic();
    playEffectsOn({_affectedPlayer}, [this] { finishAfterPause(); });
    refreshIcons();
    unloadOldAssets();
    suspendBattle({_affectedPlayer});
}

// What both need.

proto::CharacterCardTO HierophantTarotService::createCard(const std::string& refId, int level) const
{
    // It keeps its id, so that the audits go on naming the same card.
    const auto card = CharacterCard::cardFromDailyReward(refId, _affectedPlayer->card().id());
    // A card that cannot reach the level stays at its first.
    if (level <= card->maxLevel())
        card->enchantToLevel(level);

    // The record describes a fresh card, with full health and the whole cooldown still to run.
    proto::CharacterCardTO record{.currentAttack = card->getAttack(),
                                  .currentDefence = card->getDefence(),
                                  .currentSpeed = static_cast<float>(card->getSpeed()),
                                  .currentHealth = card->getHealth()};
    if (card->skill())
        record.currentSkillTurnsLeft = card->skill()->coolDownTurns();
    return card->populateToTO(record);
}

void HierophantTarotService::become(const proto::CharacterCardTO& card)
{
    // Has to come before init, after which the fighter's card names the new assets.
    _oldAssets = BattleAssets::getCharacterAssets(_affectedPlayer->card());
    _affectedPlayer->init(card, _leaderSkill.get());
    // Both are reset before loading starts, so a load that ends before a step is set calls nothing
    // and just leaves the flag raised.
    _isFighterLoaded = false;
    _onFighterLoaded = {};
    loadFighterAssets();
}

void HierophantTarotService::loadFighterAssets()
{
    // The assets of a cancelled gesture may still be on their way.
    if (BattleAssets::manager().isLoading()) {
        // Tries again later rather than queue behind the running load.
        setTimeout(*this, 1, [this] { attempt([this] { loadFighterAssets(); }); });
        return;
    }
    BattleAssets::enqueueCharacters({&_affectedPlayer->card()});
    BattleAssets::manager().loadQueue(*this, [this](double ratio) {
        _isFighterLoaded = ratio == 1;
        if (_isFighterLoaded)
            _onFighterLoaded();
    });
}

// Works in either order: if the art is already there the step runs at once, otherwise the end of
// the load runs it. There is room for one step, and a later one replaces it.
void HierophantTarotService::whenFighterLoaded(Step step)
{
    _onFighterLoaded = {*this, [this, step = std::move(step)] { attempt(step); }};
    if (_isFighterLoaded)
        _onFighterLoaded();
}

void HierophantTarotService::rebuildGraphic()
{
    _affectedPlayer->initGraphics(*_model->effectLayer, false);
    // From here on the fighter shows its new card, so onFailure no longer puts the old one back.
    _cardToRestore.reset();
}

void HierophantTarotService::unloadOldAssets()
{
    // Gathered from every fighter, because another one may share the old card and would otherwise
    // lose its art.
    std::vector<std::string> stillNeeded;
    for (const auto& fighter : _model->allFighters())
        std::ranges::move(BattleAssets::getCharacterAssets(fighter->card()), std::back_inserter(stillNeeded));
    BattleAssets::removeAssetsIfUnused(_oldAssets, stillNeeded);
}

void HierophantTarotService::refreshIcons()
{
    dispatch(RefreshBattleUIEvent(_model->playerCharacters(), _model->currentEnemies()));
}

void HierophantTarotService::onFailure()
{
    // It could not fight as a card whose art is missing.
    if (_cardToRestore)
        _affectedPlayer->init(*_cardToRestore, _leaderSkill.get());
}

void HierophantTarotService::onDispose()
{
    // Empty if the card was never activated, and then there is nothing to log.
    if (const auto fighter = std::exchange(_affectedPlayer, nullptr))
        Debug::log("Destroy Hierophant service " + fighter->toString());
    BaseTarotService::onDispose();
}

} // namespace tarrowind
