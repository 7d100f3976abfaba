#include "game/features/guidance/tutorial/TutorialTextWithArrow.h"

#include "engine/display/Image.h"
#include "engine/display/SlicedImage.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/controls/Label.h"
#include "game/model/content/Localization.h"
#include "game/model/tutorial/TutorialInfo.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/utils/StringUtils.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tarrowind {

namespace {

constexpr char CSS[] = R"(
    .normal { font-family: {0}; color: #ffffff; font-size: 25; text-align: center; leading: 1 }
    .highlight { font-family: {0}; color: #F9EA67; font-size: 25; text-align: center; leading: 1 }
    .small { font-family: {0}; color: #ffffff; font-size: 15; text-align: center; leading: 1 })";

constexpr double QUARTER_TURN = std::numbers::pi / 2;

} // namespace

TutorialTextWithArrow::TutorialTextWithArrow(std::string side, const std::string& textId)
    : SpriteBase(false, 0, 0), _side(std::move(side))
{
    const bool sideways = _side == TutorialStepRecord::LEFT || _side == TutorialStepRecord::RIGHT;
    _box = addChild(EmbeddedAssets::manager().getScale9Image("tooltipBG1", 21, 21, 30, 30));
    if (sideways)
        _box->setRotation(QUARTER_TURN);
    _arrow = addChild(EmbeddedAssets::manager().getImage("tooltipArrow"));
    _arrow->alignPivot();
    _label = addChild(
        make<Label>(TextRenderUtils::createHtmlRenderer(StringUtils::format(CSS, FontHelper::FRONTENAC_BOLD())),
                    styledText(textId)));
    _label->validate();
    arrange();
}

std::string TutorialTextWithArrow::styledText(const std::string& textId)
{
    const auto spans = StringUtils::generateClassSpanStrings({"normal", "highlight", "small"});
    return spans[1] + StringUtils::format(Localization::getText(textId), spans) + spans[0];
}

void TutorialTextWithArrow::arrange()
{
    // Set low in its box, a descender or a mark below the letters (Thai stacks its vowels and tones) would run over
    // the frame: the box grows by what its glyphs lack, above or below, and is as the padding gives it otherwise.
    const double textTop = BOX_PADDING_HEIGHT / 2 + TEXT_DROP;
    const double plainHeight = _label->height() + BOX_PADDING_HEIGHT;
    double growthAbove = 0;
    double growthBelow = 0;
    const auto& text = _label->textRenderer();
    if (const Rect ink = text.layout().inkBounds(); !ink.isEmpty()) {
        const double inkTop = textTop + text.y() + ink.y;
        const double inkBottom = textTop + text.y() + ink.bottom();
        growthAbove = std::max(0.0, std::ceil(FRAME_CLEARANCE - inkTop));
        growthBelow = std::max(0.0, std::ceil(inkBottom - (plainHeight - FRAME_CLEARANCE)));
    }

    const double boxWidth = _label->width() + BOX_PADDING_WIDTH;
    const double boxHeight = plainHeight + growthAbove + growthBelow;
    double boxX = 0;
    double boxY = 0;
    double width = boxWidth;
    double height = boxHeight;

    if (_side == TutorialStepRecord::LEFT || _side == TutorialStepRecord::RIGHT) {
        width += ARROW_ROOM_HORIZONTAL;
        // The arrow stands on the side that faces the focus: to the right of a text that stands on its left.
        const bool arrowOnTheRight = _side == TutorialStepRecord::LEFT;
        boxX = arrowOnTheRight ? 0 : ARROW_ROOM_HORIZONTAL;
        _arrow->setRotation(arrowOnTheRight ? -QUARTER_TURN : QUARTER_TURN);
        _arrow->setPosition(arrowOnTheRight ? boxWidth + ARROW_ROOM_HORIZONTAL / 2 : ARROW_ROOM_HORIZONTAL / 2,
                            boxHeight / 2);
        // Turned a quarter, the box swaps its sides to fill the same place.
        _box->setSize(boxHeight, boxWidth);
        _box->setPosition(boxX + boxWidth, boxY);
    } else {
        height += ARROW_ROOM_VERTICAL;
        const bool arrowBelow = _side != TutorialStepRecord::BOTTOM;
        boxY = arrowBelow ? 0 : ARROW_ROOM_VERTICAL;
        _arrow->setRotation(arrowBelow ? 0 : std::numbers::pi);
        _arrow->setPosition(boxWidth / 2, arrowBelow ? boxHeight + ARROW_ROOM_VERTICAL / 2 : ARROW_ROOM_VERTICAL / 2);
        _box->setSize(boxWidth, boxHeight);
        _box->setPosition(boxX, boxY);
    }
    _label->setPosition(boxX + (boxWidth - _label->width()) / 2, boxY + textTop + growthAbove);
    setSize(width, height);
}

} // namespace tarrowind
