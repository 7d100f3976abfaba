/*
 * Builds a dimming quad and a centred loading movie, then advances the movie by hand on each
 * frame. `onInitialize` makes both parts, which `setUpLayout` and `onAddedToStage` then use, so it
 * has to run before them.
 */
#include "game/shell/MenuAssetsLoadingScreen.h"

#include "engine/display/Quad.h"
#include "engine/movies/Movie.h"
#include "engine/movies/MovieLibrary.h"
#include "engine/ui/layout/LayoutData.h"
#include "game/core/Debug.h"
#include "game/ui/assets/AssetPacks.h"

namespace tarrowind {

void MenuAssetsLoadingScreen::onInitialize()
{
    constexpr double DIM_ALPHA = 0.7;

    setLayout(AnchorLayout{});
    _background = make<Quad>(width(), height(), 0x000000);
    _background->setAlpha(DIM_ALPHA);
    _background->setVisible(_showBackground);
    // Without a size, so that the anchor holds the movie's origin and not its ever-changing bounds.
    _movieContainer = make<LayoutGroup>();
    _movieContainer->setSize(0, 0);

    const auto library = EmbeddedAssets::manager().getAnimationLibrary("loading");
    if (!library || library->movieSymbols().empty()) {
        Debug::logError("Animation library loading not found");
        // Leaving here also skips the frame listener, so `onEnterFrame` never meets a null
        // `_movie`. The overlay then shows its background alone.
        return;
    }
    _movie = _movieContainer->addChild(library->createMovie(library->movieSymbols().front()));
    enterFrame().add(*this, &MenuAssetsLoadingScreen::onEnterFrame);
}

void MenuAssetsLoadingScreen::setUpLayout()
{
    constexpr double MOVIE_OFFSET = 75;
    setLayoutData(*_movieContainer, centerInParent(MOVIE_OFFSET, MOVIE_OFFSET));
}

void MenuAssetsLoadingScreen::onAddedToStage()
{
    SpriteBase::onAddedToStage();
    // The fixed places keep the quad beneath the movie.
    addChildAt(_background, 0);
    addChildAt(_movieContainer, 1);
}

void MenuAssetsLoadingScreen::onEnterFrame(double seconds)
{
    // While hidden the movie stands still, and goes on from the same point when shown again.
    if (visible())
        _movie->advanceTime(seconds);
}

} // namespace tarrowind
