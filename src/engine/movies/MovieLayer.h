#pragma once

#include "engine/movies/MovieSymbol.h"

#include <memory>
#include <span>

namespace tarrowind {

class LibrarySymbols;
class Movie;

/// One layer of one movie: the picture or nested movie that it shows at present, posed.
class MovieLayer {
public:
    explicit MovieLayer(std::span<const Keyframe> keyframes) : _keyframes(keyframes) {}

    /// `frame` may lie between two frames.
    void show(double frame, const std::shared_ptr<const LibrarySymbols>& symbols);

    /// Null while the layer is empty.
    DisplayObject* content() const { return _content.get(); }
    /// The content, if that is a movie.
    Movie* nestedMovie() const { return _nestedMovie; }

private:
    void setSymbol(std::string_view symbol, const std::shared_ptr<const LibrarySymbols>& symbols);

    std::span<const Keyframe> _keyframes;
    std::string_view _symbol;
    std::shared_ptr<DisplayObject> _content;
    Movie* _nestedMovie = nullptr;
};

} // namespace tarrowind
