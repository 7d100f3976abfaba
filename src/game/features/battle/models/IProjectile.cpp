/*
 * Steps the projectiles in flight and drops the finished ones, even when a hit changes the list
 * midway.
 */
#include "game/features/battle/models/IProjectile.h"

namespace tarrowind {

void Projectiles::advanceTime(double seconds)
{
    // The clamp covers calls below that shorten the list: emptied at i = 4, size 0 ends the loop.
    for (auto i = _projectiles.size(); i > 0; i = std::min(i - 1, _projectiles.size())) {
        const auto projectile = _projectiles[i - 1];
        projectile->advanceTime(seconds);
        if (projectile->effectOver()) {
            std::erase(_projectiles, projectile);
            projectile->destroy();
        }
    }
}

void Projectiles::destroyAll()
{
    for (const auto& projectile : std::exchange(_projectiles, {}))
        projectile->destroy();
}

} // namespace tarrowind
