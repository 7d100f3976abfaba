#pragma once

#include "Samples.h"
#include "base/Owner.h"
#include "engine/render/Renderer.h"

namespace tarrowind {

class Driver;

/// Draws every frame of a started game in place of its display engine, and notes what each cost. Our own work
/// is all that the game's thread does from one frame to the next, but for submitting and presenting the batches.
class FrameMeter : public Owner {
public:
    explicit FrameMeter(Driver& game);

    /// Forgets the frames so far.
    void restart();

    /// Processor time, in percent of a frame's duration.
    const Samples& ownWork() const { return _ownWork; }
    const Samples& drawCalls() const { return _drawCalls; }

private:
    void onFrame();

    Driver& _game;
    Renderer _renderer;
    Samples _ownWork;
    Samples _drawCalls;
    double _frameStart = 0;
};

} // namespace tarrowind
