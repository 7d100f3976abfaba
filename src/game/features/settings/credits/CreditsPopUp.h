#pragma once

#include "game/features/settings/credits/CreditItemRenderer.h"
#include "game/ui/popups/PopupBase.h"

namespace tarrowind {

class LayoutGroup;

/// The credits of the game, rolling slowly upwards for as long as the popup is open.
class CreditsPopUp : public PopupBase {
public:
    static constexpr double ROLL_SPEED = 65;

    CreditsPopUp();

    /// Entries separated by "|", each a role, "=" and names separated by ",". What follows a second "=" is left
    /// out; an entry without "=" is all names, under no role.
    static std::vector<CreditEntry> parse(std::string_view roll);

    /// From minus the viewport's height, where the first entry waits just below it.
    double rollPosition() const { return _position; }

protected:
    void onInitialize() override;
    void onCreationComplete() override;
    void onDispose() override;

private:
    static constexpr double ROLL_TOP = 110;
    static constexpr double ROLL_BOTTOM = 20;
    static constexpr double ENTRY_GAP = 100;
    static constexpr double BAND_HEIGHT = 70;

    void roll(double seconds);

    std::shared_ptr<Container> _viewport;
    std::shared_ptr<LayoutGroup> _list;
    double _viewportHeight = 0;
    double _position = 0;
};

} // namespace tarrowind
