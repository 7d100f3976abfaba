/*
 * Plays a card's own movie once over a darkened scene. The library's arrival starts the movie, the
 * movie's last frame starts the fade of the darkness, and the end of that fade calls finish. If
 * the movie cannot be made, finish is called at once.
 */
#include "game/features/battle/tarot/effects/TarotPassiveActivatedEffect.h"

#include "engine/display/Quad.h"
#include "engine/movies/Movie.h"
#include "game/utils/AnimationClockController.h"

namespace tarrowind {

// The library is named after the card: an id of "moon" would load "moonActivateEffect".
TarotPassiveActivatedEffect::TarotPassiveActivatedEffect(const std::string& tarotId,
                                                         std::shared_ptr<ExtendedAssetManager> manager)
    : TarotEffectBase(std::move(manager), tarotId + "ActivateEffect", DARKNESS)
{
}

void TarotPassiveActivatedEffect::onLibraryLoaded()
{
    const auto movie = createMovie("theEffect");
    if (!movie) {
        finish();
        return;
    }
    movie->setPosition(screenCenter());
    // The listener is in place before the clock starts to drive the movie, so the last frame
    // cannot be missed.
    movie->labelPassed.add(*this, [this](std::string_view label) {
        if (label == Movie::LAST_FRAME)
            fadeOut();
    });
    AnimationClockController::add(*addChild(movie));
}

void TarotPassiveActivatedEffect::fadeOut()
{
    AnimationClockController::animate(bg(), FADE_OUT_TIME, {.alpha = 0, .onComplete = {*this, [this] { finish(); }}});
}

} // namespace tarrowind
