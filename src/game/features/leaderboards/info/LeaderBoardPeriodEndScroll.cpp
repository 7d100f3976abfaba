/*
 * Builds a scroll picture with a countdown on a plate and a message below it, all at once in
 * onInitialize from the period given to the constructor. Both texts are made alike: style rules go
 * to the label's renderer, and the localised text is filled with spans that name those rules'
 * classes. Nothing refreshes the countdown afterwards.
 */
#include "game/features/leaderboards/info/LeaderBoardPeriodEndScroll.h"

#include "engine/ui/controls/Label.h"
#include "engine/ui/layout/LayoutData.h"
#include "game/features/leaderboards/LeaderBoardData.h"
#include "game/model/TimeUtil.h"
#include "game/model/content/Localization.h"
#include "game/ui/FontHelper.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/utils/StringUtils.h"

#include <fmt/format.h>

namespace tarrowind {

LeaderBoardPeriodEndScroll::LeaderBoardPeriodEndScroll(int period) : SpriteBase(false, 0, 0), _period(period) {}

void LeaderBoardPeriodEndScroll::onInitialize()
{
    constexpr double PLATE_TOP = 75;
    constexpr double PLATE_HEIGHT = 83;
    setLayout(AnchorLayout{});
    const auto& assets = LobbyAssets::manager();
    const auto background = addChild(assets.getImage("scroll"));
    // Replaces the 0 by 0 of the constructor with the picture's size, against which the anchors
    // below are measured.
    setSize(background->width(), background->height());

    const auto plate = addChild(assets.getScale9Image("scrollTitleBG", 26, 26, 2, 2));
    plate->setSize(223, PLATE_HEIGHT);
    setLayoutData(*plate, AnchorLayoutData{.top = PLATE_TOP, .horizontalCenter = 0});

    // Doubled braces come out as single ones, so the name "big" with size 26 gives ".big {
    // font-family: ...; font-size: 26; text-align: center }".
    const auto rule = [](std::string_view name, const std::string& font, int size, std::string_view colour) {
        return fmt::format(".{} {{ font-family: {}; color: {}; font-size: {}; text-align: center }}", name, font,
                           colour, size);
    };
    const auto countdown = addChild(make<Label>(TextRenderUtils::createHtmlRenderer(
        rule("small", FontHelper::ROBOTO(), 20, "#ffffff") + rule("big", FontHelper::ROBOTO_BOLD(), 26, "#ffffff"))));
    countdown->setName("periodCountdown");
    // Takes no number at all too, for the finished period. The class names must match the rules
    // given to the renderer.
    const auto spans = [](auto... days) { return StringUtils::generateClassSpanStrings({"small", "big"}, {days...}); };
    // The week's count is raised by one, so 0 days left reads as 1, while the month's is shown as
    // it comes. Any other period gets the completed text.
    if (_period == LeaderBoardPeriodData::PERIOD_MONTHLY)
        countdown->setText(StringUtils::format(Localization::getText("leaderBoardPeriodEndScrollEndCountdownText"),
                                               spans(TimeUtil::daysUntilTheEndOfTheMonth())));
    else if (_period == LeaderBoardPeriodData::PERIOD_WEEKLY)
        countdown->setText(StringUtils::format(Localization::getText("leaderBoardPeriodEndScrollEndCountdownWeekText"),
                                               spans(TimeUtil::daysUntilTheEndOfTheWeek() + 1)));
    else
        countdown->setText(
            StringUtils::format(Localization::getText("leaderBoardPeriodEndScrollEndCountdownCompletedText"), spans()));
    setLayoutData(*countdown, AnchorLayoutData{.top = PLATE_TOP + 20, .horizontalCenter = 0});

    const auto message = addChild(
        make<Label>(TextRenderUtils::createHtmlRenderer(rule("normal", FontHelper::ROBOTO(), 15, "#472b18") +
                                                        rule("boldNormal", FontHelper::ROBOTO_BOLD(), 15, "#472b18"))));
    message->setName("periodMessage");
    message->setWordWrap(true);
    message->setText(StringUtils::format(Localization::getText("leaderBoardPeriodEndScrollMessage"),
                                         StringUtils::generateClassSpanStrings({"normal", "boldNormal"})));
    // Starts at 75 + 83 + 16 = 174, under the plate. Anchors on both sides give the wrapping text
    // its width.
    setLayoutData(*message,
                  AnchorLayoutData{.top = PLATE_TOP + PLATE_HEIGHT + 16, .right = 65, .bottom = 58, .left = 60});
}

} // namespace tarrowind
