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

    /// Null while the layer is empty. It is posed only now, so a movie that nobody looks at costs little.
    DisplayObject* content() const;
    /// The content, if that is a movie.
    Movie* nestedMovie() const { return _nestedMovie; }

private:
    void seek(const std::shared_ptr<const LibrarySymbols>& symbols);
    void pose() const;
    void setSymbol(std::string_view symbol, const std::shared_ptr<const LibrarySymbols>& symbols);

    std::span<const Keyframe> _keyframes;
    double _frame = 0;
    /// The keyframes around that frame, each null beyond the ends, and the frames for which they hold.
    const Keyframe* _key = nullptr;
    const Keyframe* _nextKey = nullptr;
    double _spanStart = 0;
    double _spanEnd = 0;
    mutable bool _isPosed = false;
    std::string_view _symbol;
    std::shared_ptr<DisplayObject> _content;
    Movie* _nestedMovie = nullptr;
};

} // namespace tarrowind
