#pragma once

#include "engine/display/Container.h"

#include <cstdint>

namespace tarrowind {

class Image;
class Label;
class Quad;

/// A level's number on its round shield, about the origin.
class LevelBadge final : public Container {
public:
    static constexpr double RADIUS = 75;

    explicit LevelBadge(int level);

    const std::shared_ptr<Image> background;
    const std::shared_ptr<Label> label;
};

/// What the level-up views are made of. Each is placed by the middle of its top edge.
struct LevelUpParts {
    static constexpr double BOX_SIZE = 200;

    static std::shared_ptr<Label> addText(Container& parent, std::string_view styleClass, const std::string& text,
                                          Point place);
    static std::shared_ptr<DisplayObject> addBox(Container& parent, double top);
    /// A bar in its track. It starts empty: tween the result's `scaleX` to 1.
    static std::shared_ptr<Quad> addBar(Container& parent, std::uint32_t color, double width, double top);
};

} // namespace tarrowind
