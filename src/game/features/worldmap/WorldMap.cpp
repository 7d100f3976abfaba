/*
 * Puts together the scrolling world map and moves its layers with the camera. Every change of
 * position, whether from centring, dragging or a fling, goes through setMapPosition, which passes
 * it to the tiles, sky, moon, buttons, particles and animations, so they stay in step. Touches
 * feed _movement: a drag sets it, and a fling started on release carries it on frame by frame. The
 * moon also follows the game clock.
 */
#include "game/features/worldmap/WorldMap.h"

#include "engine/display/Image.h"
#include "engine/display/Touch.h"
#include "game/clocks/GameClock.h"
#include "game/core/Constants.h"
#include "game/core/Debug.h"
#include "game/features/worldmap/ButtonLocationMap.h"
#include "game/features/worldmap/ParticleAnimationLayer.h"
#include "game/features/worldmap/WorldMapAnimations.h"
#include "game/features/worldmap/WorldMapBackground.h"
#include "game/shell/tutorial/Tutorial.h"
#include "game/ui/TileMap.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/utils/AnimationClockController.h"
#include "game/utils/MathUtil.h"

#include <charconv>
#include <cmath>

namespace tarrowind {

// Children are added from back to front, so the order here is the order of drawing: birds lie
// behind the land, and rain over the animations but under the buttons.
WorldMap::WorldMap(double viewWidth, double viewHeight) : _cameraBounds{0, 0, viewWidth, viewHeight}
{
    // The sky lies behind everything, and so takes the touches that miss the buttons.
    _sky = addChild(make<WorldMapBackground>(viewWidth, viewHeight * (1 + 2 * SKY_OVERHANG)));
    // The sky reaches past the view equally above and below. With an overhang of 0.25 and a view
    // 800 high, it would be 1200 high and run from -200 to 1000.
    _sky->setY(-SKY_OVERHANG * viewHeight);
    _moon = addChild(WorldMapAssets::manager().getImage("moon"));
    _moon->setName("moon");
    _moon->setTouchable(false);

    _parallaxOne = addTileMap("tarrowindsBack", PARALLAX_TILE_SIZE);
    _parallaxTwo = addTileMap("tarrowindsFront", PARALLAX_TILE_SIZE);
    _particleLayers.push_back(addChild(make<BackParticleAnimationLayer>()));
    _mainTileMap = addTileMap("tarrowindMap", LAND_TILE_SIZE);
    _particleLayers.push_back(addChild(make<FrontParticleAnimationLayerTwo>()));
    _animations = addChild(make<WorldMapAnimations>());
    _particleLayers.push_back(addChild(make<FrontParticleAnimationLayer>()));
    _buttonMap = addChild(make<ButtonLocationMap>());

    addEventListener(TouchEvent::TOUCH, *this, &WorldMap::onTouch);
    AnimationClockController::add(*this);
    // Gives the moon its place before the first tick.
    advanceTime(0);
}

std::shared_ptr<TileMap> WorldMap::addTileMap(const std::string& texturePrefix, unsigned tileSize)
{
    auto tileMap = addChild(make<TileMap>());
    tileMap->setTouchable(false);
    tileMap->init(TILES_PER_SIDE, TILES_PER_SIDE, tileSize, toUint(std::ceil(_cameraBounds.width)),
                  toUint(std::ceil(_cameraBounds.height)));

    // A tile is named by its cell's number. One walk over the names that share the prefix costs far less than
    // asking every atlas for every cell.
    std::vector<bool> isSet(TILES_PER_SIDE * TILES_PER_SIDE);
    WorldMapAssets::manager().forEachTexture(texturePrefix, [&](const std::string& name, const auto& texture) {
        const std::string_view number = std::string_view(name).substr(texturePrefix.size());
        unsigned cell = 0;
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), cell);
        const bool isCanonical = !number.empty() && (number == "0" || number.front() != '0');
        // The rest of the name must be a plain cell number. This refuses other names with the same
        // prefix, such as one ending in 12b, and leading zeros, so 07 cannot stand for 7. Of
        // several textures for one cell, the first is kept.
        if (error != std::errc{} || end != number.data() + number.size() || !isCanonical || cell >= isSet.size() ||
            isSet[cell])
            return;
        isSet[cell] = true;
        // Cells are counted row by row: with 10 tiles per side, cell 37 would be column 7 of row
        // 3.
        tileMap->setTile(cell % TILES_PER_SIDE, cell / TILES_PER_SIDE, texture);
    });
    return tileMap;
}

// Takes the position as it is. Callers see to the borders: centerOnLocation clamps, and dragging
// and flinging go through _dragHelper.
void WorldMap::setMapPosition(Point position)
{
    const auto [x, y] = position;
    _cameraBounds.x = x;
    _cameraBounds.y = y;

    _mainTileMap->setViewport(x, y);
    // Distant layers move more slowly than the land. With the camera at 1000, 1000 the back layer
    // stands at 425, 900 and the front one at 575, about 513.
    _parallaxOne->setViewport(x / 4 + 175, y / 5 + 700);
    _parallaxTwo->setViewport(x / 2 + 75, y / 3 + 180);
    // The split moves evenly from SKY_SPLIT_AT_TOP at the map's top to 0 at the bottom of the
    // scroll range.
    _sky->setMiddleColorPosition(SKY_SPLIT_AT_TOP - SKY_SPLIT_AT_TOP * y / scrollRange().height);
    placeMoon();

    _buttonMap->onMapMove(position, _cameraBounds);
    for (const auto& layer : _particleLayers)
        layer->onMapMove(position, _cameraBounds);
    _animations->onMapMove(position, _cameraBounds);
}

void WorldMap::centerOnLocation(const std::string& locationId)
{
    const auto button = _buttonMap->findLocationButton(locationId);
    if (!button) {
        Debug::logError("Location not found " + locationId);
        return;
    }
    // Built first because the sums below need its size; a timed location's button starts with
    // none.
    _buttonMap->buildButton(*button);

    const double x = button->xOnMap() + (button->width() - _cameraBounds.width) / 2;
    const double y = button->yOnMap() + (button->height() - _cameraBounds.height) / 2;
    // Near an edge the location is therefore off centre, but the view does not leave the map.
    setMapPosition({MathUtil::fClamp(x, 0, scrollRange().width), MathUtil::fClamp(y, 0, scrollRange().height)});
}

void WorldMap::advanceTime(double)
{
    // Over a day it crosses from left to right, and sinks.
    const double timeOfDay = GameClock::instance().inGameTime();
    // The time passed in is ignored; the game clock decides. At 0 the offset is -2000, -200, at
    // 0.5 it is 0, 315 and at 1 it is 2000, 830.
    _moonOffset = {4000 * timeOfDay - 2000, 1030 * timeOfDay - 200};
    placeMoon();
}

// Called when either the time or the camera changes. The moon moves a fifth as far as the map: a
// camera at 1000, 500 shifts it by -200, -100.
void WorldMap::placeMoon()
{
    constexpr double SHARE_OF_MAP_SPEED = 0.2;
    _moon->setPosition(_moonOffset - cameraPosition() * SHARE_OF_MAP_SPEED);
    _moon->setVisible(_moon->bounds().intersects({0, 0, _cameraBounds.width, _cameraBounds.height}));
}

void WorldMap::onTouch(const TouchEvent& event)
{
    const Touch* touch = event.getTouch(*this);
    if (!touch || Tutorial::isInTutorialState(Constants::TUTORIAL_ACTIVATE_OLD_TOWER))
        return;

    if (touch->phase == TouchPhase::Began) {
        // A new touch stops the map under the finger.
        _fling.reset();
    } else if (touch->phase == TouchPhase::Moved) {
        // Negated, because the camera goes the opposite way to the finger: dragging right shows
        // what lies to the left.
        drag(touch->movementIn(*this) * -1);
    } else if (touch->phase == TouchPhase::Ended) {
        // With a movement the buttons are left as they are, and the end of the fling makes them
        // touchable again.
        if (_movement)
            enterFrame().add(_fling, [this] { stepFling(); });
        else
            _buttonMap->setTouchable(true);
    }
}

void WorldMap::drag(Point step)
{
    _movement = _dragHelper.addBorderDrag(step, cameraPosition());
    // A small tremble of the finger leaves the buttons touchable, so it still counts as a tap. A
    // larger movement turns them off, so that a drag does not end by pressing one.
    if (std::abs(_movement->x) > MINIMUM_WORLD_MOVEMENT || std::abs(_movement->y) > MINIMUM_WORLD_MOVEMENT)
        _buttonMap->setTouchable(false);
    setMapPosition(cameraPosition() + *_movement);
}

// By frames, not by time.
void WorldMap::stepFling()
{
    _movement = _dragHelper.adjustFlingVector(*_movement, cameraPosition());
    // Below a length of 1 the fling ends and the buttons take touches again. That last short step
    // is still applied.
    if (_movement->length() < 1) {
        _fling.reset();
        _buttonMap->setTouchable(true);
    }
    setMapPosition(cameraPosition() + *_movement);
}

} // namespace tarrowind
