#pragma once

#include "engine/ui/layout/LayoutData.h"
#include "game/ui/SpriteBase.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tarrowind {

class PopupBase;
class ProcessableNotification;

/// The world map behind the game menu, as the menu sees it. The map's feature makes it.
class MenuMap : public SpriteBase {
public:
    /// Off, the map takes no touches and hides its location buttons.
    virtual void mapToggle(bool on) = 0;

    virtual void moveWorldMapTo(const std::string& locationId) = 0;

    /// Gives a newly unlocked location its button and presents it. With nothing to present, it lets
    /// `SHOW_NEXT_LOCATION_COMPLETE` bubble on the next frame.
    virtual void moveMapToNewLocation(const std::string& locationId) = 0;
};

/// What features put into the game menu besides its bars: the map, and parts of the heads-up display over it, which
/// hide with the bars while a popup is open.
struct MenuSceneParts {
    struct HudPart {
        std::function<std::shared_ptr<SpriteBase>()> make;
        AnchorLayoutData layout;
    };

    static MenuSceneParts& instance();

    std::function<std::shared_ptr<MenuMap>()> makeMap;
    std::vector<HudPart> hud;
    /// What the bottom bar's settings button opens.
    std::function<std::shared_ptr<PopupBase>()> makeSettingsPopup;
    /// What the bottom bar's mail button opens, and what a tap on a notification's banner opens (that one not
    /// leading back to the mail box).
    std::function<std::shared_ptr<PopupBase>()> makeMailBoxPopup;
    std::function<std::shared_ptr<PopupBase>(ProcessableNotification&, bool backToInbox)> makeMailContentPopup;
    /// What the right bar's daily-reward button opens.
    std::function<std::shared_ptr<PopupBase>()> makeDailyRewardCalendarPopup;
};

} // namespace tarrowind
