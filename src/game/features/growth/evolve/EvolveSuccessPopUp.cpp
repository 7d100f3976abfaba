/*
 * Plays the evolution of a character: the old figure pulses and brightens, a white flash covers
 * the change, and the new figure appears with its name and a confirm button. startAnimation()
 * loads the effect and then calls play(), which schedules the tweens, the frame listener and the
 * delayed switchCharacter(). onFrame() advances the movies by hand and acts on _changed, which
 * switchCharacter() sets. stopAnimations() ends the scheduled work when the popup is disposed of.
 */
#include "game/features/growth/evolve/EvolveSuccessPopUp.h"

#include "engine/animation/Scheduler.h"
#include "engine/display/Quad.h"
#include "engine/movies/Movie.h"
#include "engine/render/Filter.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/layout/LayoutData.h"
#include "game/model/content/Localization.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/DynamicAssets.h"
#include "game/ui/assets/ExtendedAssetManager.h"
#include "game/ui/controls/CharacterGraphic.h"
#include "game/ui/theme/UITheme.h"
#include "game/utils/AnimationClockController.h"

namespace tarrowind {

namespace {

constexpr char EFFECT_LIBRARY[] = "evolutionAnims";

} // namespace

EvolveSuccessPopUp::EvolveSuccessPopUp() : PopupBase(NEW_POP_UP_WIDTH, NEW_POP_UP_HEIGHT) {}

void EvolveSuccessPopUp::onInitialize()
{
    setBackground();
    _characterLayer = addChild(make<Container>());
    _characterLayer->setTouchable(false);
    _characterLayer->setPosition(CHARACTER_PLACE);

    // Beneath the flash, which hides its arrival.
    _nameLabel = addChild(make<Label>(UITheme::bmFrontenacBoldFortyWhiteCenterTextRenderer));
    _nameLabel->setName("evolvedName");
    _nameLabel->setWordWrap(true);
    _nameLabel->setVisible(false);
    setLayoutData(*_nameLabel, AnchorLayoutData{.top = NAME_TOP, .right = NAME_MARGIN, .left = NAME_MARGIN});

    // Added after the character layer and the name, so it covers both, while the button added
    // later stays above it. Not touchable, so it takes no taps while it lies there.
    _flash = addChild(make<Quad>(NEW_POP_UP_WIDTH, NEW_POP_UP_HEIGHT, 0xFFFFFF));
    _flash->setAlpha(0);
    _flash->setTouchable(false);

    _confirmButton = addChild(createButtonWithStyle(UITheme::BUTTON_BLUE_STYLE));
    _confirmButton->setName("evolveConfirm");
    _confirmButton->setLabel(Localization::getText(Localization::CONFIRM));
    _confirmButton->setVisible(false);
    _confirmButton->setTouchable(false);
    _confirmButton->onTriggered.add(*this, [this] { close(); });
    setLayoutData(*_confirmButton, AnchorLayoutData{.bottom = -15, .horizontalCenter = 0});
}

void EvolveSuccessPopUp::setEvolvedName(std::string name)
{
    _evolvedName = std::move(name);
    // The name may arrive before the label exists; it is kept, and switchCharacter() writes it
    // again in any case.
    if (_nameLabel)
        _nameLabel->setText(_evolvedName);
}

void EvolveSuccessPopUp::startAnimation(const std::string& previousLibrary, const std::string& evolvedLibrary)
{
    _previousLibrary = previousLibrary;
    _evolvedLibrary = evolvedLibrary;
    auto& lobby = LobbyAssets::manager();
    // Only the effect is queued here. The two character libraries are looked up by name later, in
    // play() and switchCharacter().
    lobby.enqueueFile(DynamicAssets::getDynamicAssetPath(EFFECT_LIBRARY, ".zip"));
    // Set when the file is queued, not when it has arrived, so that onDispose() also removes the
    // library if the popup closes during loading.
    _effectLoaded = true;
    lobby.loadQueue(*this, [this](double progress) {
        // The callback reports progress as well, and only a value of 1 starts the show. By then
        // onInitialize() must have made the layers that play() uses.
        if (progress == 1)
            play();
    });
}

void EvolveSuccessPopUp::play()
{
    const auto& lobby = LobbyAssets::manager();
    _brightnessStep = BRIGHTEN_STEP;
    _brightness = 0;

    const auto movie = lobby.createAnimationMovieInstance(_previousLibrary, "Character");
    _character = _characterLayer->addChild(make<CharacterGraphic>(movie));
    // The library may give no movie; the figure is then made without one and the fade-in is
    // skipped.
    if (movie) {
        movie->setAlpha(0);
        AnimationClockController::animate(*movie, 0.3, {.alpha = 1.0});
    }
    _brightnessFilter = make<ColorMatrixFilter>();
    _character->setFilter(_brightnessFilter);
    _character->gotoLabel(CharacterGraphic::IDLE);

    struct Step {
        double start, end, scale;
        Easing easing = Easing::Linear;
    };
    // Start and end are seconds from now, turned into a delay and a duration: the third step waits
    // 1.2 and lasts 0.6. Each step starts where the one before it ends, so the tweens never
    // compete for the scale. The figure swells to 5 at 2.8 and settles at 1.3.
    for (const Step& step : {Step{0, 0.6, 1.15}, Step{0.6, 1.2, 1}, Step{1.2, 1.8, 1.25}, Step{1.8, 2.5, 1},
                             Step{2.5, 2.8, 5, Easing::EaseInOut}, Step{2.8, 2.9, 1.3}})
        AnimationClockController::animate(*_character, step.end - step.start,
                                          {.scale = step.scale, .delay = step.start, .easing = step.easing});

    // The flash is fully white from 2.75 to 2.9, then fades until 3.9 and is removed.
    AnimationClockController::animate(*_flash, 0.15, {.alpha = 1.0, .delay = 2.6});
    AnimationClockController::animate(
        *_flash, 1.0, {.alpha = 0.0, .delay = 2.9, .onComplete = {*this, [this] { removeChild(*_flash); }}});

    _effect = lobby.createAnimationMovieInstance(EFFECT_LIBRARY, "evolutionEffect");
    if (_effect) {
        // Hidden and not advanced until the change, so the effect starts from its first frame
        // together with the new figure.
        _effect->setVisible(false);
        _effect->setY(-EFFECT_RISE);
        _effect->playOnce();
        _characterLayer->addChild(_effect);
    }

    enterFrame().add(_frames, [this](double seconds) { onFrame(seconds); });
    _change = AnimationClockController::delayCall(*this, CHANGE_TIME, [this] { switchCharacter(); });
}

void EvolveSuccessPopUp::onFrame(double seconds)
{
    if (_brightnessFilter) {
        if (_brightness >= 0) {
            // The step is added once a frame: upwards from play(), then downwards after
            // switchCharacter(). When the value falls below 0 the filter is taken off for good,
            // which leaves the figure in its own colours.
            _brightness += _brightnessStep;
            // Cleared first, so that _brightness is the whole adjustment and not an addition to
            // the last frame's.
            _brightnessFilter->reset();
            _brightnessFilter->adjustBrightness(_brightness);
        } else {
            _character->setFilter(nullptr);
            _brightnessFilter.reset();
        }
    }

    const auto& passed = _character->advanceTime(seconds);
    // The old figure loops its idle movement until the change, and the return keeps the effect
    // waiting.
    if (!_changed) {
        if (passed.contains(CharacterGraphic::IDLE_END))
            _character->gotoLabel(CharacterGraphic::IDLE);
        return;
    }
    if (_effect)
        _effect->advanceTime(seconds);
    // The new figure idles once, plays its victory and then holds the last pose.
    if (passed.contains(CharacterGraphic::IDLE_END))
        _character->gotoLabel(CharacterGraphic::VICTORY);
    else if (passed.contains(CharacterGraphic::VICTORY_END))
        _character->stopAtLabel(CharacterGraphic::VICTORY_END);
}

void EvolveSuccessPopUp::switchCharacter()
{
    _change.reset();
    _character->setCharacterGraphic(LobbyAssets::manager().createAnimationMovieInstance(_evolvedLibrary, "Character"));
    _character->gotoLabel(CharacterGraphic::IDLE, true);
    _brightnessStep = DARKEN_STEP;
    _changed = true;
    if (_effect)
        _effect->setVisible(true);
    // Written here because setEvolvedName() may have been called before the label was made.
    _nameLabel->setText(_evolvedName);
    _nameLabel->setVisible(true);

    _confirmButton->setVisible(true);
    _confirmButton->setAlpha(0);
    // The button can be pressed only once it is fully visible, 1.3 seconds after the change.
    AnimationClockController::animate(
        *_confirmButton, 0.3,
        {.alpha = 1.0, .delay = 1.0, .onComplete = {*this, [this] { _confirmButton->setTouchable(true); }}});
}

void EvolveSuccessPopUp::stopAnimations()
{
    _frames.reset();
    // Still set only if the change has not happened yet; disposing of it keeps switchCharacter()
    // from running on a closed popup.
    if (_change)
        _change->dispose();
    _change.reset();
    AnimationClockController::removeAnimations(*_flash);
    AnimationClockController::removeAnimations(*_confirmButton);
    // There is no figure if the popup closes before play() has run.
    if (_character)
        AnimationClockController::removeAnimations(*_character);
}

void EvolveSuccessPopUp::onDispose()
{
    _confirmButton->onTriggered.removeAll();
    stopAnimations();
    // The library is given up after the animations have stopped, and only if this popup asked for
    // it.
    if (_effectLoaded)
        LobbyAssets::manager().removeAnimationLibraryOrParticleSim(EFFECT_LIBRARY);
    PopupBase::onDispose();
}

} // namespace tarrowind
