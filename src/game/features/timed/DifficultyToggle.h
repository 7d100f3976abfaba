#pragma once

#include "engine/ui/controls/ToggleButton.h"

namespace tarrowind {

class Label;

/// The tab of one of an event's locations, in the colour of its difficulty.
class DifficultyToggle : public ToggleButton {
public:
    static constexpr Size SIZE{165, 56};

    DifficultyToggle();

    /// By a location's name, in any case: "easy", "medium", or anything harder.
    static std::uint32_t colourOf(std::string_view difficulty);

    void setup(std::string subLabelText, std::uint32_t colour);
    void setSelected(bool selected) override;

private:
    static constexpr std::uint32_t DESELECTED_SUB_LABEL_COLOUR = 0x343434;

    void setSubLabelColour(std::uint32_t colour);
    void updatePlate(bool selected);

    /// Both colours of an unselected sub-label are too dark for the tab itself.
    std::shared_ptr<DisplayObject> _subLabelPlate;
    std::shared_ptr<Label> _subLabel;
};

} // namespace tarrowind
