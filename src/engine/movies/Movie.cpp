/*
 * Turns elapsed time into a whole frame plus a fraction and has the layers show the sum.
 * `advanceTime` feeds the nested movies first, then steps its own timeline frame by frame,
 * reporting labels on the way. Listeners run in the middle of that and may jump, stop or dispose,
 * each of which clears `_progress`. `_symbol` and the layers point into `_symbols`, which has to
 * outlive them.
 */
#include "engine/movies/Movie.h"

#include "engine/movies/LibrarySymbols.h"
#include "engine/movies/MovieLayer.h"
#include "engine/render/Painter.h"

#include <algorithm>
#include <stdexcept>

namespace tarrowind {

Movie::Movie(std::shared_ptr<const LibrarySymbols> symbols, const MovieSymbol& symbol)
    : _symbols(std::move(symbols)), _symbol(&symbol)
{
    setName(symbol.name);
    for (const auto& keyframes : symbol.layers)
        _layers.emplace_back(keyframes);
    showFrame();
}

Movie::~Movie() = default;

int Movie::numFrames() const
{
    return _symbol->numFrames;
}

double Movie::duration() const
{
    return _symbols ? numFrames() / _symbols->frameRate() : 0;
}

int Movie::getFrameForLabel(std::string_view label) const
{
    if (label == FIRST_FRAME)
        return 0;
    if (label == LAST_FRAME)
        return numFrames() - 1;
    const auto found = std::ranges::find(_symbol->labels, label, &FrameLabel::name);
    return found == _symbol->labels.end() ? -1 : found->frame;
}

int Movie::countLabel(std::string_view label) const
{
    return static_cast<int>(std::ranges::count(_symbol->labels, label, &FrameLabel::name));
}

void Movie::play()
{
    _state = State::Playing;
    _loops = true;
}

void Movie::playOnce()
{
    _state = State::Playing;
    _loops = false;
}

void Movie::stop()
{
    halt(State::Stopped);
}

void Movie::playChildrenOnly()
{
    halt(State::ChildrenOnly);
}

void Movie::halt(State state)
{
    // On the frame itself: a little beyond a clip's end the pose already leans towards the next clip.
    _state = state;
    _progress = 0;
    showFrame();
}

void Movie::goTo(int frame)
{
    // Layers are shown before labels are reported, so a listener already finds the new frame in
    // place.
    _frame = std::clamp(frame, 0, numFrames() - 1);
    _progress = 0;
    showFrame();
    reportLabels();
}

void Movie::goTo(std::string_view label)
{
    // A disposed movie has lost its own labels, so the jump is dropped instead of throwing.
    if (isDisposed())
        return;
    if (!hasLabel(label))
        throw std::invalid_argument("The movie " + _symbol->name + " has no label \"" + std::string(label) + "\"");
    goTo(getFrameForLabel(label));
}

void Movie::advanceTime(double seconds)
{
    // Written as a negation so that NaN is turned away too.
    if (_state == State::Stopped || isDisposed() || !(seconds > 0))
        return;

    for (const auto& layer : _layers) {
        if (auto* const movie = layer.nestedMovie())
            movie->advanceTime(seconds);
    }
    if (isPlaying())
        advanceTimeline((seconds + TIME_TOLERANCE) * _symbols->frameRate());
}

// With four frames, looping, at frame 2 and progress 0.5, an advance of 2.2 makes 2.7: frames 3
// and 0 are reported and 0.7 remains. Layers follow once, after the loop, so frames merely passed
// build no content.
void Movie::advanceTimeline(double frames)
{
    // Bounds the work after a very long pause.
    constexpr double MAX_FRAMES_AT_ONCE = 10'000;

    // A jump or a stop from a listener clears the progress, which ends the loop.
    _progress += std::min(frames, MAX_FRAMES_AT_ONCE);
    while (_progress >= 1) {
        const int lastFrame = numFrames() - 1;
        // Playing once from the last frame ends without reporting it again; a movie of one frame
        // still goes through it once.
        if (!_loops && _frame == lastFrame && lastFrame > 0) {
            stop();
            return;
        }
        _progress -= 1;
        _frame = _frame == lastFrame ? 0 : _frame + 1;
        // Stopping comes before the report, so a listener on the last frame can call `play` and
        // not be overruled.
        if (!_loops && _frame == lastFrame)
            stop();
        reportLabels();
    }
    showFrame();
}

void Movie::reportLabels()
{
    if (labelPassed.numListeners() == 0)
        return;

    // A listener may dispose the movie, and so let go of the labels.
    const auto symbols = _symbols;
    // Copied because a listener may jump; the remaining labels still belong to the frame that was
    // reached.
    const int frame = _frame;
    const bool isLast = frame == numFrames() - 1;
    // The binary search needs the labels sorted by frame.
    const auto labels = std::ranges::equal_range(_symbol->labels, frame, {}, &FrameLabel::frame);
    if (frame == 0)
        labelPassed.dispatch(FIRST_FRAME);
    for (const auto& label : labels)
        labelPassed.dispatch(label.name);
    if (isLast)
        labelPassed.dispatch(LAST_FRAME);
}

void Movie::showFrame()
{
    for (auto& layer : _layers)
        layer.show(_frame + _progress, _symbols);
}

Rect Movie::localBounds() const
{
    std::optional<Rect> bounds;
    for (const auto& layer : _layers) {
        const auto* const content = layer.content();
        if (!content || content->alpha() == 0)
            continue;
        // Measured in the content's own space, then carried into the movie's.
        const Rect part = content->transform().apply(content->boundsIn(content));
        if (!part.isEmpty())
            bounds = bounds ? bounds->united(part) : part;
    }
    return bounds.value_or(Rect{});
}

void Movie::render(Painter& painter)
{
    for (const auto& layer : _layers) {
        if (auto* const content = layer.content())
            painter.drawObject(*content);
    }
}

void Movie::onDispose()
{
    // An empty symbol stands in, so `numFrames` and the label lookups need no null check
    // afterwards.
    static const MovieSymbol NOTHING;
    _layers.clear();
    _symbol = &NOTHING;
    _symbols = nullptr;
    _frame = 0;
    // With the layers already cleared, this touches no symbols, and it ends an `advanceTimeline`
    // that is still running.
    stop();
    labelPassed.removeAll();
    DisplayObject::onDispose();
}

} // namespace tarrowind
