/*
 * Lays out a fixed title and a changeable value side by side. Both setters end in the value label:
 * a number is stored and turned into text first, while a string goes straight there.
 */
#include "game/ui/controls/TitleValueTextField.h"

#include "engine/ui/controls/Label.h"
#include "game/ui/FontHelper.h"
#include "game/ui/TextRenderUtils.h"

namespace tarrowind {

TitleValueTextField::TitleValueTextField(double titleWidth, double valueWidth, double height, std::string title,
                                         double titleSize, std::uint32_t color)
    : SpriteBase(false, titleWidth + valueWidth, height)
{
    const auto titleLabel = addChild(
        make<Label>(TextRenderUtils::createRenderer(FontHelper::ROBOTO_DESC(), titleSize, color), std::move(title)));
    // Both labels take the full height and centre their text in it, so title and value line up
    // even when their font sizes differ.
    titleLabel->setSize(titleWidth, height);
    titleLabel->setVerticalAlign(VerticalAlign::Middle);

    _valueLabel =
        addChild(make<Label>(TextRenderUtils::createRenderer(FontHelper::ROBOTO_BOLD_DESC(), VALUE_SIZE, color)));
    _valueLabel->setSize(valueWidth, height);
    _valueLabel->setVerticalAlign(VerticalAlign::Middle);
    _valueLabel->setX(titleWidth + GAP);
}

void TitleValueTextField::setValue(double value, bool oneDecimal)
{
    _value = value;
    setStringValue(oneDecimal ? fixedText(value, 1) : numberText(value));
}

void TitleValueTextField::setStringValue(std::string text)
{
    // Changes only the text shown; the number kept by `setValue` stays as it was.
    _valueLabel->setText(std::move(text));
}

} // namespace tarrowind
