/*
 * Finds the keyframes around a frame and keeps the matching content. `show` only notes the frame
 * and seeks when it leaves the current span; posing waits until `content` is asked for. The
 * keyframes and `_symbol` are views into the library's symbols, which the owner must keep alive.
 */
#include "engine/movies/MovieLayer.h"

#include "base/Numbers.h"
#include "engine/display/Image.h"
#include "engine/movies/LibrarySymbols.h"
#include "engine/movies/Movie.h"

#include <algorithm>
#include <utility>

namespace tarrowind {
namespace {

// Blends plain numbers, so a rotation takes no shorter way round the circle.
Pose blendPoses(const Pose& from, const Pose& to, double progress)
{
    const auto blend = [progress](auto start, auto end) { return start + (end - start) * progress; };
    return {blend(from.position, to.position), blend(from.pivot, to.pivot), blend(from.scale, to.scale),
            blend(from.rotation, to.rotation), blend(from.alpha, to.alpha)};
}

} // namespace

void MovieLayer::show(double frame, const std::shared_ptr<const LibrarySymbols>& symbols)
{
    _frame = frame;
    _isPosed = false;
    // The span includes its start but not its end; it begins as 0 to 0, so the first call always
    // seeks.
    if (frame < _spanStart || frame >= _spanEnd)
        seek(symbols);
}

void MovieLayer::seek(const std::shared_ptr<const LibrarySymbols>& symbols)
{
    // Needs keyframes sorted by frame. With keys at 0 and 10, frame 9.5 gives the first and frame
    // 10 the second.
    const auto next =
        std::ranges::upper_bound(_keyframes, _frame, {}, [](const Keyframe& key) -> double { return key.frame; });
    _key = next == _keyframes.begin() ? nullptr : &*std::prev(next);
    _nextKey = next == _keyframes.end() ? nullptr : &*next;
    _spanStart = _key ? _key->frame : -INFINITE;
    _spanEnd = _nextKey ? _nextKey->frame : INFINITE;
    setSymbol(_key ? std::string_view(_key->symbol) : std::string_view(), symbols);
}

DisplayObject* MovieLayer::content() const
{
    if (_content && !std::exchange(_isPosed, true))
        pose();
    return _content.get();
}

void MovieLayer::pose() const
{
    Pose pose = _key->pose;
    // Before an empty keyframe there is no pose to lean towards, so the content holds still.
    // Between keys 10 and 20, frame 12.5 eases from 0.25.
    if (_key->easing && _nextKey && !_nextKey->symbol.empty())
        pose = blendPoses(pose, _nextKey->pose, ease(*_key->easing, (_frame - _spanStart) / (_spanEnd - _spanStart)));

    _content->setScale(pose.scale.x, pose.scale.y);
    _content->setRotation(pose.rotation);
    _content->setPivot(pose.pivot.x, pose.pivot.y);
    _content->setPosition(pose.position);
    _content->setAlpha(pose.alpha);
    _content->setBlendMode(_key->blendMode);
}

void MovieLayer::setSymbol(std::string_view symbol, const std::shared_ptr<const LibrarySymbols>& symbols)
{
    // The same symbol keeps its content, so a nested movie plays on across keyframes instead of
    // restarting.
    if (symbol == _symbol)
        return;
    _symbol = symbol;
    _content = nullptr;
    _nestedMovie = nullptr;

    if (const auto* const timeline = symbols->findMovie(symbol)) {
        const auto movie = make<Movie>(symbols, *timeline);
        _content = movie;
        _nestedMovie = movie.get();
    } else if (!symbol.empty()) {
        _content = make<Image>(symbols->findPicture(symbol));
    }
}

} // namespace tarrowind
