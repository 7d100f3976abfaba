/*
 * Counts unchanged and skipped frames to choose which are recorded: after six unchanged ones in a
 * row, three are skipped for each one recorded.
 */
#include "engine/display/StillFrames.h"

#include <algorithm>

namespace tarrowind {

bool StillFrames::isRecorded()
{
    if (_unchangedFrames < SETTLING_FRAMES || _skippedFrames + 1 >= STRIDE) {
        _skippedFrames = 0;
        return true;
    }
    ++_skippedFrames;
    return false;
}

void StillFrames::recorded(bool hasChanged)
{
    _unchangedFrames = hasChanged ? 0 : std::min(_unchangedFrames + 1, SETTLING_FRAMES);
}

void StillFrames::wake()
{
    _unchangedFrames = 0;
    _skippedFrames = 0;
}

} // namespace tarrowind
