/*
 * Declares the row that stands for one place in a list; commitData() fills it from the entry, and
 * the button inside reports the tap.
 */
#pragma once

#include "engine/ui/scrolling/ItemRenderer.h"
#include "game/ui/controls/locations/EnchantMonsterLocation.h"

namespace tarrowind {

class Button;
class Label;

/// A place as a button in the colour of its kind.
class LocationListItemRenderer : public ItemRenderer<EnchantMonsterLocation> {
public:
    LocationListItemRenderer();

    void setButtonFontSize(double size);

protected:
    void commitData() override;
    // A tap on the row beside the button does nothing here; onTriggered comes from the button's
    // handler.
    void onTap() override {}

private:
    static constexpr double MARGIN = 8;
    static constexpr double BUTTON_HEIGHT = 50;
    static constexpr double DEFAULT_FONT_SIZE = 22;

    void tintButton(std::uint32_t tint);

    std::shared_ptr<DisplayObject> _frame;
    std::shared_ptr<Label> _description;
    std::shared_ptr<Button> _button;
    std::shared_ptr<Label> _notAvailable;
};

} // namespace tarrowind
