#pragma once

#include "game/events/MenuEvents.h"
#include "game/ui/SpriteBase.h"

namespace tarrowind {

class MenuContent;

/// Shows one menu screen at a time over a dim, and keeps the history for the back buttons. The next screen
/// is built when the last one has faded out.
class MenuContainer : public SpriteBase {
public:
    static constexpr double MODAL_ALPHA = 0.6;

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

    /// On show or fading out; null on the map.
    std::shared_ptr<MenuContent> _screen;
    std::vector<MenuId> _history;
    MenuId _current = MenuId::MAP;
    MenuData _data;
    bool _loadSavedProperties = false;
};

} // namespace tarrowind
