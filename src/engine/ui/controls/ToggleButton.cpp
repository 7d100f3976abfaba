/*
 * Adds a selected state to a button and picks the skin, icon and label factory by it, falling back
 * to the base button for a look that is not given.
 */
#include "engine/ui/controls/ToggleButton.h"

namespace tarrowind {

void ToggleButton::setSelected(bool selected)
{
    if (change(_selected, selected))
        changed.dispatch();
}

void ToggleButton::trigger()
{
    Button::trigger();
    // The base call comes first and may end in the button's disposal, after which the state must
    // stay as it is.
    if (_toggles && !isDisposed())
        setSelected(!_selected);
}

Skin& ToggleButton::currentSkin()
{
    // The down skin for the selected state goes before the plain selected one.
    if (_selected && isDown() && _selectedDownSkin)
        return _selectedDownSkin;
    return _selected && _selectedSkin ? _selectedSkin : Button::currentSkin();
}

std::shared_ptr<DisplayObject> ToggleButton::currentIcon() const
{
    return _selected && _selectedIcon ? _selectedIcon : Button::currentIcon();
}

const TextRendererFactory& ToggleButton::currentLabelFactory() const
{
    return _selected && _selectedLabelFactory ? _selectedLabelFactory : Button::currentLabelFactory();
}

void ToggleButton::onDispose()
{
    _selectedSkin.dispose();
    _selectedDownSkin.dispose();
    if (_selectedIcon)
        _selectedIcon->dispose();
    Button::onDispose();
}

} // namespace tarrowind
