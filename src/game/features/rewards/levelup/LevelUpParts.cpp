/*
 * Builds the pieces that the level-up views share: the badge, styled text, the bordered box and
 * the bar. Each helper adds its piece to the given parent, centres it horizontally by an offset or
 * a pivot, and returns it for the caller to animate.
 */
#include "game/features/rewards/levelup/LevelUpParts.h"

#include "engine/display/Image.h"
#include "engine/ui/controls/Label.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/theme/UITheme.h"
#include "game/utils/StringUtils.h"

namespace tarrowind {

LevelBadge::LevelBadge(int level)
    : background(addChild(LobbyAssets::manager().getImage("lvlup-bg"))),
      label(addChild(make<Label>(UITheme::levelMultiLineTextRenderer)))
{
    background->alignPivot();
    // Argument 0 closes a span, the openings follow and the text comes last, so with two classes
    // the level is argument 3.
    label->setText(StringUtils::format("{1}LVL\n{0}{2}{3}{0}",
                                       StringUtils::generateClassSpanStrings({"darkTitle", "darkLevel"}, {level})));
    label->setSize(2 * RADIUS, 2 * RADIUS);
    label->setVerticalAlign(VerticalAlign::Middle);
    label->setPivot(RADIUS, RADIUS);
}

std::shared_ptr<Label> LevelUpParts::addText(Container& parent, std::string_view styleClass, const std::string& text,
                                             Point place)
{
    auto label = parent.addChild(
        make<Label>(UITheme::levelUpPopUpTextRenderer,
                    StringUtils::format("{1}{2}{0}", StringUtils::generateClassSpanStrings({styleClass}, {text}))));
    label->setWidth(BOX_SIZE);
    label->setPivotX(BOX_SIZE / 2);
    label->setPosition(place);
    return label;
}

std::shared_ptr<DisplayObject> LevelUpParts::addBox(Container& parent, double top)
{
    auto box = parent.addChild(make<Scale9Image>(UITheme::boxBorderTextures()));
    box->setSize(BOX_SIZE, BOX_SIZE);
    box->setPosition(-BOX_SIZE / 2, top);
    return box;
}

std::shared_ptr<Quad> LevelUpParts::addBar(Container& parent, std::uint32_t color, double width, double top)
{
    constexpr double HEIGHT = 12;
    constexpr std::uint32_t TRACK_COLOR = 0x0C0E16;

    // For a width of 156 the track is 160 by 16 and starts at -80, the fill at -78: a rim of 2 all
    // round.
    parent.addChild(make<Quad>(width + 4, HEIGHT + 4, TRACK_COLOR))->setPosition(-width / 2 - 2, top - 2);
    auto fill = parent.addChild(make<Quad>(width, HEIGHT, color));
    // The fill is placed by its left edge, so scaling grows it to the right.
    fill->setPosition(-width / 2, top);
    fill->setScaleX(0);
    return fill;
}

} // namespace tarrowind
