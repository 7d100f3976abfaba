#pragma once

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/controls/TextRenderer.h"
#include "engine/ui/controls/ToggleSwitch.h"

namespace tarrowind {

/// An on/off switch with its name to its left. It needs only the embedded pack.
class ToggleSwitchWithLabel final : public LayoutGroup {
public:
    /// `onChange` hears of every state but the first.
    ToggleSwitchWithLabel(std::string text, TextRendererFactory textRenderer, bool selected, Callback<bool> onChange);

    ToggleSwitch& toggle() const { return *_toggle; }
    bool isSelected() const { return _toggle->isSelected(); }

private:
    std::shared_ptr<ToggleSwitch> _toggle;
    Callback<bool> _onChange;
};

} // namespace tarrowind
