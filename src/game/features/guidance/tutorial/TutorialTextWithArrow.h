#pragma once

#include "game/ui/SpriteBase.h"

namespace tarrowind {

class Image;
class Label;

/// A text in a box with an arrow that points from one side at what the text is about. The side is where the
/// text stands: "top" puts it above, with the arrow below.
class TutorialTextWithArrow final : public SpriteBase {
public:
    TutorialTextWithArrow(std::string side, const std::string& textId);

    const std::string& side() const { return _side; }

private:
    static constexpr double BOX_PADDING_WIDTH = 30;
    static constexpr double BOX_PADDING_HEIGHT = 10;
    static constexpr double ARROW_ROOM_VERTICAL = 30;
    static constexpr double ARROW_ROOM_HORIZONTAL = 50;
    /// The text sits this far below the box's middle.
    static constexpr double TEXT_DROP = 4;
    /// How near the glyphs may come to the box's edge: its frame is 3 wide, and a pixel is left inside it.
    static constexpr double FRAME_CLEARANCE = 4;

    static std::string styledText(const std::string& textId);
    void arrange();

    std::string _side;
    std::shared_ptr<Label> _label;
    std::shared_ptr<DisplayObject> _box;
    std::shared_ptr<Image> _arrow;
};

} // namespace tarrowind
