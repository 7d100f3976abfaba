/*
 * Extends a toggle button with a second, smaller text and a plate behind it. setup tints the skins
 * and the main label with one colour, while the smaller text's colour follows the selection. Both
 * setup and setSelected end up in updatePlate, which decides whether the plate shows.
 */
#include "game/features/timed/DifficultyToggle.h"

#include "base/Unicode.h"
#include "engine/display/Image.h"
#include "engine/display/SlicedImage.h"
#include "engine/ui/controls/Label.h"
#include "game/ui/FontHelper.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/theme/UITheme.h"
#include "game/utils/ColorUtil.h"

namespace tarrowind {

DifficultyToggle::DifficultyToggle()
    : _subLabelPlate(addChild(LobbyAssets::manager().getImage("tab_difficulty-plate"))),
      _subLabel(addChild(make<Label>()))
{
    setSize(SIZE.width, SIZE.height);
    setLabelOffset(0, -7);
    // Centres the plate: one 100 wide would start at (165 - 100) / 2 = 32.5.
    _subLabelPlate->setPosition((SIZE.width - _subLabelPlate->width()) / 2, 32);
    _subLabel->setWidth(SIZE.width);
    _subLabel->setY(30);
    setSubLabelColour(UITheme::GREY);
}

std::uint32_t DifficultyToggle::colourOf(std::string_view difficulty)
{
    const std::string name = toLowerCase(difficulty);
    if (name == "easy")
        return 0x52C6D6;
    // Any name other than the two known ones, even an empty one, gets the last colour.
    return name == "medium" ? 0xFFD271 : 0xFF483D;
}

void DifficultyToggle::setup(std::string subLabelText, std::uint32_t colour)
{
    constexpr double DARKER_BY_PERCENT = 33;
    const auto skin = [colour](std::string_view name) {
        auto image = LobbyAssets::manager().getScale3Image(name, 20, 10);
        image->setColor(colour);
        return image;
    };
    const auto font = [](std::uint32_t textColour) {
        return TextRenderUtils::createCenteredRenderer(FontHelper::FRONTENAC_BOLD_DESC(), 21, textColour);
    };

    // The text has to be set before updatePlate, which checks whether it is empty.
    _subLabel->setText(std::move(subLabelText));
    updatePlate(isSelected());
    setDefaultSkin(skin("tab_difficulty-inactive"));
    setDefaultSelectedSkin(skin("tab_difficulty-selected"));
    setLabelFactory(font(ColorUtil::darkenColor(colour, DARKER_BY_PERCENT)));
    setSelectedLabelFactory(font(TextRenderUtils::WHITE));
}

void DifficultyToggle::setSelected(bool selected)
{
    // Compared before the base class stores the new state, or no change would be seen. A call that
    // changes nothing keeps the colour, so the constructor's grey lasts until the first real
    // change.
    if (selected != isSelected())
        setSubLabelColour(selected ? TextRenderUtils::WHITE : DESELECTED_SUB_LABEL_COLOUR);
    // Takes the new state as an argument because isSelected still returns the old one here.
    updatePlate(selected);
    ToggleButton::setSelected(selected);
}

void DifficultyToggle::updatePlate(bool selected)
{
    _subLabelPlate->setVisible(!selected && !_subLabel->text().empty());
}

void DifficultyToggle::setSubLabelColour(std::uint32_t colour)
{
    _subLabel->setTextRendererFactory(
        TextRenderUtils::createCenteredRenderer(FontHelper::ROBOTO_BOLD_DESC(), 15, colour));
}

} // namespace tarrowind
