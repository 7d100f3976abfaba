#pragma once

#include "engine/ui/controls/Button.h"

namespace tarrowind {

/// A tile of the language list and of the game rules' topics: a stretched panel with a centred name, a little
/// brighter while it is the chosen one. A tap plays the select sound before `onTriggered`.
class SelectableTile : public Button {
public:
    SelectableTile(double width, double height, FontDescription font, std::string label);

    bool isSelected() const { return _isSelected; }
    void setSelected(bool selected);

private:
    bool _isSelected = false;
};

} // namespace tarrowind
