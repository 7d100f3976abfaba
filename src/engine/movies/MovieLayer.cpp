#include "engine/movies/MovieLayer.h"

#include "engine/display/Image.h"
#include "engine/movies/LibrarySymbols.h"
#include "engine/movies/Movie.h"

#include <algorithm>

namespace tarrowind {
namespace {

Pose blendPoses(const Pose& from, const Pose& to, double progress)
{
    const auto blend = [progress](auto start, auto end) { return start + (end - start) * progress; };
    return {blend(from.position, to.position), blend(from.pivot, to.pivot), blend(from.scale, to.scale),
            blend(from.rotation, to.rotation), blend(from.alpha, to.alpha)};
}

} // namespace

void MovieLayer::show(double frame, const std::shared_ptr<const LibrarySymbols>& symbols)
{
    const auto next =
        std::ranges::upper_bound(_keyframes, frame, {}, [](const Keyframe& key) -> double { return key.frame; });
    const Keyframe* const key = next == _keyframes.begin() ? nullptr : &*std::prev(next);
    setSymbol(key ? std::string_view(key->symbol) : std::string_view(), symbols);
    if (!_content)
        return;

    Pose pose = key->pose;
    if (key->easing && next != _keyframes.end() && !next->symbol.empty())
        pose = blendPoses(pose, next->pose, ease(*key->easing, (frame - key->frame) / (next->frame - key->frame)));

    _content->setScale(pose.scale.x, pose.scale.y);
    _content->setRotation(pose.rotation);
    _content->setPivot(pose.pivot.x, pose.pivot.y);
    _content->setPosition(pose.position);
    _content->setAlpha(pose.alpha);
    _content->setBlendMode(key->blendMode);
}

void MovieLayer::setSymbol(std::string_view symbol, const std::shared_ptr<const LibrarySymbols>& symbols)
{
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
