#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/Skin.h"
#include "engine/ui/TapTracker.h"
#include "engine/ui/controls/TextRenderer.h"

namespace tarrowind {

class Quad;
enum class Key;

/// One line of text that the player edits. A tap gives it the keyboard; a touch elsewhere takes it away.
class TextInput : public Control {
public:
    TextInput();

    /// The text has really changed, by the player or by code.
    Signal<> changed;
    /// The return key.
    Signal<> entered;
    Signal<> focusIn;
    Signal<> focusOut;

    const std::string& text() const { return _text; }
    /// The length limit and the restriction are for the player only.
    void setText(std::string text);
    /// The look of the typed text.
    void setTextEditorFactory(const TextRendererFactory& factory);

    /// Shown while the text is empty.
    const std::string& prompt() const { return _prompt; }
    void setPrompt(std::string prompt) { change(_prompt, std::move(prompt)); }
    void setPromptFactory(const TextRendererFactory& factory);

    /// In characters; 0 for no limit.
    void setMaxChars(int maxChars) { _maxChars = maxChars; }
    /// The characters that may be typed, such as "0-9" or "A-Za-z ". A "^" switches to those that may not,
    /// and a backslash makes the next character plain. Empty allows all.
    void setRestrict(std::string restriction) { _restriction = std::move(restriction); }

    void setBackgroundSkin(std::shared_ptr<DisplayObject> skin);
    void setPadding(Insets padding) { change(_padding, padding); }
    void setPadding(double padding) { setPadding(Insets::all(padding)); }

    bool hasFocus() const { return _focused == this; }
    /// Only on the stage.
    void setFocus();
    void clearFocus();

    void setEnabled(bool enabled) override;
    ~TextInput() override;

protected:
    void draw() override;
    void onDeparture() override;
    void onDispose() override;

private:
    void replaceRenderer(std::shared_ptr<TextRenderer>& renderer, const TextRendererFactory& factory);
    void onStageTouch(const TouchEvent& event);
    void onKey(Key key);
    void type(const std::string& typed);
    void splice(std::size_t start, std::size_t count, const std::string& inserted);
    void moveCaret(std::size_t index);
    void placeText(Size room);
    void releaseKeyboard();

    static inline TextInput* _focused = nullptr;

    std::string _text;
    std::string _prompt;
    std::string _restriction;
    int _maxChars = 0;
    /// In characters.
    std::size_t _caretIndex = 0;

    TapTracker _taps{*this};
    Scope _whileFocused{*this};
    Skin _background;
    Insets _padding;
    std::shared_ptr<Container> _field;
    std::shared_ptr<TextRenderer> _editor;
    std::shared_ptr<TextRenderer> _promptRenderer;
    std::shared_ptr<Quad> _caret;
    double _blinkTime = 0;
};

} // namespace tarrowind
