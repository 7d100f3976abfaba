#pragma once

#include "base/Signal.h"
#include "engine/ui/LayoutGroup.h"

namespace tarrowind {

class Image;
class Label;
class LightRays;

/// A pack of cards for coins or gems, with the number of cards that a pack draw gives.
class CTABulkCard final : public LayoutGroup {
public:
    explicit CTABulkCard(bool useGems);

protected:
    void initialize() override;

private:
    bool _useGems;
};

/// A pack that opens in front of light rays: it drops in, turns, and is squashed into a flash.
class AnimatedBulkCard final : public LayoutGroup {
public:
    explicit AnimatedBulkCard(bool useGems);

    /// The pack opening has ended.
    Signal<> animationCompleteSignal;

    /// Once.
    void startAnimation();

protected:
    void onArrival() override;
    void onDispose() override;

private:
    static constexpr double START_SCALE = 1.7;
    static constexpr double FADE_SECONDS = 0.5;
    static constexpr double SQUASH_DELAY = 1.5;
    static constexpr double SQUASH_SECONDS = 0.5;

    void squash();

    std::shared_ptr<LightRays> _rays;
    std::shared_ptr<CTABulkCard> _pack;
    std::shared_ptr<DisplayObject> _flash;
    bool _hasArrived = false;
    bool _hasStarted = false;
};

} // namespace tarrowind
