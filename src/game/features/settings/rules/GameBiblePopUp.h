#pragma once

#include "game/ui/popups/PopupBase.h"
#include "proto/Forward.h"

namespace tarrowind {

class GameBibleCategoryItemRenderer;
class GameBibleContent;
class ScrollContainer;

/// The game rules over the whole screen: the topics of the content on the left, the chosen one's text beside
/// them. It opens on the first topic.
class GameBiblePopUp : public PopupBase {
public:
    static constexpr double PANEL_HEIGHT = 390;

    GameBiblePopUp();

    /// -1 with no topics.
    int selectedIndex() const { return _selectedIndex; }

protected:
    void onInitialize() override;
    void onCreationComplete() override;

private:
    static constexpr double SIDE = 30;
    static constexpr double BOTTOM = 30;
    static constexpr double LIST_WIDTH = 300;
    static constexpr double PANEL_GAP = 20;

    void addTitle();
    void select(int index);

    std::shared_ptr<ScrollContainer> _topicList;
    std::vector<std::shared_ptr<GameBibleCategoryItemRenderer>> _tiles;
    std::shared_ptr<GameBibleContent> _panel;
    int _selectedIndex = -1;
};

} // namespace tarrowind
