#pragma once

#include "game/events/MenuEvents.h"
#include "game/ui/SpriteBase.h"

namespace tarrowind {

class DelayedCall;
class MenuContent;

/// Shows one menu screen at a time over a dim, and keeps the history for the back buttons. The next screen
/// is built when the last one has faded out. The way back to the map keeps the dim, faded out, as a shield while
/// the player goes on tapping, so that taps meant for a closing screen never reach the map's controls beneath.
class MenuContainer : public SpriteBase {
public:
    static constexpr double MODAL_ALPHA = 0.6;
    /// How long the shield stays after the last tap on it, or on the close that led back to the map: longer than the
    /// gap between the taps of a double tap.
    static constexpr double TAP_INTERVAL = 0.4;

    MenuContainer();

    /// That of the latest request, whose screen may not be built yet.
    MenuId currentMenuContent() const { return _current; }
    /// Oldest first.
    const std::vector<MenuId>& history() const { return _history; }
    /// Where a request leads: `PREVIOUS` leads back, in the end to the map.
    MenuId destinationOf(MenuId menu) const;

    /// The destination must be the map or have a row in `MenuScreens`.
    void switchContent(MenuId menu, MenuData data, bool loadSavedProperties, bool excludeFromMenuHistory);
    /// The screen has faded out.
    void removeContent(IMenuContent& screen);

private:
    void createMenuContent();
    void showDim();
    void fadeOutDim();
    void holdShield();
    void dropShieldWhenDone();

    /// On show or fading out; null on the map.
    std::shared_ptr<MenuContent> _screen;
    std::vector<MenuId> _history;
    MenuId _current = MenuId::MAP;
    MenuData _data;
    bool _loadSavedProperties = false;
    std::shared_ptr<DelayedCall> _shieldEnd;
};

} // namespace tarrowind
