#pragma once

#include "engine/animation/Animatable.h"
#include "engine/display/Container.h"
#include "game/features/worldmap/DragHelper.h"

namespace tarrowind {

class ButtonLocationMap;
class Image;
class ParticleAnimationLayer;
class TileMap;
class WorldMapAnimations;
class WorldMapBackground;
struct TouchEvent;

/// The world seen through a camera that the player drags and flings: sky, clouds, land, scenery and buttons.
class WorldMap : public Container, public Animatable {
public:
    static constexpr double MAP_SIZE = 4000;

    WorldMap(double viewWidth, double viewHeight);

    ButtonLocationMap& buttonMap() const { return *_buttonMap; }

    /// What the camera sees, in map coordinates.
    const Rect& cameraBounds() const { return _cameraBounds; }

    /// Puts the view's top-left corner there. No land is drawn before the first call.
    void setMapPosition(Point position);

    /// At once. An id without a button is reported.
    void centerOnLocation(const std::string& locationId);

    /// Moves the moon.
    void advanceTime(double seconds) override;

private:
    static constexpr unsigned TILES_PER_SIDE = 20;
    static constexpr unsigned LAND_TILE_SIZE = 200;
    static constexpr unsigned PARALLAX_TILE_SIZE = 100;
    static constexpr double BORDER_SIZE = 30;

    /// A longer step makes the touch a drag, which cannot end as a tap.
    static constexpr double MINIMUM_WORLD_MOVEMENT = 1.8;

    /// Shares of the view's height, and of the sky's.
    static constexpr double SKY_OVERHANG = 0.1;
    static constexpr double SKY_SPLIT_AT_TOP = 0.7;

    Point cameraPosition() const { return {_cameraBounds.x, _cameraBounds.y}; }
    Size scrollRange() const { return {MAP_SIZE - _cameraBounds.width, MAP_SIZE - _cameraBounds.height}; }

    std::shared_ptr<TileMap> addTileMap(const std::string& texturePrefix, unsigned tileSize);
    void placeMoon();
    void onTouch(const TouchEvent& event);
    void drag(Point step);
    void stepFling();

    Rect _cameraBounds;
    DragHelper _dragHelper{scrollRange(), BORDER_SIZE};
    Point _moonOffset;

    /// The last step of a drag or fling. It outlasts its gesture, so that a tap only pauses a fling.
    std::optional<Point> _movement;
    Scope _fling{*this};

    std::shared_ptr<WorldMapBackground> _sky;
    std::shared_ptr<Image> _moon;
    std::shared_ptr<TileMap> _parallaxOne;
    std::shared_ptr<TileMap> _parallaxTwo;
    std::shared_ptr<TileMap> _mainTileMap;
    std::vector<std::shared_ptr<ParticleAnimationLayer>> _particleLayers;
    std::shared_ptr<WorldMapAnimations> _animations;
    std::shared_ptr<ButtonLocationMap> _buttonMap;
};

} // namespace tarrowind
