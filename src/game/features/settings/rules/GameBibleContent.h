#pragma once

#include "game/ui/SpriteBase.h"
#include "proto/Forward.h"

namespace tarrowind {

class Label;
class ScrollContainer;

/// One topic of the game rules: its name, and its text scrolling beneath.
class GameBibleContent : public SpriteBase {
public:
    explicit GameBibleContent(double width = NaN, double height = NaN);

    /// Beside a list or text that scrolls: the bar shows, and stays, while there is more to read.
    static constexpr double SCROLL_BAR_ROOM = 22;

    /// Replaces the topic, and shows its text from the top.
    void setData(const proto::GameBibleDataTO& topic);

protected:
    void onInitialize() override;
    void setUpLayout() override;

private:
    static constexpr double PADDING = 22;
    static constexpr double TEXT_TOP = 72;

    std::shared_ptr<Label> _heading;
    std::shared_ptr<ScrollContainer> _textArea;
    std::shared_ptr<Label> _text;
};

} // namespace tarrowind
