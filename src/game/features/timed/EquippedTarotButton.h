#pragma once

#include "engine/ui/LayoutGroup.h"

namespace tarrowind {

class CustomImageLoader;
class Label;

/// The equipped tarot card with its uses left, grey when it has none. A tap leads to the tarot cards.
class EquippedTarotButton : public LayoutGroup {
public:
    explicit EquippedTarotButton(Size pictureSize);

private:
    static constexpr double REFRESH_INTERVAL = 2;

    void refreshUses();

    std::shared_ptr<CustomImageLoader> _tarotImageLoader;
    std::shared_ptr<Label> _tarotUsesLeftTxt;
};

} // namespace tarrowind
