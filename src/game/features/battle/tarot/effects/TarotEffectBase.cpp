/*
 * Gives tarot effects their common course: the constructor requests the movie library and fades in
 * a black quad over the screen, and the subclass carries on in onLibraryLoaded. The subclass calls
 * finish when it is done. The library is held by name for the effect's whole life and is given up
 * in onDispose.
 */
#include "game/features/battle/tarot/effects/TarotEffectBase.h"

#include "engine/movies/Movie.h"
#include "game/ui/assets/ExtendedAssetManager.h"
#include "game/utils/AnimationClockController.h"
#include "game/utils/DeviceHelper.h"

namespace tarrowind {

TarotEffectBase::TarotEffectBase(std::shared_ptr<ExtendedAssetManager> manager, std::string library, double darkness)
    : _manager(std::move(manager)), _library(std::move(library))
{
    constexpr double DARKENING_TIME = 0.6;
    constexpr std::uint32_t BLACK = 0x000000;

    _manager->loadWhenFree({"battleTarot/" + _library + ".zip"}, {*this, [this] { onLibraryLoaded(); }});

    _bg = addChild(make<Quad>(DeviceHelper::gameWidth(), DeviceHelper::gameHeight(), BLACK));
    _bg->setAlpha(0);
    AnimationClockController::animate(*_bg, DARKENING_TIME, {.alpha = darkness});
}

std::shared_ptr<Movie> TarotEffectBase::createMovie(std::string_view name) const
{
    // A missing library ends here with null, so callers must test each movie before they use it.
    if (!_manager->getAnimationLibrary(_library))
        return nullptr;
    auto movie = _manager->createAnimationMovieInstance(_library, name);
    if (movie)
        movie->playOnce();
    return movie;
}

void TarotEffectBase::finish()
{
    // The signal goes out before the removal, because onDispose clears its listeners.
    ready.dispatch();
    removeFromParent(true);
}

Point TarotEffectBase::screenCenter()
{
    return {DeviceHelper::gameWidth() / 2, DeviceHelper::gameHeight() / 2};
}

void TarotEffectBase::onDispose()
{
    // The manager is null from here on, so createMovie must not be called after disposal.
    std::exchange(_manager, nullptr)->removeAnimationLibraryOrParticleSim(_library);
    ready.removeAll();
    Container::onDispose();
}

} // namespace tarrowind
