/*
 * Plays one battle at the boss location on virtual time, over nine rounds with a fresh game each,
 * and reports the median length, the median speed against wall time and the peak of particle room.
 */
#include "Measurements.h"
#include "Play.h"
#include "Samples.h"
#include "engine/particles/ParticleBudget.h"
#include "platform/Loop.h"
#include "support/driver/BattleRoadSteps.h"

namespace tarrowind {

void undrawnBattle(benchmark::State& state)
{
    constexpr int ROUNDS = 9;

    Samples lengths;
    Samples speeds;
    ParticleBudget::takeMostHeld();
    for (int round = 0; round < ROUNDS; ++round) {
        Driver game;
        game.start("all");

        // Both clocks are read after the start, so starting the game counts in neither figure.
        const double virtualStart = game.loop().now();
        const double wallStart = wallTime();
        enterLocation(game, BOSS_LOCATION);
        fightUntilScene(game);
        const double length = game.loop().now() - virtualStart;
        speeds.add(length / (wallTime() - wallStart));
        lengths.add(length);
    }
    // Virtual time is in milliseconds: a median of 90000 reads as 90 seconds.
    state.counters["virtualSeconds"] = lengths.median() / 1000;
    state.counters["timesRealTime"] = speeds.median();
    // The room for particles that the fight's own effects held at most at once.
    state.counters["mostParticles"] = double(ParticleBudget::takeMostHeld());
}

} // namespace tarrowind
