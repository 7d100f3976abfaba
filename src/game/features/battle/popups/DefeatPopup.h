#pragma once

#include "game/ui/popups/PopupBase.h"

namespace tarrowind {

/// Over a lost battle, offers to revive the heroes for gems.
class DefeatPopup final : public PopupBase {
public:
    DefeatPopup();

    /// The popup stays open.
    Signal<> onContinueClicked;
    /// When it has closed.
    Signal<> onRetreatClicked;

    void setValues(double price);

private:
    static constexpr double BUTTON_WIDTH = 260;

    void addHeading();
    void addPrice();
    std::shared_ptr<Button> addButton(const std::string& textId, std::uint32_t tint, double top);

    std::shared_ptr<Label> _description;
    std::shared_ptr<Label> _cost;
};

} // namespace tarrowind
