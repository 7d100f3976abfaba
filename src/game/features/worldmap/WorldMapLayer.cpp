/*
 * Builds the map once the layer is on the stage, puts rain and rock before it, and adds a button
 * for each location the player may see. The order in onAddedToStage() matters, as centring looks
 * up buttons that must exist by then. Later, moveMapToNewLocation() adds the one button that was
 * held back and starts its reveal.
 */
#include "game/features/worldmap/WorldMapLayer.h"

#include "engine/movies/Movie.h"
#include "engine/ui/layout/LayoutData.h"
#include "game/core/Constants.h"
#include "game/core/Debug.h"
#include "game/events/MapEvents.h"
#include "game/features/worldmap/ButtonLocationMap.h"
#include "game/features/worldmap/WorldMap.h"
#include "game/features/worldmap/WorldMapAnimations.h"
#include "game/model/content/GameContent.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/GamePlayer.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/controls/CustomImageLoader.h"
#include "proto/Locations.h"

namespace tarrowind {

WorldMapLayer::WorldMapLayer()
{
    setLayout(AnchorLayout{});
}

void WorldMapLayer::onAddedToStage()
{
    _worldMap = addChild(make<WorldMap>(actualWidth(), actualHeight()));
    setIncludeInLayout(*_worldMap, false);
    addForeground();
    addLocationButtons();
    centerOnLastLocation();
    // mapToggle() may have run before there was a map. The layer's own touchable flag kept that
    // choice, which now reaches the buttons too.
    mapToggle(touchable());
}

void WorldMapLayer::addForeground()
{
    // The pack's own handling reports a missing symbol; the map goes on without it.
    const auto& assets = WorldMapAssets::manager();
    _rain = assets.getAnimationLibrary(WorldMapAnimations::WORLD_MAP_ANIMS)
                ? assets.createAnimationMovieInstance(WorldMapAnimations::WORLD_MAP_ANIMS, RAIN)
                : nullptr;
    // Rain and rock lie over the map and take no touches, so that drags and taps there still reach
    // it.
    if (_rain) {
        addChild(_rain);
        _rain->setName(std::string(RAIN));
        _rain->setTouchable(false);
        _rain->setPosition(RAIN_POSITION);
        enterFrame().add(*_rain, &Movie::advanceTime);
    }

    _rock = addChild(assets.getImageLoader(ROCK));
    _rock->setName(std::string(ROCK));
    _rock->setTouchable(false);
    setLayoutData(*_rock, AnchorLayoutData{.bottom = -1, .left = -1});
}

void WorldMapLayer::addLocationButtons()
{
    const GamePlayer& player = signedInPlayer();
    for (const auto& [id, location] : GameContent::instance().getAllNormalLocations()) {
        // Held back here because moveMapToNewLocation() creates this button itself; otherwise the
        // location would get two.
        const bool awaitsItsReveal = player.nextLocationId == id;
        if (!awaitsItsReveal && !player.isMapLocked(id) && location->locationType != Constants::SPECIAL_LOCATION)
            _worldMap->buttonMap().createBattleLocationButton(*location);
    }
}

void WorldMapLayer::centerOnLastLocation()
{
    const std::string& lastLocation = signedInProfile().lastLocationRefId();
    const auto& buttons = _worldMap->buttonMap().battleLocationButtons();
    if (lastLocation.empty() || buttons.empty()) {
        // The map draws no land until it is given a position, so it gets one even with nothing to
        // centre on.
        _worldMap->setMapPosition({0, 0});
        return;
    }

    auto button = _worldMap->buttonMap().findLocationButton(lastLocation);
    // The last location may have no button, for instance when it is locked or special. The list is
    // not empty at this point, so front() is valid.
    if (!button)
        button = buttons.front();
    moveWorldMapTo(button->getLocationId());
    button->turnOnTutorial();
}

void WorldMapLayer::mapToggle(bool on)
{
    setTouchable(on);
    if (_worldMap)
        _worldMap->buttonMap().setVisible(on);
}

// Needs the map, and therefore may be called only after onAddedToStage().
void WorldMapLayer::moveWorldMapTo(const std::string& locationId)
{
    _worldMap->centerOnLocation(locationId);
}

void WorldMapLayer::moveMapToNewLocation(const std::string& locationId)
{
    GamePlayer& player = signedInPlayer();
    const bool isDue = !locationId.empty() && player.playerTokens().getCookie(Constants::LAST_LOCATION_UNLOCKED);
    if (const auto* location = isDue ? GameContent::instance().getMapLocation(locationId) : nullptr) {
        // The button comes before the move, since centring on an id without a button only reports
        // it.
        const auto button = _worldMap->buttonMap().createBattleLocationButton(*location);
        moveWorldMapTo(locationId);
        _worldMap->buttonMap().showUnlockedLocation(*button);
        button->turnOnTutorial();
    } else {
        Debug::logWarning("No new location to show for \"" + locationId + "\"");
        // Completion is still announced when there is nothing to show, but on a later frame and
        // not from within this call.
        enterFrame().addOnce(*this, [this] {
            dispatchEvent(
                ShowNextLocationEvent(ShowNextLocationEvent::SHOW_NEXT_LOCATION_COMPLETE, {}, Event::BUBBLES));
        });
    }
    // Last, because locationId is a reference and may refer to this very value. It is cleared in
    // both branches, so a reveal is not tried again.
    player.nextLocationId.reset();
}

} // namespace tarrowind
