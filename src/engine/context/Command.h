#pragma once

#include "engine/context/Actor.h"

namespace tarrowind {

class Context;

/// What an event starts. A fresh one is made, injected and executed inside each dispatch, and is
/// gone afterwards with all its callbacks, unless it has called `detain()`.
class Command : public Actor {
public:
    virtual void execute() = 0;

protected:
    /// Has the context hold this command until `release()`: for one that waits for a reply or a timer.
    void detain();
    void release();

private:
    Inject<Context> _context{*this};
};

} // namespace tarrowind
