/*
 * Loads the celebration library, plays the movie that the score selects, and removes itself after
 * a fixed time, taking the library out of the pack on disposal.
 */
#include "game/features/battle/scene/GestureCelebration.h"

#include "engine/movies/Movie.h"
#include "game/model/content/GameContent.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/ExtendedAssetManager.h"
#include "game/utils/AnimationClockController.h"

namespace tarrowind {

GestureCelebration::GestureCelebration(double score) : _assets(weak(BattleAssets::manager()))
{
    setTouchable(false);
    BattleAssets::manager().loadWhenFree({"battleui/gestureCelebrations.zip"}, {*this, [this, score] { play(score); }});
}

void GestureCelebration::play(double score)
{
    constexpr double LIFETIME = 3;

    const auto& symbol = GameContent::instance().getGestureSuccessSymbolName(score);
    if (const auto movie = BattleAssets::manager().createAnimationMovieInstance(LIBRARY, symbol)) {
        addChild(movie)->playOnce();
        AnimationClockController::add(*movie);
    }
    // Runs even when no movie could be made, so the object never lingers in the scene.
    AnimationClockController::delayCall(*this, LIFETIME, [this] { removeFromParent(true); });
}

void GestureCelebration::onDispose()
{
    const auto assets = _assets.lock();
    // The pack may be gone by now, or the library never loaded if the disposal came before the
    // load had finished.
    if (assets && assets->getAnimationLibrary(LIBRARY))
        assets->removeAnimationLibraryOrParticleSim(LIBRARY);
    Container::onDispose();
}

} // namespace tarrowind
