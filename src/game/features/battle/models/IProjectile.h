#pragma once

#include "base/Object.h"

namespace tarrowind {

/// A ranged hit on its way.
class IProjectile : public Object {
public:
    void destroy() { dispose(); }
    virtual void advanceTime(double seconds) = 0;
    /// Asking may deal a hit that is overdue, so ask once a frame, right after advancing.
    virtual bool effectOver() = 0;
};

/// The hits of one kind that are on their way.
class Projectiles {
public:
    void add(std::shared_ptr<IProjectile> projectile) { _projectiles.push_back(std::move(projectile)); }
    bool empty() const { return _projectiles.empty(); }

    /// The newest first. Those that are over are destroyed.
    void advanceTime(double seconds);
    void destroyAll();

private:
    std::vector<std::shared_ptr<IProjectile>> _projectiles;
};

} // namespace tarrowind
