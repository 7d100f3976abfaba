/*
 * Builds the map button of one ordinary location from its content record and turns taps on it into
 * signals, events and popups. The constructor only fixes layout, scale and place; buildParts later
 * picks a city or an icon by the location's type. Until then, and for the other kind of location,
 * the part pointers are null, so methods that can run early test them first. In a PvP city the
 * label, the harvest animation and the timer hang together: the label and the animation give way
 * while the action buttons are open, and the animation also needs gems to harvest.
 */
#include "game/features/worldmap/LocationButtonContainer.h"

#include "base/Unicode.h"
#include "engine/animation/Scheduler.h"
#include "engine/display/Image.h"
#include "engine/ui/PopUpManager.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/layout/LayoutData.h"
#include "game/clocks/GameClock.h"
#include "game/core/Constants.h"
#include "game/core/Debug.h"
#include "game/events/MenuEvents.h"
#include "game/events/PvPEvents.h"
#include "game/features/worldmap/ButtonLocationMap.h"
#include "game/features/worldmap/GenericLocationSprite.h"
#include "game/features/worldmap/LocationButtonActionButtons.h"
#include "game/features/worldmap/popups/HistoryPopUp.h"
#include "game/model/content/GameContent.h"
#include "game/model/content/Localization.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/GamePlayer.h"
#include "game/shell/tutorial/Tutorial.h"
#include "game/ui/DisplayUtil.h"
#include "game/ui/FontHelper.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/audio/AudioHelper.h"
#include "game/ui/controls/AnimationMovieLoader.h"
#include "game/utils/MathUtil.h"
#include "proto/Locations.h"

namespace tarrowind {

namespace {

void playSelectSound()
{
    AudioHelper::instance().playAudio(AudioHelper::SELECT);
}

TextRendererFactory cityNameFont(double size, std::uint32_t colour)
{
    return TextRenderUtils::createCenteredRenderer(FontHelper::FRONTENAC_BOLD_DESC(), size, colour);
}

} // namespace

// The scale has to be set before setLocation, which works with the scaled size.
LocationButtonContainer::LocationButtonContainer(const proto::LocationTO& location)
    : ILocationButtonContainer(BOX.width, BOX.height), _locationInfo(GameContent::instance().hold(location))
{
    setLayout(AnchorLayout{});
    setScale(SCALE);
    setLocation(xOnMap(), yOnMap());
}

const proto::Text& LocationButtonContainer::getLocationId() const
{
    return _locationInfo->id;
}

double LocationButtonContainer::xOnMap() const
{
    return _locationInfo->x;
}

double LocationButtonContainer::yOnMap() const
{
    return _locationInfo->y;
}

// At a scale of 0.9 the box of 276 by 130 measures 248.4 by 117, so the button moves 13.8 to the
// right and 6.5 down, and its middle stays where that of the full-size box would be.
void LocationButtonContainer::setLocation(double x, double y)
{
    setPosition(x + (BOX.width - width()) / 2, y + (BOX.height - height()) / 2);
}

// The newest location, until it is beaten.
bool LocationButtonContainer::isLastUnlockedLocation() const
{
    // The cookie names one location, so at most one button is golden, and none is once the player
    // holds that location's token.
    const PlayerToken& tokens = signedInPlayer().playerTokens();
    return tokens.getCookie(Constants::LAST_LOCATION_UNLOCKED) == getLocationId() && !tokens.hasToken(getLocationId());
}

bool LocationButtonContainer::isSideLocation() const
{
    const std::string kind = _locationInfo->locationType.value_or("");
    return kind == Constants::SIDE_LOCATION || kind == Constants::SIDE_LOCATION_BOSS;
}

// Both kinds of side location draw exactly one random number here and other locations draw none.
// Adding, dropping or moving a draw shifts every later number from the same source.
void LocationButtonContainer::prepareParts()
{
    if (isSideLocation())
        _swingDelay = MathUtil::rndNumber(0, 1);
}

void LocationButtonContainer::buildParts()
{
    const std::string kind = _locationInfo->locationType.value_or("");
    if (kind == Constants::CITY || kind == Constants::CITY_BOSS) {
        buildCity(kind == Constants::CITY_BOSS);
    } else if (kind == Constants::SIDE_LOCATION || kind == Constants::SIDE_LOCATION_BOSS) {
        buildSideLocation(kind == Constants::SIDE_LOCATION_BOSS);
    } else {
        // A missing type arrives here as an empty string. The location still gets an icon that
        // enters it, so bad content costs the looks and not the access.
        Debug::logWarning("Unknown location type " + kind + " for location " + getLocationId());
        addIconButton("battle-swords-icon");
    }
    addExtraHitArea();
}

void LocationButtonContainer::onArrival()
{
    ILocationButtonContainer::onArrival();

    // The unlock popup shows a copy, which it places itself.
    if (!dynamic_cast<ButtonLocationMap*>(parent()))
        return;
    setLocation(xOnMap(), yOnMap());
    // The first check waits a little after arrival. The parent is looked up again when the call
    // runs, because the button may have left the map by then.
    mainScheduler().delayCall(*this, FIRST_BOUNDS_CHECK_DELAY, [this] {
        if (const auto* layer = dynamic_cast<ButtonLocationMap*>(parent()))
            runHarvestTimer(layer->manualBoundsCheck(*this));
    });
}

void LocationButtonContainer::buildCity(bool hasBoss)
{
    // The action buttons are made first but added only after the harvest animation, which
    // therefore lies beneath them.
    _actionButtons = make<LocationButtonActionButtons>(getLocationId(), BOX.width);
    _actionButtons->fightClickedSignal.add(*this, &LocationButtonContainer::enter);
    if (_locationInfo->isPvPOrDefault()) {
        // The animation must exist before the gems signal is connected, since the handler uses it
        // without a null test.
        addHarvestReadyAnimation();
        _actionButtons->setUpPvP();
        _actionButtons->gemsAvailableToCollectSignal.add(*this, &LocationButtonContainer::updateHarvestReadyAnimation);
        _actionButtons->pvpLayersClickedSignal.add(*this, &LocationButtonContainer::openLayers);
        _actionButtons->pvpHarvestClickedSignal.add(*this, &LocationButtonContainer::claimHarvest);
    } else {
        _actionButtons->setUpCity(hasBoss, isLastUnlockedLocation());
        _actionButtons->historyClickedSignal.add(*this, &LocationButtonContainer::openHistory);
    }
    addChild(_actionButtons);
    // In a PvP city this creates _pvpLabel, and with it isPvPCity() turns true. Code that asks
    // earlier takes the city for an ordinary one.
    addName();
}

void LocationButtonContainer::addHarvestReadyAnimation()
{
    _pvpHarvestReadyAnimation = addChild(make<AnimationMovieLoader>("pvpHarvestReady"));
    _pvpHarvestReadyAnimation->setName("harvestReady");
    // The animation lies over the city, and must not swallow taps meant for the parts beneath it.
    _pvpHarvestReadyAnimation->setTouchable(false);
    _pvpHarvestReadyAnimation->setVisible(false);
    // Without a size, it is the movie's origin that is anchored.
    _pvpHarvestReadyAnimation->setSize(0, 0);
    setLayoutData(*_pvpHarvestReadyAnimation, AnchorLayoutData{.bottom = 55, .horizontalCenter = 19});
    _pvpHarvestReadyAnimation->addEventListener(Event::COMPLETE, *this,
                                                &LocationButtonContainer::updateHarvestReadyAnimation);
}

// Stacks the parts from the bottom up: the divider on the box's edge, the name above it and
// overlapping it by 10, and for a PvP city the tag 3 above the name. Each is anchored to the one
// before, so the order of creation matters.
void LocationButtonContainer::addName()
{
    const bool isPvP = _locationInfo->isPvPOrDefault();
    std::uint32_t colour = isLastUnlockedLocation() ? LAST_UNLOCKED_COLOUR : TextRenderUtils::WHITE;
    // PvP wins over the golden colour of the newest location.
    if (isPvP)
        colour = LocationButtonActionButtons::PVP_COLOUR;

    const auto divider = addChild(LobbyAssets::manager().getImage("divider-cityname"));
    divider->setColor(colour);
    setLayoutData(*divider, AnchorLayoutData{.bottom = 0, .horizontalCenter = 0});

    const auto cityButton = addChild(make<Button>());
    cityButton->setName(getLocationId());
    cityButton->setSize(BOX.width, NAME_HEIGHT);
    cityButton->setDefaultSkin(LobbyAssets::manager().getImage("cityname-shade"));
    cityButton->setLabelFactory(cityNameFont(20, colour));
    cityButton->setLabel(toUpperCase(Localization::getText(_locationInfo->name)));
    cityButton->onTriggered.add(*this, &LocationButtonContainer::onNameTapped);
    setLayoutData(*cityButton,
                  AnchorLayoutData{.bottom = -10, .horizontalCenter = 0, .bottomAnchorDisplayObject = divider});

    if (!isPvP)
        return;
    _pvpLabel = addChild(make<Label>(cityNameFont(18, PVP_LABEL_COLOUR), "PVP"));
    _pvpLabel->setTouchable(false);
    _pvpLabel->setPadding({.right = 26, .left = 26});
    _pvpLabel->setBackgroundSkin(LobbyAssets::manager().getImage("pvpTag-shade"));
    setLayoutData(*_pvpLabel,
                  AnchorLayoutData{.bottom = 3, .horizontalCenter = 0, .bottomAnchorDisplayObject = cityButton});
}

void LocationButtonContainer::buildSideLocation(bool hasBoss)
{
    const bool isNewest = isLastUnlockedLocation();
    addIconButton(std::string(hasBoss ? "boss-icon" : "location-icon") + (isNewest ? "-golden" : ""));
    // Golden wins over the boss colour when the newest location has a boss. A plain side location
    // keeps the sprite's own colour.
    if (isNewest || hasBoss)
        _genericLocationSprite->setPlatformColour(isNewest ? LAST_UNLOCKED_COLOUR : BOSS_COLOUR);
    _genericLocationSprite->startAnimation(_swingDelay);
}

// Makes the whole icon one button. There are no action buttons to open here, so a tap enters at
// once; actionButtonsActivated is still sent, so that a listener can close the set of another
// city.
void LocationButtonContainer::addIconButton(const std::string& iconName)
{
    _genericLocationSprite = make<GenericLocationSprite>(iconName);
    const auto button = addChild(make<Button>());
    button->setName(getLocationId());
    button->setDefaultSkin(_genericLocationSprite);
    button->onTriggered.add(*this, [this] {
        enter();
        actionButtonsActivated.dispatch();
    });
    setLayoutData(*button, centerInParent(0, 10));
}

void LocationButtonContainer::addExtraHitArea()
{
    // An offset from the middle of the box's bottom edge, and a size.
    const auto& area = _locationInfo->extraButton;
    // Fewer than four numbers mean that the location has no extra area.
    if (area.size() < 4)
        return;
    const Rect rect{area[0], area[1], area[2], area[3]};

    // Beneath the action buttons, which it may reach.
    const auto button = addChildAt(make<Button>(), 0);
    button->setName("ExtendedButton");
    button->setSize(rect.width, rect.height);
    // For an area of -20, -60, 100, 50 the button starts at x = (276 - 100) / 2 - 20 = 68 and y =
    // 130 - 60 = 70, and is 100 wide and 50 high.
    button->setPosition((BOX.width - rect.width) / 2 + rect.x, BOX.height + rect.y);
    button->onTriggered.add(*this, &LocationButtonContainer::onNameTapped);
}

// Serves both the name and the extra hit area. A location with an icon has no action buttons and
// leaves at the first test, without a sound.
void LocationButtonContainer::onNameTapped()
{
    if (!_actionButtons)
        return;
    playSelectSound();
    toggleActionButtons();
    // The city is tested first, so that a tap on an ordinary city does not activate the PvP
    // tutorial.
    if (isPvPCity() && Tutorial::activateTutorial(Constants::TUTORIAL_ACTIVATE_PVP_LOCATION))
        Tutorial::showStep(Constants::TUTORIAL_STEP_PVP_INFO);
    // Asked after the toggle: only a tap that opened the set is announced, not one that closed it.
    if (actionButtonsActive())
        actionButtonsActivated.dispatch();
}

void LocationButtonContainer::toggleActionButtons()
{
    if (!_actionButtons)
        return;
    _actionButtons->show();
    if (isPvPCity()) {
        // The toggle has already happened, so this is the new state: the tag fades out as the
        // buttons open and comes back as they close.
        showPvPLabel(!actionButtonsActive());
        updateHarvestReadyAnimation();
    }
}

bool LocationButtonContainer::actionButtonsActive() const
{
    return _actionButtons && _actionButtons->isActive();
}

// Needs a PvP city, as _pvpLabel is not tested. A fade still under way is removed first, or two
// tweens would work on the same alpha when the player taps quickly.
void LocationButtonContainer::showPvPLabel(bool show)
{
    mainScheduler().removeTweens(*_pvpLabel);
    // Visible for the length of the fade in both directions; a hidden label could not be seen
    // fading in. When fading out, it is hidden only on completion.
    _pvpLabel->setVisible(true);
    mainScheduler().tween(
        *_pvpLabel, PVP_LABEL_FADE_TIME,
        {.alpha = show ? 1 : 0, .onComplete = {*this, [this, show] { _pvpLabel->setVisible(show); }}});
}

// Works out the state afresh rather than taking it from the caller, so the gems signal, the
// movie's COMPLETE event and the toggle can all share it in any order.
void LocationButtonContainer::updateHarvestReadyAnimation()
{
    const bool show = _actionButtons->hasGemsAvailable() && !actionButtonsActive();
    _pvpHarvestReadyAnimation->setVisible(show);
    if (show)
        _pvpHarvestReadyAnimation->play();
    else
        _pvpHarvestReadyAnimation->stop();
}

void LocationButtonContainer::enter()
{
    playSelectSound();
    onTriggered.dispatch();
}

void LocationButtonContainer::openHistory() const
{
    // At this tutorial step a tap on history is ignored before the sound, so the player gets no
    // sign of a choice.
    if (Tutorial::isInTutorialState(Constants::TUTORIAL_ACTIVATE_OLD_TOWER, Constants::TUTORIAL_STEP_LOCATION_BUTTON))
        return;
    playSelectSound();
    PopUpManager::instance().addPopUp(make<HistoryPopUp>(*_locationInfo));
}

void LocationButtonContainer::openLayers()
{
    playSelectSound();
    dispatchEvent(
        GameMenuSceneSwitchEvent(GameMenuSceneSwitchEvent::SHOW, MenuId::PVP_LAYERS, {.locationId = getLocationId()}));
}

// The gems only decide whether there is anything to claim; the event carries just the location.
// Nothing happens either if the player no longer occupies the city.
void LocationButtonContainer::claimHarvest(int gems)
{
    auto* occupation = signedInProfile().getOccupiedLocation(getLocationId());
    if (gems <= 0 || !occupation)
        return;
    playSelectSound();
    // The new time is stored before the event goes out and before the progress is computed again,
    // so that both find the harvest already taken.
    occupation->lastHarvestingTime = GameClock::instance().serverDate().time_since_epoch().count();
    dispatchEvent(PvPEvent(PvPEvent::CLAIM_HARVEST, Event::BUBBLES, getLocationId()));

    // Or a second tap before the next tick would claim again.
    _actionButtons->updateHarvestBarProgress();
}

void LocationButtonContainer::turnOnTutorial()
{
    const std::string_view key = Constants::TUTORIAL_ACTIVATE_OLD_TOWER;
    // The same constant is the location's id and the tutorial's key. The id is compared first, so
    // no other button activates the tutorial.
    if (getLocationId() != key || !Tutorial::activateTutorial(key))
        return;
    Tutorial::showStep(Constants::TUTORIAL_STEP_REACH_OLD_TOWER);
    // The bounds are measured when the first step completes and not now, since the map may have
    // moved the button in between.
    const auto pointAtButton = [this] {
        Tutorial::showStep(Constants::TUTORIAL_STEP_LOCATION_BUTTON, DisplayUtil::getGlobalBounds(*this));
    };
    Tutorial::onStepComplete({*this, pointAtButton});
}

void LocationButtonContainer::setEnabled(bool enabled)
{
    // Read before the base class takes the new value. Only a change from disabled to enabled draws
    // a new delay; repeated calls with the same value use up no random number.
    const bool comesIntoView = enabled && !isEnabled();
    ILocationButtonContainer::setEnabled(enabled);
    runHarvestTimer(enabled);
    if (_locationInfo->locationType != Constants::SIDE_LOCATION)
        return;
    // Drawn for a button not built yet too, which takes it when it is.
    if (comesIntoView)
        _swingDelay = MathUtil::rndNumber(0, 1);
    if (!_genericLocationSprite)
        return;
    if (enabled)
        _genericLocationSprite->startAnimation(_swingDelay);
    else
        _genericLocationSprite->stopAnimation();
}

// Does nothing for a button without its PvP label, which includes a PvP city that is not built
// yet. The check after arrival makes up for a start missed that way.
void LocationButtonContainer::runHarvestTimer(bool run)
{
    if (!isPvPCity())
        return;
    if (run)
        _actionButtons->startUpdateTimer();
    else
        _actionButtons->stopUpdateTimer();
}

} // namespace tarrowind
