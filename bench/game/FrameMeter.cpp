#include "FrameMeter.h"

#include "Meters.h"
#include "platform/Loop.h"
#include "platform/Platform.h"
#include "platform/Window.h"
#include "support/driver/Driver.h"

#include <GLES3/gl3.h>

namespace tarrowind {

FrameMeter::FrameMeter(Driver& game) : _game(game), _renderer(game.platform().window())
{
    // Added after the display engine's listener, so the frame's update and layout are done.
    game.loop().frame.add(*this, [this] { onFrame(); });
    restart();
}

void FrameMeter::restart()
{
    _ownWork = {};
    _drawCalls = {};
    _frameStart = threadMilliseconds();
}

void FrameMeter::onFrame()
{
    _renderer.record(_game.stage());
    _ownWork.add(100 * (threadMilliseconds() - _frameStart) / Loop::FRAME_DURATION);

    _renderer.submit();
    _game.platform().window().present();
    // No display paces an offscreen window, so the driver would queue frames, and their memory, by the dozen.
    glFinish();
    _drawCalls.add(_renderer.drawCalls());
    _frameStart = threadMilliseconds();
}

} // namespace tarrowind
