#pragma once

#include "game/ui/SpriteBase.h"

namespace tarrowind {

class Movie;
class Quad;

/// The busy overlay: it dims what lies beneath, swallows its touches and plays the embedded pack's "loading".
class MenuAssetsLoadingScreen final : public SpriteBase {
public:
    /// Read once, when the screen is initialised.
    void setShowBackground(bool show) { _showBackground = show; }

private:
    void onInitialize() override;
    void setUpLayout() override;
    void onAddedToStage() override;
    void onEnterFrame(double seconds);

    bool _showBackground = true;
    std::shared_ptr<Quad> _background;
    std::shared_ptr<Container> _movieContainer;
    std::shared_ptr<Movie> _movie;
};

} // namespace tarrowind
