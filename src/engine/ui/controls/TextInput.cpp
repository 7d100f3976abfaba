/*
 * Edits one line of text with a caret, taking typed text and keys from the platform while it has
 * the focus. The caret and the edits count characters, while the text layout counts bytes, so
 * positions are converted wherever the two meet. Typing, Backspace and Delete meet in splice(),
 * and each change of text or caret ends in moveCaret(), which asks for a new draw(). One pointer,
 * _focused, names the field that holds the keyboard, and the listeners a focused field needs all
 * hang on _whileFocused, so that one reset ends them.
 */
#include "engine/ui/controls/TextInput.h"

#include "base/Unicode.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/display/Touch.h"
#include "engine/ui/controls/TextRestriction.h"
#include "platform/Input.h"
#include "platform/Platform.h"

#include <algorithm>
#include <cmath>

namespace tarrowind {

namespace {

constexpr double CARET_WIDTH = 2;
constexpr double CARET_BLINK_SECONDS = 1;
constexpr double DEFAULT_FIELD_WIDTH = 200;

} // namespace

TextInput::TextInput() : _field(addChild(make<Container>())), _caret(_field->addChild(make<Quad>(CARET_WIDTH, 1)))
{
    setCatchesTouches(true);
    _field->setTouchable(false);
    _caret->setVisible(false);
    replaceRenderer(_promptRenderer, {});
    replaceRenderer(_editor, {});

    addEventListener(TouchEvent::TOUCH, *this, [this](const TouchEvent& event) {
        if (const Touch* touch = event.getTouch(*this, TouchPhase::Began)) {
            // The layout answers with a byte offset; counting the characters before it gives the
            // caret index. In UTF-8 "éa", byte 2 is index 1.
            const std::size_t byte = _editor->layout().caretIndexAt(touch->locationIn(*_editor));
            moveCaret(characterCount(std::string_view(_text).substr(0, byte)));
        }
    });
    _taps.tapped.add(*this, [this] { setFocus(); });
}

TextInput::~TextInput()
{
    // Otherwise _focused would go on pointing at a destroyed field.
    releaseKeyboard();
}

void TextInput::setText(std::string text)
{
    if (!change(_text, std::move(text)))
        return;
    moveCaret(characterCount(_text));
    changed.dispatch();
}

void TextInput::setTextEditorFactory(const TextRendererFactory& factory)
{
    replaceRenderer(_editor, factory);
}

void TextInput::setPromptFactory(const TextRendererFactory& factory)
{
    replaceRenderer(_promptRenderer, factory);
}

void TextInput::replaceRenderer(std::shared_ptr<TextRenderer>& renderer, const TextRendererFactory& factory)
{
    if (renderer)
        renderer->removeFromParent(true);
    // At the bottom of the field, so that the caret stays above the text.
    renderer = _field->addChildAt(factory ? factory() : make<TextRenderer>(), 0);
    invalidate();
}

void TextInput::setBackgroundSkin(std::shared_ptr<DisplayObject> skin)
{
    if (_background.setAsChild(*this, std::move(skin), 0))
        invalidate();
}

void TextInput::setEnabled(bool enabled)
{
    Control::setEnabled(enabled);
    if (!enabled)
        clearFocus();
}

void TextInput::setFocus()
{
    // The former holder lets go first, because releasing the keyboard later would turn off the
    // text input that this field is about to turn on.
    if (_focused && !hasFocus())
        _focused->clearFocus();
    if (hasFocus() || !stage() || !isEnabled() || isDisposed())
        return;

    _focused = this;
    Input& input = Platform::current().input();
    input.setTextWanted(true);
    input.text.add(_whileFocused, [this](const std::string& typed) { type(typed); });
    input.key.add(_whileFocused, [this](Key key) { onKey(key); });
    stage()->addEventListener(TouchEvent::TOUCH, _whileFocused,
                              [this](const TouchEvent& event) { onStageTouch(event); });
    enterFrame().add(_whileFocused, [this](double seconds) {
        // Lit for the first half of each second: at 0.3 the caret shows, at 0.7 it is hidden.
        _blinkTime = std::fmod(_blinkTime + seconds, CARET_BLINK_SECONDS);
        _caret->setVisible(_blinkTime < CARET_BLINK_SECONDS / 2);
    });
    // The index stays; the call restarts the blink, so the caret begins lit.
    moveCaret(_caretIndex);
    focusIn.dispatch();
}

void TextInput::clearFocus()
{
    if (!hasFocus())
        return;
    releaseKeyboard();
    _caret->setVisible(false);
    focusOut.dispatch();
}

// Gives up the focus without dispatching anything, which lets the destructor and onDispose() use
// it; clearFocus() adds the signal.
void TextInput::releaseKeyboard()
{
    if (!hasFocus())
        return;
    _focused = nullptr;
    _whileFocused.reset();
    // A field may be destroyed after the platform is gone.
    if (Platform::exists())
        Platform::current().input().setTextWanted(false);
}

void TextInput::onStageTouch(const TouchEvent& event)
{
    const Touch* touch = event.getTouch(*stage(), TouchPhase::Began);
    // A touch on the field itself keeps the focus and only moves the caret.
    if (touch && !touch->isTouching(*this))
        clearFocus();
}

void TextInput::onKey(Key key)
{
    const std::size_t length = characterCount(_text);
    switch (key) {
    case Key::Backspace:
        // The character before the caret goes: from index 3 this removes character 2 and leaves
        // the caret at 2.
        if (_caretIndex > 0)
            splice(_caretIndex - 1, 1, {});
        break;
    case Key::Delete:
        if (_caretIndex < length)
            splice(_caretIndex, 1, {});
        break;
    case Key::Left: moveCaret(_caretIndex > 0 ? _caretIndex - 1 : 0); break;
    case Key::Right: moveCaret(std::min(_caretIndex + 1, length)); break;
    case Key::Home: moveCaret(0); break;
    case Key::End: moveCaret(length); break;
    case Key::Enter: entered.dispatch(); break;
    case Key::Escape:
    case Key::Tab: clearFocus(); break;
    }
}

/// One key, a paste, or what an input method has composed.
void TextInput::type(const std::string& typed)
{
    const TextRestriction restriction(_restriction);
    std::u32string accepted = toCodePoints(typed);
    std::erase_if(accepted, [&](char32_t character) { return !restriction.allows(character); });
    if (_maxChars > 0) {
        const auto limit = static_cast<std::size_t>(_maxChars);
        // With a limit of 10 and 8 characters present, a paste of 5 keeps its first 2. setText()
        // does not apply the limit, so the text may already exceed it; the inner min() then gives
        // 0 instead of an unsigned wraparound.
        accepted = accepted.substr(0, limit - std::min(limit, characterCount(_text)));
    }
    if (!accepted.empty())
        splice(_caretIndex, 0, fromCodePoints(accepted));
}

void TextInput::splice(std::size_t start, std::size_t count, const std::string& inserted)
{
    // Replaces count characters from start: inserting "xy" at 1 in "abc" gives "axybc" with the
    // caret at 3. Listeners hear of it only once text and caret agree.
    _text = substring(_text, 0, start) + inserted + substring(_text, start + count);
    moveCaret(start + characterCount(inserted));
    changed.dispatch();
}

void TextInput::moveCaret(std::size_t index)
{
    _caretIndex = index;
    // Restarting the blink keeps the caret lit while someone types or moves it.
    _blinkTime = 0;
    invalidate();
}

void TextInput::draw()
{
    _editor->setText(_text);
    _promptRenderer->setText(_prompt);
    _promptRenderer->setVisible(_text.empty());

    const Size skin = _background.naturalSize();
    setMeasuredSize(_background ? skin.width : DEFAULT_FIELD_WIDTH,
                    std::max(skin.height, _editor->unwrappedSize().height + _padding.total().height));
    _background.fit(localBounds());

    const Rect room = _padding.inside(actualSize());
    _field->setPosition(room.x, room.y);
    // In the field's own coordinates, -room.y is the control's top edge. The text is cut at the
    // padding on the left and right, but may reach into it above and below.
    _field->setClipRect(Rect{0, -room.y, room.width, actualHeight()});
    placeText({room.width, room.height});
}

void TextInput::placeText(Size room)
{
    _promptRenderer->setY((room.height - _promptRenderer->fitToWidth(room.width, false)) / 2);

    // A text that is too long slides to the left as far as the caret needs.
    const double visibleWidth = std::max(0.0, room.width - CARET_WIDTH);
    // At least as wide as the text itself, so that a long line runs on past the room instead of
    // being fitted into it.
    const double height = _editor->fitToWidth(std::max(visibleWidth, _editor->unwrappedSize().width), false);
    const Rect caret = _editor->layout().caretBounds(substring(_text, 0, _caretIndex).size());
    // In a room of 100 the caret has 98: with the caret at 150 the text moves to -52, and the
    // caret fills the last 2. At 40 the min() holds the text at 0.
    _editor->setPosition(std::min(0.0, visibleWidth - caret.x), (room.height - height) / 2);

    // Over an empty field the caret waits where the prompt begins, not in the middle of its words.
    Point caretAt = _editor->position() + Point{caret.x, caret.y};
    if (_text.empty() && !_prompt.empty())
        caretAt.x = std::max(0.0, _promptRenderer->x() + _promptRenderer->layout().caretBounds(0).x - CARET_WIDTH - 1);
    _caret->setColor(_editor->textFormat().color);
    _caret->setPosition(caretAt);
    _caret->setHeight(caret.height);
}

void TextInput::onDeparture()
{
    // Unlike disposal, leaving the stage dispatches focusOut.
    clearFocus();
}

void TextInput::onDispose()
{
    releaseKeyboard();
    Control::onDispose();
}

} // namespace tarrowind
