/*
 * Lays a battle's tiles and keeps its layers aligned while they scroll and shake. The two tile
 * maps scroll by moving their viewport, the fighter and particle layers by moving themselves.
 * scrollTo() records the position in _scrollX, and endShake() uses it to put jolted layers back,
 * so scrolling has to go through that method.
 */
#include "game/features/battle/scene/Battlefield.h"

#include "base/Numbers.h"
#include "game/features/battle/Character.h"
#include "game/features/battle/events/BattleEvents.h"
#include "game/features/battle/models/BattleModel.h"
#include "game/ui/TileMap.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/ExtendedAssetManager.h"
#include "game/ui/audio/AudioHelper.h"
#include "game/ui/controls/CharacterGraphic.h"
#include "game/utils/AnimationClockController.h"
#include "game/utils/DeviceHelper.h"

#include <cmath>

namespace tarrowind {

Battlefield::Battlefield() : background(make<TileMap>()), foreground(make<TileMap>())
{
    // Listening on the layer, not on each graphic, covers fighters that are added later as well.
    fighterLayer->addEventListener(CharacterGraphic::SHAKE_BEGIN, *this, [this] { beginShake(); });
    fighterLayer->addEventListener(CharacterGraphic::SHAKE_END, *this, [this] { endShake(); });
}

void Battlefield::setup(const InitBattleEvent& event)
{
    layTiles(*background, event.backgroundId + "Back", event.backgroundBackWidth);
    layTiles(*foreground, event.backgroundId + "Front", event.backgroundFrontWidth);

    const double backTravel = event.backgroundBackWidth - DeviceHelper::gameWidth();
    const double frontTravel = event.backgroundFrontWidth - DeviceHelper::gameWidth();
    // Makes both maps reach their ends together. With a screen of 1000, a back of 2000 and a front
    // of 3000, the travels are 1000 and 2000 and the ratio is 2. A background exactly as wide as
    // the screen gives 0, which avoids a division by zero and keeps the foreground still.
    // scrollTo() needs the ratio, so it comes after.
    _parallaxMultiplier = backTravel == 0 ? 0 : frontTravel / backTravel;
    scrollTo(event.backgroundX);

    particleLayer->addChild(event.effectLayer);
    placeFighters(event.players);
}

void Battlefield::layTiles(TileMap& map, const std::string& texturePrefix, double width)
{
    constexpr unsigned ROWS = BattleModel::BACKGROUND_NUMROWS;
    constexpr unsigned TILE_SIZE = BattleModel::BACKGROUND_TILESIZE;
    // Rounds up so that a partly filled last column still gets its tiles: 2.5 tiles of width make
    // 3 columns. Negative lengths become 0 before the cast, which would otherwise wrap them to
    // huge numbers.
    const auto wholeUpwards = [](double length) {
        return static_cast<unsigned>(std::max(0, toInt(std::ceil(length))));
    };

    const unsigned columns = wholeUpwards(width / TILE_SIZE);
    map.init(ROWS, columns, TILE_SIZE, wholeUpwards(DeviceHelper::gameWidth()),
             wholeUpwards(DeviceHelper::gameHeight()));

    const auto& assets = BattleAssets::manager();
    for (unsigned column = 0; column < columns; ++column) {
        for (unsigned row = 0; row < ROWS; ++row) {
            // Textures are numbered row by row: with 4 columns, column 1 of row 2 is number 9. The
            // width therefore has to match the tile set, or the wrong pictures are picked. A
            // number without a texture leaves its cell empty.
            if (auto texture = assets.findTexture(texturePrefix + std::to_string(column + row * columns)))
                map.setTile(column, row, std::move(texture));
        }
    }
}

void Battlefield::placeFighters(const Characters& fighters)
{
    for (const auto& fighter : fighters) {
        fighter->placeAtHomePosition();
        fighterLayer->addChild(fighter->graphic());
    }
}

void Battlefield::scrollTo(double x)
{
    // A shake that outlasted the fight would pull the layers back to where it began.
    endShake();
    _scrollX = x;
    background->setViewport(x, 0);
    foreground->setViewport(x * _parallaxMultiplier, 0);
    // The layer moves against the scroll: at x = 300, a fighter at 500 in the world appears at
    // 200.
    fighterLayer->setX(-x);
    particleLayer->setX(-x);
}

void Battlefield::beginShake()
{
    constexpr int JOLTS = 50;

    AudioHelper::instance().playAudio(AudioHelper::SFX_SKILL_SHAKE);
    // Two skills may land together, and the second must not start from a jolted position.
    endShake();
    AnimationClockController::shakeAnimation(*fighterLayer, JOLTS);
    AnimationClockController::shakeAnimation(*background, JOLTS);
    AnimationClockController::shakeAnimation(*particleLayer, JOLTS);
}

void Battlefield::endShake()
{
    const auto rest = [](DisplayObject& layer, double x) {
        AnimationClockController::removeAnimations(layer);
        layer.setPosition(x, 0);
    };
    // The containers rest at their scrolled position, as a whole number. The background rests at 0
    // because its scroll lives in the viewport. The foreground is missing here since beginShake()
    // never moves it.
    rest(*fighterLayer, toInt(-_scrollX));
    rest(*background, 0);
    rest(*particleLayer, toInt(-_scrollX));
}

} // namespace tarrowind
