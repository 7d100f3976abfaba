/*
 * Plays a chain of tweens around a copy of the location's button, placed exactly over the real
 * one. onInitialize() creates the parts, onAddedToStage() makes them transparent and starts the
 * chain, and each step starts the next from its completion callback. With a race to present, the
 * chain takes a detour through three more steps. Both ways end in animateSequenceFinish(), which
 * alone enables the confirm button. Positions are derived from _place, the button's rectangle on
 * the screen.
 */
#include "game/features/worldmap/popups/UnlockLocationPopup.h"

#include "base/Unicode.h"
#include "engine/animation/Scheduler.h"
#include "engine/ui/PopUpManager.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Label.h"
#include "game/features/worldmap/LocationButtonContainer.h"
#include "game/features/worldmap/popups/RaceInfoPopUp.h"
#include "game/model/content/GameContent.h"
#include "game/model/content/Localization.h"
#include "game/ui/DisplayUtil.h"
#include "game/ui/FontHelper.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/audio/AudioHelper.h"
#include "game/ui/controls/cards/RaceSymbol.h"
#include "game/ui/theme/UITheme.h"
#include "proto/Locations.h"

namespace tarrowind {

// The place is read once, here. The map must already have stopped at its final position, or the
// copy will not cover the real button.
UnlockLocationPopup::UnlockLocationPopup(const LocationButtonContainer& locationButton)
    : _location(GameContent::instance().hold(locationButton.getLocationInfo())),
      _place(DisplayUtil::getGlobalBounds(locationButton))
{
    // It covers the screen, so that its coordinates are the screen's.
    setWidthAndHeight(NaN, NaN);
    setBackgroundSkin(nullptr);
    setModalAlpha(OVERLAY_ALPHA);
}

void UnlockLocationPopup::onInitialize()
{
    // Must come first, as the next lines use the confirm button.
    ConfirmPopup::onInitialize();
    _confirmButton->setLabel(Localization::getText(Localization::CONFIRM));
    // Stays so until animateSequenceFinish() has faded the button in, so that the popup cannot be
    // confirmed while the sequence runs.
    _confirmButton->setTouchable(false);

    _nextLocationUnlockedTextContainer =
        addLines({{"unlockLocationPopUpNewLocationText", 32, 0}, {"unlockLocationPopUpLocationUnlockedText", 44, 30}});
    _locationNameLabel =
        addChild(createText(toUpperCase(Localization::getText(_location->name)), 34, LOCATION_NAME_COLOUR));
    _locationNameLabel->setHeight(35);
    // The pivot depends on the size. Width and height have been set explicitly by now, so no
    // validation is needed first, unlike in addLines().
    _locationNameLabel->alignPivot();
    _horizontalDivider = addChild(LobbyAssets::manager().getImage("horizontal-divider"));
    _horizontalDivider->alignPivot();
    // Without a race the four race members stay null, and the steps that use them must not run.
    if (_location->raceUnlock)
        addRaceParts(*_location->raceUnlock);

    // Added after the texts and the divider, so the copy is drawn over them.
    _dummyLocation = addChild(make<LocationButtonContainer>(*_location));
    _dummyLocation->setPosition(_place.x, _place.y);
    _dummyLocation->setTouchable(false);
}

std::shared_ptr<Label> UnlockLocationPopup::createText(std::string text, double size, std::uint32_t colour)
{
    auto label = make<Label>(TextRenderUtils::createCenteredRenderer(FontHelper::FRONTENAC_BOLD_DESC(), size, colour),
                             std::move(text));
    label->setWidth(TEXT_WIDTH);
    return label;
}

std::shared_ptr<LayoutGroup> UnlockLocationPopup::addLines(std::initializer_list<Line> lines)
{
    auto group = addChild(make<LayoutGroup>());
    for (const Line& line : lines)
        group->addChild(createText(Localization::getText(line.textId), line.size, TextRenderUtils::WHITE))
            ->setY(line.y);
    group->setTouchable(false);
    // The group's size follows from its labels and is known only after validation; the pivot would
    // otherwise be set from a stale size.
    group->validate();
    group->alignPivot();
    return group;
}

void UnlockLocationPopup::addRaceParts(const std::string& race)
{
    _newRaceUnlockedTextContainer = addLines({{"unlockLocationPopUpNewRaceText", 32, 0},
                                              {"unlockLocationPopUpRaceUnlockedText", 44, 30},
                                              {"unlockLocationPopUpInCallToArmsText", 32, 85}});

    const auto symbol = addChild(make<RaceSymbol>());
    symbol->setRace(race);
    symbol->validate();
    symbol->alignPivot();
    _raceSymbol = symbol;

    _raceNameLabel = addChild(RaceInfoPopUp::createRaceName(race, 40));
    _raceNameLabel->validate();
    // Level with the symbol and the button.
    _raceNameLabel->alignPivot(0, 0.25);

    _raceInfoButton = addChild(createButtonWithStyle(UITheme::BUTTON_HELP_STYLE));
    _raceInfoButton->setName("raceInfo");
    // Hidden as well as transparent, because its position depends on where the race's name comes
    // to rest.
    _raceInfoButton->setVisible(false);
    // Captures its own copy of the id, so the handler does not depend on the reference passed in.
    _raceInfoButton->onTriggered.add(*this, [race] { PopUpManager::instance().addPopUp(make<RaceInfoPopUp>(race)); });
}

void UnlockLocationPopup::onAddedToStage()
{
    ConfirmPopup::onAddedToStage();
    // Before the sequence starts, since its tweens raise the alpha of each part from 0 to 1 in
    // turn.
    setChildrenAlpha(0);
    startAnimationSequence();
}

// With the steps' own durations the confirm button becomes usable after about 2.15 seconds, or
// 5.75 when a race is presented: 1.5 of reading time and 2.1 of race steps come on top.
void UnlockLocationPopup::startAnimationSequence()
{
    AudioHelper::instance().playSting(AudioHelper::STING_UNLOCK_LEVEL);
    const Point textStart{_place.center().x, _place.y - 22};
    _locationNameLabel->setPosition(textStart);
    _nextLocationUnlockedTextContainer->setPosition(textStart);
    _nextLocationUnlockedTextContainer->setScale(2);
    // A quarter of the way down the button: with a place at y 300 and a height of 80, the divider
    // lies at 320.
    _horizontalDivider->setPosition(_place.center().x, _place.y + _place.height / 4);

    mainScheduler().tween(*_horizontalDivider, STEP_TIME / 2, {.alpha = 1});
    mainScheduler().tween(*_nextLocationUnlockedTextContainer, STEP_TIME,
                          {.scale = 1, .alpha = 1, .onComplete = {*this, &UnlockLocationPopup::fadeInDummyLocation}});
}

void UnlockLocationPopup::fadeInDummyLocation()
{
    mainScheduler().tween(*_dummyLocation, 0.75,
                          {.alpha = 1, .onComplete = {*this, &UnlockLocationPopup::animateLocationText}});
}

void UnlockLocationPopup::animateLocationText()
{
    // The fork of the sequence. Only the race branch waits, because it is about to remove the text
    // the player is reading.
    const auto goOn = [this] {
        if (_location->raceUnlock)
            mainScheduler().delayCall(*this, READING_TIME, &UnlockLocationPopup::removeLocationUnlockedText);
        else
            animateSequenceFinish();
    };
    // Both texts start 22 above the button. The heading rises 70 and the name 10, which opens the
    // gap between them.
    mainScheduler().tween(*_nextLocationUnlockedTextContainer, STEP_TIME, {.y = _place.y - 92});
    mainScheduler().tween(*_locationNameLabel, STEP_TIME,
                          {.y = _place.y - 32, .alpha = 1, .onComplete = {*this, goOn}});
}

void UnlockLocationPopup::removeLocationUnlockedText()
{
    mainScheduler().tween(*_nextLocationUnlockedTextContainer, STEP_TIME, {.x = _place.center().x - 70, .alpha = 0});
    // Starts 0.1 later than the heading and so ends last, which is why this tween carries the
    // callback.
    mainScheduler().tween(*_locationNameLabel, STEP_TIME,
                          {.x = _place.center().x - 60,
                           .alpha = 0,
                           .delay = 0.1,
                           .onComplete = {*this, &UnlockLocationPopup::addNewRaceUnlockedText}});
}

void UnlockLocationPopup::addNewRaceUnlockedText()
{
    // Transparency alone would not keep the old texts away: the fade in onConfirmButtonClicked()
    // sets the children's alpha anew, starting near 1, and would bring them back.
    _nextLocationUnlockedTextContainer->setVisible(false);
    _locationNameLabel->setVisible(false);
    // Enters from the right while the old texts left to the left, so the change reads as one
    // movement.
    _newRaceUnlockedTextContainer->setPosition(_place.center().x + 70, _place.y - 122);
    mainScheduler().tween(
        *_newRaceUnlockedTextContainer, STEP_TIME,
        {.x = _place.center().x, .alpha = 1, .onComplete = {*this, &UnlockLocationPopup::showRaceImageAndText}});
}

void UnlockLocationPopup::showRaceImageAndText()
{
    _raceSymbol->setPosition(_place.center().x - 130, _place.y - 20);
    _raceSymbol->setScale(3);
    mainScheduler().tween(*_raceSymbol, STEP_TIME, {.scale = 1.5, .alpha = 1});

    // Starts at the symbol's centre and, after waiting for the symbol to settle, slides 40 to the
    // right. Its pivot is on its left edge, so that edge ends 90 left of the button's centre.
    _raceNameLabel->setPosition(_raceSymbol->x(), _place.y - 32);
    mainScheduler().tween(*_raceNameLabel, STEP_TIME,
                          {.x = _place.center().x - 90,
                           .alpha = 1,
                           .delay = STEP_TIME,
                           .onComplete = {*this, &UnlockLocationPopup::animateSequenceFinish}});
}

void UnlockLocationPopup::animateSequenceFinish()
{
    constexpr double FADE_TIME = 0.4;
    // Null when no race was unlocked.
    if (_raceInfoButton) {
        // Possible only now that the name has stopped moving. Raising the button by a quarter of
        // its height matches the name's pivot, which lies a quarter down: a button 40 high starts
        // 10 above that level.
        _raceInfoButton->setPosition(_raceNameLabel->bounds().right() + 10,
                                     _raceNameLabel->y() - _raceInfoButton->height() / 4);
        _raceInfoButton->setVisible(true);
        mainScheduler().tween(*_raceInfoButton, FADE_TIME, {.alpha = 1});
    }
    mainScheduler().tween(*_confirmButton, FADE_TIME,
                          {.alpha = 1, .onComplete = {*this, [this] { _confirmButton->setTouchable(true); }}});
}

void UnlockLocationPopup::onConfirmButtonClicked()
{
    constexpr double FADE_TIME = 0.33;
    // Blocks a second click during the fade, which would start another removal.
    setTouchable(false);

    // The copy stays until the real button takes its place, so that it seems not to move.
    const auto fade = [this](double progress) { setChildrenAlpha<LocationButtonContainer>(1 - progress); };
    const auto remove = [this] { PopUpManager::instance().removePopUp(*this, true); };
    // The tween changes no property of the popup itself. Fading the popup's own alpha would take
    // the copy along, so the callback sets the other children instead: at a progress of 0.25 they
    // are at 0.75.
    mainScheduler().tween(*this, FADE_TIME, {.onUpdate = {*this, fade}, .onComplete = {*this, remove}});
}

} // namespace tarrowind
