#pragma once

#include "engine/ui/controls/Label.h"

#include <string>

namespace tarrowind {

/// The label that types a line of a dialogue, pausing at its punctuation.
class DialogTextBox final : public Label {
public:
    DialogTextBox();

    /// Seconds between this character and the next.
    static double getTextFillInDelay(char32_t character);

    void type(std::string_view line);
    /// Until the pause after the last character is over.
    bool isTyping() const { return _isTyping; }
    void showWholeLine();

private:
    void typeCharacter(std::size_t index);

    std::u32string _line;
    bool _isTyping = false;
    Scope _typing{*this};
};

} // namespace tarrowind
