#pragma once

#include "engine/display/Container.h"
#include "proto/Forward.h"

namespace tarrowind {

class LevelBadge;

/// The old level lights up and trembles while the experience bar fills. The origin is its middle.
class LevelUpIntro final : public Container {
public:
    explicit LevelUpIntro(const proto::PlayerLevelTemplateTO& previousLevel);

    Signal<> introFinishedSignal;

private:
    static constexpr double SECONDS = 2.5;
    static constexpr double FULL_BRIGHTNESS = 255;

    void tintBackground();
    void startGlow();
    void shake();

    std::shared_ptr<LevelBadge> _badge;
    double _brightnessAmount = 0;
};

} // namespace tarrowind
