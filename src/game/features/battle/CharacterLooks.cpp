// The half of `Character` that builds and keeps what is seen of a fighter.

#include "engine/movies/Movie.h"
#include "game/features/battle/ArtValidator.h"
#include "game/features/battle/Character.h"
#include "game/features/battle/CharacterEffects.h"
#include "game/features/battle/hud/BattleHPChangeIndicator.h"
#include "game/features/battle/hud/BattleRaceBonusIndicator.h"
#include "game/features/battle/hud/CharacterIcon.h"
#include "game/model/cards/CharacterCard.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/DynamicAssets.h"
#include "game/ui/controls/CharacterGraphic.h"
#include "game/ui/controls/CustomImageLoader.h"
#include "game/ui/controls/ProgressBarPlus.h"
#include "game/utils/AnimationClockController.h"
#include "game/utils/DeviceHelper.h"

#include <cmath>

namespace tarrowind {
namespace {

std::shared_ptr<ProgressBar> createHealthBar(bool isEnemy)
{
    constexpr double CAP_WIDTH = 2.5;
    constexpr double MIDDLE_WIDTH = 4.5;

    auto& assets = BattleAssets::manager();
    auto bar = make<ProgressBarPlus>();
    bar->setBackgroundSkin(assets.getImage("life-bar"));
    // The middle strip stretches to the length of the fill, while the caps at the ends keep their
    // shape.
    bar->setFillSkin(assets.getScale3Image(isEnemy ? "hp-enemy" : "hp", CAP_WIDTH, MIDDLE_WIDTH));
    bar->setFillBG(assets.getScale3Image(isEnemy ? "hp-bg-enemy" : "hp-bg", CAP_WIDTH, MIDDLE_WIDTH));
    bar->setPadding(6);
    bar->setSize(67, 18);
    bar->setScale(0.7);
    return bar;
}

/// Where an indicator stands over the right end of the health bar.
double indicatorX(const DisplayObject& healthBar, const DisplayObject& indicator)
{
    return (healthBar.x() + healthBar.width() - indicator.width()) * 0.75;
}

} // namespace

void Character::initGraphics(Container& effectLayer, bool isEnemy)
{
    if (isDisposed())
        return;
    auto movie = BattleAssets::manager().createAnimationMovieInstance(_card->graphicId() + "Animations", "Character");
    // A former graphic marks a rebuild for another card, and `old` keeps it alive until the end of
    // this method. The first build makes the overlays and enters the first state, whereas a
    // rebuild keeps the overlays and lets the new graphic take the former one's place.
    const auto old = std::exchange(_graphic, make<CharacterGraphic>(std::move(movie)));
    if (!old) {
        createOverlays(effectLayer, isEnemy);
        setState(hasHealth() ? IDLE : DEAD);
    }
    attachOverlays();
    createIcons();
    ArtValidator::checkCharacterLabels(*this);

    if (old) {
        replaceGraphic(*old);
    } else if (!hasHealth()) {
        // A fighter may enter the battle already dead. Its death is reported here, once its
        // graphic and icons exist for listeners to use, and the animation then jumps to the dead
        // pose.
        _healthBar->setVisible(false);
        diedSignal.dispatch(*this);
        _graphic->gotoLabel(CharacterGraphic::DEAD);
    }
}

void Character::createOverlays(Container& effectLayer, bool isEnemy)
{
    _healthBar = createHealthBar(isEnemy);
    _bonusDamageIndicator = make<BattleRaceBonusIndicator>();
    _effects = make<CharacterEffects>(effectLayer);
}

void Character::attachOverlays()
{
    constexpr double INDICATOR_GAP = 5;
    constexpr double BOSS_SCALE = 1.25;
    const double sizeRate = DeviceHelper::characterSizeAdjustRate();

    // This is repeated on a rebuild, because the other card may bring another maximum.
    _healthBar->setMaximum(_stats.maxHealth);
    _healthBar->setValue(currentHealth());

    // The figure is measured alone: on a rebuild the overlays still lie where the former one needed them.
    _graphic->setScale(sizeRate);
    const Rect figure = _graphic->bounds();
    // The template's height, or else that of the figure and the bar together, is in outer units,
    // but the bar lies in the scaled graphic. Dividing by the rate makes up for that: at a rate of
    // 0.5 a height of 100 becomes 200 inside, which is drawn 100 high again.
    const double barHeight = _card->cardTemplate().hpBarYPosition.value_or(figure.height + _healthBar->height());
    _healthBarPos = {-(figure.width - _healthBar->width()) / 2, -barHeight / sizeRate};
    _healthBar->setPosition(_healthBarPos);
    _bonusDamageIndicator->setPosition(indicatorX(*_healthBar, *_bonusDamageIndicator),
                                       _healthBarPos.y - _bonusDamageIndicator->height() - INDICATOR_GAP);

    // On a rebuild the same overlays move to the new graphic here, which has to happen before
    // `replaceGraphic()` removes and disposes the former one. The movies go in first and so lie
    // beneath the bar and the indicator.
    _graphic->addChild(_effects->movieEffectLayer());
    _graphic->addChild(_healthBar);
    _graphic->addChild(_bonusDamageIndicator);
    // A boss grows only after the layout is done, so its bar and indicator grow along with the
    // figure and keep their places on it.
    if (isNPCBoss())
        _graphic->setScale(sizeRate * BOSS_SCALE);
}

void Character::createIcons()
{
    disposeIcons();
    _characterSkillIcon = make<CharacterIcon>(*this);
    _characterHeadIcon = make<CustomImageLoader>(DynamicAssets::getCharacterHeadImagePath(_card->graphicId()));
    // The handler holds a plain pointer, because a shared one inside the loader's own signal would
    // keep the loader alive for good. It is added before `load()`, so that an image that is ready
    // at once is not missed.
    _characterHeadIcon->complete.add(*_characterHeadIcon, [icon = _characterHeadIcon.get()] { icon->validate(); });
    _characterHeadIcon->load();
}

void Character::disposeIcons()
{
    if (_characterSkillIcon)
        _characterSkillIcon->removeFromParent(true);
    if (_characterHeadIcon)
        _characterHeadIcon->removeFromParent(true);
}

void Character::replaceGraphic(CharacterGraphic& old)
{
    AnimationClockController::removeAnimations(old);
    // The position is taken over before the state is set, since a living fighter may have been
    // caught away from home and walks back from there.
    _graphic->setPosition(old.position());
    faceEnemySide();

    // The behaviour of the state that it was in has gone with the former card.
    _fsm.clearCurrentState();
    setState(hasHealth() ? GO_HOME : DEAD);

    // The new graphic joins the parent while the former one still knows it. If the former one was
    // not on display, neither is the new one.
    if (auto* const parent = old.parent())
        parent->addChild(_graphic);
    old.removeFromParent(true);
}

void Character::showHealthChange(double loss)
{
    // Before the first build there is neither a bar nor an effect layer to show the change on.
    if (!_graphic)
        return;
    _healthBar->setMaximum(_stats.maxHealth);
    _healthBar->setValue(currentHealth());
    _healthBar->setVisible(hasHealth());

    // The number lies in the effect layer and not on the graphic, so it stays where the change
    // happened while the fighter moves on. Its offset, measured on the graphic, is therefore added
    // to the fighter's position.
    const auto indicator = _effects->particleEffectLayer().addChild(make<BattleHPChangeIndicator>(!isLeftFacing()));
    const Point offset{indicatorX(*_healthBar, *indicator), _healthBar->y() + indicator->height()};
    indicator->setPosition(currentPosition() + offset);
    // A loss of 50 from a maximum of 200 gives 0.25, and so does a healing of 50, which comes as
    // -50. A maximum of zero counts as a full change and avoids the division. The race bonus is
    // marked on losses alone, as its flag may still be set from an earlier attack when the fighter
    // is healed.
    const double ratio = _stats.maxHealth == 0 ? 1 : std::abs(loss / _stats.maxHealth);
    indicator->showHPChange(loss, loss > 0 && isRaceDamageBonus, ratio);
}

void Character::addParticleEffect(std::shared_ptr<ParticleSimulationObject> effect, double x, double y)
{
    if (_effects)
        _effects->addParticleEffect(std::move(effect), {x, y});
}

void Character::addMovieEffect(std::shared_ptr<Movie> movie, std::optional<double> seconds)
{
    if (_effects)
        _effects->addMovieEffect(std::move(movie), seconds);
}

void Character::removeMovieEffect(const Movie& movie)
{
    if (_effects)
        _effects->removeMovieEffect(movie);
}

void Character::disposeGraphics()
{
    if (!_graphic)
        return;
    disposeIcons();
    // The particle layer does not hang on the graphic and would stay behind in the battle's effect
    // layer, so the effects are disposed on their own. The pointers are kept, which lets
    // `_effects` turn away later additions itself.
    _effects->dispose();
    AnimationClockController::removeAnimations(*_graphic);
    _graphic->removeFromParent(true);
}

} // namespace tarrowind
