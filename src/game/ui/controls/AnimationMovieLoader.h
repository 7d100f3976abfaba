#pragma once

#include "engine/ui/LayoutGroup.h"

#include <map>

namespace tarrowind {

class ExtendedAssetManager;
class Movie;

/// Loads one loose animation library and plays its movies while it is on the stage. `Event::COMPLETE` tells
/// that they exist; until then there is nothing to play or stop.
class AnimationMovieLoader : public LayoutGroup {
public:
    /// An empty list stands for every movie.
    using Symbols = std::vector<std::string>;

    /// Throws when "dynamicallyLoaded" has no such archive.
    explicit AnimationMovieLoader(std::string assetName, Symbols symbolNames = {});

    const std::string& assetName() const { return _assetName; }
    const Symbols& symbolNames() const { return _symbolNames; }

    void play(const Symbols& symbols = {});
    void playOnce(const Symbols& symbols = {});
    void stop(const Symbols& symbols = {});

protected:
    void onDispose() override;

private:
    void loadingProgress(double ratio);
    void addMovie(const std::string& symbol);
    void onEnterFrame(double seconds);
    void callFunctionOnSymbol(void (Movie::*function)(), const Symbols& symbols);

    std::string _assetName;
    Symbols _symbolNames;
    std::map<std::string, std::shared_ptr<Movie>> _movies;
    std::shared_ptr<ExtendedAssetManager> _assetManager;
};

} // namespace tarrowind
