#pragma once

#include "engine/ui/controls/Button.h"

namespace tarrowind {

/// A button that a tap selects and deselects, after `onTriggered`.
class ToggleButton : public Button {
public:
    /// The selected state has really changed, by a tap or by code.
    Signal<> changed;

    bool isSelected() const { return _selected; }
    virtual void setSelected(bool selected);
    /// Whether a tap changes the selected state.
    void setToggle(bool toggles) { _toggles = toggles; }

    /// The selected look. What is not given stays as in the unselected one.
    const std::shared_ptr<DisplayObject>& defaultSelectedSkin() const { return _selectedSkin.object(); }
    void setDefaultSelectedSkin(std::shared_ptr<DisplayObject> skin) { setSkin(_selectedSkin, std::move(skin)); }
    void setSelectedDownSkin(std::shared_ptr<DisplayObject> skin) { setSkin(_selectedDownSkin, std::move(skin)); }
    void setDefaultSelectedIcon(std::shared_ptr<DisplayObject> icon) { change(_selectedIcon, std::move(icon)); }
    void setSelectedLabelFactory(TextRendererFactory factory) { setFactory(_selectedLabelFactory, std::move(factory)); }

protected:
    void trigger() override;
    Skin& currentSkin() override;
    std::shared_ptr<DisplayObject> currentIcon() const override;
    const TextRendererFactory& currentLabelFactory() const override;
    void onDispose() override;

private:
    Skin _selectedSkin;
    Skin _selectedDownSkin;
    std::shared_ptr<DisplayObject> _selectedIcon;
    TextRendererFactory _selectedLabelFactory;
    bool _selected = false;
    bool _toggles = true;
};

} // namespace tarrowind
