#pragma once

#include "game/ui/SpriteBase.h"

namespace tarrowind {

/// A title with a value beside it.
class TitleValueTextField : public SpriteBase {
public:
    TitleValueTextField(double titleWidth, double valueWidth, double height, std::string title, double titleSize = 12,
                        std::uint32_t color = 0);

    double value() const { return _value; }
    void setValue(double value, bool oneDecimal = false);
    /// Shows a text and leaves `value()` alone.
    void setStringValue(std::string text);

private:
    static constexpr double VALUE_SIZE = 30;
    static constexpr double GAP = 2;

    std::shared_ptr<Label> _valueLabel;
    double _value = NaN;
};

} // namespace tarrowind
