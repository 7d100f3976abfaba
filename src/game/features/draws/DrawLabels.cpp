/*
 * Builds two text boxes for the draw table: a tilted note with styled text and a dark box with a
 * name. Both keep their text in a field, because the label exists only after `onInitialize`; a
 * setter called earlier just stores the text, and a later one updates the label too. The name box
 * also places its label by hand in `setUpLayout`.
 */
#include "game/features/draws/DrawLabels.h"

#include "engine/ui/controls/Label.h"
#include "engine/ui/layout/LayoutData.h"
#include "game/ui/FontHelper.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/utils/StringUtils.h"

#include <fmt/format.h>

#include <numbers>

namespace tarrowind {

HigherChanceNote::HigherChanceNote() : SpriteBase(false, 165, 155)
{
    setLayout(AnchorLayout{});
    // Rotation is given in radians: 9 degrees come to about 0.157.
    setRotation(ANGLE_DEGREES * std::numbers::pi / 180);
}

void HigherChanceNote::onInitialize()
{
    setBackgroundSkin(CTAAssets::manager().getScale9Image("note", 30, 30, 4, 4));
    // Doubled braces are how fmt writes literal ones, so the result reads like
    // ".lightBrown{font-family: ...}".
    const auto rule = [](std::string_view name, std::string_view colour) {
        return fmt::format(".{}{{font-family: {}; font-size: 20; color: {}; text-align: center}}", name,
                           FontHelper::FRONTENAC_BOLD(), colour);
    };
    _label =
        createLabel(TextRenderUtils::createHtmlRenderer(rule("lightBrown", "#a8886d") + rule("darkBrown", "#6b5341")));
    _label->setText(StringUtils::format(_text, StringUtils::generateClassSpanStrings({"lightBrown", "darkBrown"})));
    setLayoutData(*_label, AnchorLayoutData{.right = MARGIN, .left = MARGIN, .verticalCenter = 0});
}

void HigherChanceNote::setText(std::string text)
{
    _text = std::move(text);
    if (_label)
        _label->setText(StringUtils::format(_text, StringUtils::generateClassSpanStrings({"lightBrown", "darkBrown"})));
}

DrawTypeName::DrawTypeName() : SpriteBase(false, 180, 94) {}

void DrawTypeName::onInitialize()
{
    setBackgroundSkin(LobbyAssets::manager().getScale9Image("darkContainer", 16, 16, 4, 4));
    _label = addChild(make<Label>(TextRenderUtils::createRenderer(FontHelper::ROBOTO_BOLD_DESC(), 30,
                                                                  TextRenderUtils::WHITE, TextAlign::Center, -5),
                                  _text));
    _label->setWordWrap(true);
}

void DrawTypeName::setUpLayout()
{
    // The width comes first, since it decides where the text wraps, and `validate` then makes the
    // height current for the centring below.
    _label->setWidth(width());
    _label->validate();
    // An unset offset is NaN, which would spread through the sum into the position, so it counts
    // as 0. A label 34 high in a box 94 high then lies at y = 30.
    const double offsetX = std::isnan(_textOffsetX) ? 0 : _textOffsetX;
    const double offsetY = std::isnan(_textOffsetY) ? 0 : _textOffsetY;
    _label->setPosition(offsetX, (height() - _label->height()) / 2 + offsetY);
}

void DrawTypeName::setText(std::string text)
{
    _text = std::move(text);
    if (_label)
        _label->setText(_text);
}

void DrawTypeName::setTextOffsetX(double offset)
{
    _textOffsetX = offset;
    // The offset is read only in `setUpLayout`, so a change needs a new layout pass.
    invalidate();
}

void DrawTypeName::setTextOffsetY(double offset)
{
    _textOffsetY = offset;
    invalidate();
}

} // namespace tarrowind
