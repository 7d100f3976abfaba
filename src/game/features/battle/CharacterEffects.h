#pragma once

#include "base/Object.h"
#include "engine/display/Geometry.h"

#include <optional>

namespace tarrowind {

class Container;
class Movie;
class ParticleSimulationObject;

/// The particle effects and movies that run on one fighter.
class CharacterEffects final : public Object {
public:
    explicit CharacterEffects(Container& effectLayer);

    /// Lies in the battle's effect layer, and so stays put when the fighter moves.
    Container& particleEffectLayer() const { return *_particleEffectLayer; }
    /// For the fighter to put on its graphic.
    const std::shared_ptr<Container>& movieEffectLayer() const { return _movieEffectLayer; }

    void addParticleEffect(std::shared_ptr<ParticleSimulationObject> effect, Point position);
    void addMovieEffect(std::shared_ptr<Movie> movie, std::optional<double> seconds);
    void removeMovieEffect(const Movie& movie);

    void advanceTime(double seconds);

private:
    struct MovieEffect {
        std::shared_ptr<Movie> movie;
        /// Absent for one that plays until it is removed.
        std::optional<double> timeToPlay;
    };

    /// An effect has so long to bring forth its first particle.
    static constexpr double PARTICLE_GRACE_TIME = 0.3;
    static constexpr double MOVIE_FADE_TIME = 0.2;

    void onDispose() override;
    void advanceParticles(double seconds);
    void advanceMovies(double seconds);

    std::shared_ptr<Container> _particleEffectLayer;
    std::shared_ptr<Container> _movieEffectLayer;
    std::vector<std::shared_ptr<ParticleSimulationObject>> _particleEffects;
    std::vector<MovieEffect> _movieEffectPlayers;
};

} // namespace tarrowind
