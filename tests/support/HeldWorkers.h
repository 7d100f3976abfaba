#pragma once

#include "base/Owner.h"
#include "platform/Workers.h"

#include <future>
#include <utility>

namespace tarrowind {

/// Keeps every worker busy until it is released or goes, so that a test sees what the game thread does meanwhile:
/// what it asks of the workers waits behind these.
class HeldWorkers {
public:
    explicit HeldWorkers(Workers& workers)
    {
        // More than there are workers, each waiting on a thread of its own.
        constexpr int JOBS = 16;
        for (int job = 0; job < JOBS; ++job)
            workers.run(
                _owner, [released = _released] { released.wait(); }, [] {});
    }
    HeldWorkers(const HeldWorkers&) = delete;
    ~HeldWorkers() { release(); }

    void release()
    {
        if (!std::exchange(_isReleased, true))
            _promise.set_value();
    }

private:
    std::promise<void> _promise;
    std::shared_future<void> _released = _promise.get_future().share();
    bool _isReleased = false;
    Scope _owner;
};

} // namespace tarrowind
