#pragma once

#include "game/features/battle/tarot/effects/TarotEffectBase.h"

namespace tarrowind {

/// The activation of a card that has a movie of its own, which starts as soon as it has loaded.
class TarotPassiveActivatedEffect final : public TarotEffectBase {
public:
    TarotPassiveActivatedEffect(const std::string& tarotId, std::shared_ptr<ExtendedAssetManager> manager);

private:
    static constexpr double DARKNESS = 0.3;
    static constexpr double FADE_OUT_TIME = 0.3;

    void onLibraryLoaded() override;
    void fadeOut();
};

} // namespace tarrowind
