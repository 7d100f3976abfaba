#pragma once

#include "game/ui/SpriteBase.h"

namespace tarrowind {

class Quad;

/// The dim of a tutorial step: the whole game area, or four panels around a hole for the focus.
class TutorialBackground final : public SpriteBase {
public:
    static constexpr double ALPHA = 0.8;
    static constexpr double MIN_ALPHA = 0.3;
    static constexpr std::uint32_t COLOR = 0x272D40;

    /// Blocking, it takes every touch, inside the hole too.
    explicit TutorialBackground(bool blockTouches);

    /// Cuts the hole around the rectangle, which is on the stage.
    void update(const Rect& focusRect);

protected:
    void onAddedToStage() override;
    void onDispose() override;

private:
    static constexpr double FADE_TIME = 0.5;

    void fadeInAndRelease();
    void showFocus(const Rect& focusRect);
    void setStageTouchable(bool touchable) const;

    std::shared_ptr<Quad> _full;
    std::shared_ptr<Container> _panels;
};

} // namespace tarrowind
