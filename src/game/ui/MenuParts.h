#pragma once

#include "engine/ui/controls/TextRenderer.h"

#include <memory>
#include <string>

namespace tarrowind {

class Button;
class Label;
class LayoutGroup;
class ToggleButton;

/// The pieces that give the menu's screens a common look. Those that are placed need an anchor layout.
struct MenuParts {
    /// What the title takes of a screen's top, and a caption of its box's foot.
    static constexpr double TITLE_HEIGHT = 78;
    static constexpr double CAPTION_HEIGHT = 50;

    /// Fills `container` with the title over its divider.
    static std::shared_ptr<Label> fillTitle(LayoutGroup& container, std::string text);
    /// Fills `container` with a box's caption on its divider.
    static std::shared_ptr<Label> fillCaption(LayoutGroup& container, std::string text);
    /// The same in a new container at the foot of the box.
    static std::shared_ptr<Label> addCaption(LayoutGroup& box, std::string text);
    /// The menu's background, and a frame behind the children.
    static void makePanel(LayoutGroup& panel);
    /// The same with an ornament at the foot, for a panel without a caption.
    static void makeOrnatePanel(LayoutGroup& panel);
    /// Faint until it is selected.
    static void skinTab(ToggleButton& tab);

    /// Named "close" and "back", and placed at the top right of the screen that they are added to.
    static std::shared_ptr<Button> createCloseButton();
    static std::shared_ptr<Button> createBackButton();

    /// The scale at which something this wide fits the screen; never above 1.
    static double scaleToFit(double width);
    /// The scale at which something this wide fits a room this wide: never above 1, nor below 0, and 1 for what has
    /// no width.
    static double scaleToFit(double width, double room);
    static TextRendererFactory captionStyle();
};

} // namespace tarrowind
