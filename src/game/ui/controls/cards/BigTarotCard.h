#pragma once

#include "engine/ui/LayoutGroup.h"

namespace tarrowind {

class Button;
class CustomImageLoader;
class Label;

/// The framed words on the placeholder card.
class NoTarotEquippedSprite : public LayoutGroup {
public:
    NoTarotEquippedSprite();
};

/// The equipped tarot card with its uses left. A tap asks for the screen that swaps it.
class BigTarotCard : public LayoutGroup {
public:
    BigTarotCard();

protected:
    void initialize() override;

private:
    static constexpr Size CARD_SIZE{158, 303};
    static constexpr double REFRESH_SECONDS = 2;

    void addUsesLabel();
    void refresh();

    std::shared_ptr<CustomImageLoader> _picture;
    std::shared_ptr<Label> _usesLabel;
    std::shared_ptr<Filter> _greyscale;
};

} // namespace tarrowind
