#pragma once

#include "game/ui/SpriteBase.h"

namespace tarrowind {

/// A slip of paper on the table that tells what a draw is likely to give. Its text is styled: "{1}" opens light
/// brown, "{2}" dark brown, "{0}" closes either.
class HigherChanceNote final : public SpriteBase {
public:
    HigherChanceNote();

    const std::string& text() const { return _text; }
    void setText(std::string text);

protected:
    void onInitialize() override;

private:
    static constexpr double ANGLE_DEGREES = 9;
    static constexpr double MARGIN = 10;

    std::string _text;
    std::shared_ptr<Label> _label;
};

/// The name of a kind of draw, in a dark box between its two buttons.
class DrawTypeName final : public SpriteBase {
public:
    DrawTypeName();

    const std::string& text() const { return _text; }
    void setText(std::string text);
    /// Moves the text from the box's centre. Unset by default.
    void setTextOffsetX(double offset);
    void setTextOffsetY(double offset);

protected:
    void onInitialize() override;
    void setUpLayout() override;

private:
    std::string _text;
    double _textOffsetX = NaN;
    double _textOffsetY = NaN;
    std::shared_ptr<Label> _label;
};

} // namespace tarrowind
