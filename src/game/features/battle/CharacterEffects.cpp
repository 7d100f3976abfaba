/*
 * Runs one fighter's particle effects and movies on two layers: the particles' layer joins the
 * battle's effect layer at once, while the movies' layer waits for the fighter to put it on its
 * graphic. Effects are handed in, moved on by `advanceTime()` and dropped once they have ended.
 * Disposal empties both lists and clears both layers, and whatever is added afterwards is turned
 * away.
 */
#include "game/features/battle/CharacterEffects.h"

#include "engine/display/Container.h"
#include "engine/movies/Movie.h"
#include "game/ui/controls/ParticleSimulationObject.h"
#include "game/utils/DeviceHelper.h"

#include <algorithm>

namespace tarrowind {

CharacterEffects::CharacterEffects(Container& effectLayer)
    : _particleEffectLayer(effectLayer.addChild(make<Container>())), _movieEffectLayer(make<Container>())
{
}

void CharacterEffects::addParticleEffect(std::shared_ptr<ParticleSimulationObject> effect, Point position)
{
    // Nothing would advance or end the effect from here on, so it is destroyed at once instead of
    // being stored.
    if (isDisposed()) {
        effect->destroy();
        return;
    }
    effect->setInitialPosition(position.x, position.y);
    effect->setRenderTarget(*_particleEffectLayer);
    _particleEffects.push_back(std::move(effect));
}

void CharacterEffects::addMovieEffect(std::shared_ptr<Movie> movie, std::optional<double> seconds)
{
    if (isDisposed())
        return;
    movie->play();
    // It keeps its own size on the scaled graphic.
    movie->setScale(1 / DeviceHelper::characterSizeAdjustRate());
    _movieEffectLayer->addChild(movie);
    _movieEffectPlayers.push_back({std::move(movie), seconds});
}

void CharacterEffects::removeMovieEffect(const Movie& movie)
{
    // The search goes by address, so it finds the very movie that was added and not an equal one.
    // A movie that has already run out has left the list, and removing it again does nothing.
    const auto found = std::ranges::find(_movieEffectPlayers, &movie, [](auto& effect) { return effect.movie.get(); });
    if (found == _movieEffectPlayers.end())
        return;
    found->movie->removeFromParent();
    _movieEffectPlayers.erase(found);
}

void CharacterEffects::advanceTime(double seconds)
{
    advanceParticles(seconds);
    advanceMovies(seconds);
}

void CharacterEffects::advanceParticles(double seconds)
{
    // Whoever hears of an effect's end may start another.
    for (std::size_t i = 0; i < _particleEffects.size(); ++i) {
        // The index and this copy of the pointer stay good when an effect added during the loop
        // makes the vector reallocate. An iterator or a reference into it would not.
        const auto effect = _particleEffects[i];
        if (effect->isDisposed())
            continue;
        effect->advanceTime(seconds);
        // An effect without particles at 0.1 seconds may not have begun yet and stays, but at 0.35
        // seconds it counts as finished.
        if (effect->numberOfParticles() == 0 && effect->currentTime() > PARTICLE_GRACE_TIME)
            effect->destroy();
    }
    std::erase_if(_particleEffects, [](const auto& effect) { return effect->isDisposed(); });
}

void CharacterEffects::advanceMovies(double seconds)
{
    for (auto& [movie, timeToPlay] : _movieEffectPlayers) {
        movie->advanceTime(seconds);
        if (!timeToPlay)
            continue;
        *timeToPlay -= seconds;
        // A movie given 1 second stays opaque for about 0.8, and with 0.1 left its alpha is 0.5.
        // The last step may push the alpha below zero, but the movie leaves the layer in the same
        // pass.
        if (*timeToPlay < MOVIE_FADE_TIME)
            movie->setAlpha(*timeToPlay / MOVIE_FADE_TIME);
        if (*timeToPlay <= 0)
            movie->removeFromParent();
    }
    std::erase_if(_movieEffectPlayers, [](const auto& effect) { return effect.timeToPlay && *effect.timeToPlay <= 0; });
}

void CharacterEffects::onDispose()
{
    for (const auto& effect : std::exchange(_particleEffects, {}))
        effect->destroy();
    _movieEffectPlayers.clear();
    _particleEffectLayer->removeFromParent(true);
    _movieEffectLayer->removeChildren(true);
}

} // namespace tarrowind
