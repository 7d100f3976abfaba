#pragma once

namespace tarrowind {

/// Which frames of a picture that holds still are recorded. A record walks the whole display tree, which is most of
/// what a still screen costs; so once a few frames in a row have shown no change, only every `STRIDE`th frame is
/// recorded, until one shows a change or the player does something. A change that no input brings, a cursor's blink
/// or a reply's popup, then shows at most `STRIDE - 1` frames late, and motion goes on at every frame, as each of its
/// frames changes the picture.
class StillFrames {
public:
    /// A tenth of a second at 60 frames: a movie of ten frames a second or more goes on at every frame.
    static constexpr int SETTLING_FRAMES = 6;
    static constexpr int STRIDE = 4;

    /// Whether this frame is recorded; every frame asks once.
    bool isRecorded();
    /// After a frame that was recorded: whether its picture differed from the one before.
    void recorded(bool hasChanged);
    /// The player did something, or the window lost its picture: the frames from the next on are recorded, each.
    void wake();

private:
    /// Recorded in a row without a change, at most `SETTLING_FRAMES`.
    int _unchangedFrames = 0;
    /// Since the last recorded frame.
    int _skippedFrames = 0;
};

} // namespace tarrowind
