#pragma once

#include "engine/display/Container.h"

namespace tarrowind {

class ExtendedAssetManager;
class Movie;
class Quad;

/// What both activations share: the scene darkens, a library of movies loads, and at the end all goes away.
class TarotEffectBase : public Container {
public:
    /// Once, when the effect is over. It then removes itself.
    Signal<> ready;

protected:
    /// Throws for a library that does not exist.
    TarotEffectBase(std::shared_ptr<ExtendedAssetManager> manager, std::string library, double darkness);

    virtual void onLibraryLoaded() = 0;
    /// Set to play once. Null if the library was unreadable or has been purged with its card.
    std::shared_ptr<Movie> createMovie(std::string_view name) const;
    void finish();

    static Point screenCenter();
    Quad& bg() const { return *_bg; }

    void onDispose() override;

private:
    std::shared_ptr<ExtendedAssetManager> _manager;
    std::string _library;
    std::shared_ptr<Quad> _bg;
};

} // namespace tarrowind
