#pragma once

#include "engine/ui/TapTracker.h"
#include "game/model/content/ContentPtr.h"
#include "game/ui/SpriteBase.h"
#include "proto/Forward.h"

namespace tarrowind {

class UICharacterIcon;

/// A card that an evolution takes, round, with a number on a badge; grey when the number is 0. A tap shows where
/// that card is won.
class EvolveResourceItemView : public SpriteBase {
public:
    EvolveResourceItemView(const proto::CardTemplateTO& cardTemplate, int amount, double scale = 1);

    /// A completed tap.
    Signal<> onTriggered;

    int amount() const { return _amount; }
    const proto::CardTemplateTO& cardTemplate() const { return *_template; }

protected:
    void onInitialize() override;

private:
    static constexpr Size SIZE{120, 100};
    static constexpr std::uint32_t BADGE_COLOR = 0x72AADC;
    static constexpr std::uint32_t EMPTY_BADGE_COLOR = 0xAAAAAA;
    static constexpr double PRESSED_SCALE = 0.8;

    ContentPtr<proto::CardTemplateTO> _template;
    int _amount;
    std::shared_ptr<UICharacterIcon> _portrait;
    TapTracker _taps{*this};
};

} // namespace tarrowind
