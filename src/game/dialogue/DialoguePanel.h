#pragma once

#include "engine/ui/LayoutGroup.h"

namespace tarrowind {

class DialogTextBox;
class Label;
class ScrollContainer;
struct TouchEvent;

/// The dark panel of a dialogue, with the speaker's name over the text.
class DialoguePanel final : public LayoutGroup {
public:
    static constexpr double HEIGHT = 200;

    DialoguePanel();

    /// Not for a drag of the text.
    Signal<> tapped;

    /// An empty name also hides the decorations beside it.
    void setSpeakerName(const std::string& name);
    DialogTextBox& textBox() const { return *_textBox; }

private:
    void addBackground();
    void addName();
    void addTextArea();
    void showNewestText();
    void onTouch(const TouchEvent& event);

    std::shared_ptr<LayoutGroup> _nameRow;
    std::shared_ptr<Label> _nameLabel;
    std::shared_ptr<ScrollContainer> _textArea;
    std::shared_ptr<DialogTextBox> _textBox;
    bool _hasDragged = false;
};

} // namespace tarrowind
