/*
 * Loads one zip archive of animations and shows its movies as children, one for each symbol. The
 * constructor starts the loading, `loadingProgress` creates the movies once the ratio reaches 1
 * and then dispatches `COMPLETE`, and the frame listener advances them. Calls to play or stop
 * before that find no movies and have no effect, so callers wait for the event.
 */
#include "game/ui/controls/AnimationMovieLoader.h"

#include "engine/movies/Movie.h"
#include "engine/movies/MovieLibrary.h"
#include "game/ui/assets/DynamicAssets.h"
#include "game/ui/assets/ExtendedAssetManager.h"

namespace tarrowind {

AnimationMovieLoader::AnimationMovieLoader(std::string assetName, Symbols symbolNames)
    : _assetName(std::move(assetName)), _symbolNames(std::move(symbolNames))
{
    constexpr double TEXTURE_SCALE = 2;
    _assetManager = make<ExtendedAssetManager>(TEXTURE_SCALE);
    _assetManager->enqueueFile(DynamicAssets::getDynamicAssetPath(_assetName, ".zip"));
    _assetManager->loadQueue(*this, &AnimationMovieLoader::loadingProgress);
    enterFrame().add(*this, &AnimationMovieLoader::onEnterFrame);
}

void AnimationMovieLoader::loadingProgress(double ratio)
{
    if (ratio != 1)
        return;
    // A broken archive has been reported; the control stays empty, but whoever waits for it goes on.
    if (const auto library = _assetManager->getAnimationLibrary(_assetName)) {
        // No names given means every movie in the archive. Storing them lets a later `play`
        // without symbols reach them all.
        if (_symbolNames.empty())
            _symbolNames = library->movieSymbols();
        for (const auto& symbol : _symbolNames)
            addMovie(symbol);
    }
    // Sent last, so that listeners find the movies in place.
    dispatchEvent(Event(Event::COMPLETE));
}

void AnimationMovieLoader::addMovie(const std::string& symbol)
{
    // A symbol that yields no movie gets no entry, and later calls pass over it.
    if (const auto movie = _assetManager->createAnimationMovieInstance(_assetName, symbol))
        _movies[symbol] = addChild(movie);
}

void AnimationMovieLoader::onEnterFrame(double seconds)
{
    for (const auto& [symbol, movie] : _movies)
        movie->advanceTime(seconds);
}

void AnimationMovieLoader::play(const Symbols& symbols)
{
    callFunctionOnSymbol(&Movie::play, symbols);
}

void AnimationMovieLoader::playOnce(const Symbols& symbols)
{
    callFunctionOnSymbol(&Movie::playOnce, symbols);
}

void AnimationMovieLoader::stop(const Symbols& symbols)
{
    callFunctionOnSymbol(&Movie::stop, symbols);
}

void AnimationMovieLoader::callFunctionOnSymbol(void (Movie::*function)(), const Symbols& symbols)
{
    // An empty list stands for all symbols of this loader; unknown ones are skipped.
    for (const auto& symbol : symbols.empty() ? _symbolNames : symbols) {
        if (const auto found = _movies.find(symbol); found != _movies.end())
            std::invoke(function, *found->second);
    }
}

void AnimationMovieLoader::onDispose()
{
    // With the map empty, a late frame or call touches no movie while the assets are being
    // disposed.
    _movies.clear();
    _assetManager->dispose();
    LayoutGroup::onDispose();
}

} // namespace tarrowind
