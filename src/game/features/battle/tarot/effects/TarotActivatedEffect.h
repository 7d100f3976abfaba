#pragma once

#include "game/features/battle/tarot/effects/TarotEffectBase.h"

namespace tarrowind {

class ColorMatrixFilter;
class CustomImageLoader;
class Label;

/// A card falls into a wreath, grows bright, and breaks in a flash that leaves its symbol.
class TarotActivatedEffect final : public TarotEffectBase {
public:
    TarotActivatedEffect(const std::string& tarotId, double initDelay, std::shared_ptr<ExtendedAssetManager> manager);

private:
    enum class Phase { Opening, Brightening, Breaking };

    static constexpr double DARKNESS = 0.4;
    static constexpr double BANNER_Y = 150;

    // The timeline, in seconds.
    static constexpr double WREATH_START = 0.5;
    static constexpr double BRIGHTENING_START = 1.5;
    static constexpr double BREAKING_START = 2.2;
    static constexpr double END = 3;

    void onLibraryLoaded() override { onAwaitedPartDone(); }
    void onAwaitedPartDone();

    void start();
    void showCard();
    void showName();
    void onEnterFrame(double seconds);
    void breakCard();
    void flash();

    /// The library, the card's picture and the initial delay.
    int _numAwaited = 3;
    double _time = 0;
    Phase _currentAnimation = Phase::Opening;

    std::shared_ptr<Container> _animLayer;
    std::shared_ptr<Movie> _laurel;
    std::shared_ptr<Movie> _brokenCard;
    std::shared_ptr<Movie> _banner;
    std::shared_ptr<CustomImageLoader> _tarotImage;
    std::shared_ptr<CustomImageLoader> _tarotSymbol;
    std::shared_ptr<Label> _label;
    std::shared_ptr<ColorMatrixFilter> _cardFilter;
};

} // namespace tarrowind
