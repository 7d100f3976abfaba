#pragma once

#include "game/shell/menu/MenuContent.h"

namespace tarrowind {

class Button;
class TarotCardInfo;
class TarotCardList;

/// The tarot card screen: every tarot card of the game on the left, the chosen one's details on the right.
class SwapTarotCardView : public MenuContent {
public:
    SwapTarotCardView();

    TarotCardInfo& info() const { return *_info; }

protected:
    void onInitialize() override;
    void onAddedToStage() override;
    void setUpLayout() override;

private:
    static constexpr double MAX_CONTENT_WIDTH = 865;
    static constexpr double GAP = 10;
    static constexpr double NARROWED_MARGIN = 60;
    static constexpr double CORNER_MARGIN = 15;
    static constexpr double BACK_GAP = 10;

    std::shared_ptr<LayoutGroup> _titleGroup;
    std::shared_ptr<LayoutGroup> _content;
    std::shared_ptr<TarotCardList> _list;
    std::shared_ptr<TarotCardInfo> _info;
    std::shared_ptr<Button> _closeButton;
    std::shared_ptr<Button> _backButton;
};

} // namespace tarrowind
