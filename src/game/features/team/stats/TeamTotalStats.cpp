/*
 * Shows the signed-in player's team totals and, on request, the totals after a swap. The
 * constructor makes a column for each stat, with the projection hidden, and refresh fills in the
 * totals. showDifferenceStats calls refresh first and then reveals the projections, so both lines
 * rest on current figures.
 */
#include "game/features/team/stats/TeamTotalStats.h"

#include "engine/display/SlicedImage.h"
#include "game/features/team/stats/Stat.h"
#include "game/features/team/stats/StatLabels.h"
#include "game/model/content/Localization.h"
#include "game/model/player/AccountManager.h"
#include "game/ui/MenuParts.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/ExtendedAssetManager.h"
#include "game/utils/StringUtils.h"

namespace tarrowind {

TeamTotalStats::TeamTotalStats() : SpriteBase(false, 0, 0)
{
    setLayout(VerticalLayout{.gap = 4, .horizontalAlign = HorizontalAlign::Justify});

    const auto title =
        addChild(make<Label>(MenuParts::captionStyle(), Localization::getText("teamTotalStatsTeamStatsTitle")));
    title->setBackgroundSkin(LobbyAssets::manager().getScale3Image("teamStatsContainer", 20, 20));
    title->setVerticalAlign(VerticalAlign::Middle);

    const auto row = addChild(make<LayoutGroup>(HorizontalLayout{.distributeWidths = true}));
    for (const Stat& stat : STATS) {
        const auto column =
            row->addChild(make<LayoutGroup>(VerticalLayout{.horizontalAlign = HorizontalAlign::Justify}));
        column->addChild(make<Label>(StatLabels::titleStyle(stat.color), stat.title));
        const auto total = column->addChild(make<Label>(StatLabels::valueStyle(21, stat.color)));
        total->setName(std::string("total") + stat.title);
        const auto projection = column->addChild(make<Label>());
        projection->setName(std::string("projected") + stat.title);
        // Stays hidden until showDifferenceStats runs, so a screen that calls just refresh shows
        // the totals alone.
        projection->setVisible(false);
        _columns.push_back({total, projection});
    }
    // Has to follow the loop, since refresh expects a column for every stat.
    refresh();
}

// Leaves the projections as they are: after a change in the team they are out of date until
// showDifferenceStats runs again.
void TeamTotalStats::refresh()
{
    for (std::size_t i = 0; i < STATS.size(); ++i)
        _columns[i].total->setText(STATS[i].markedText(STATS[i].ofTeam(signedInProfile())));
}

void TeamTotalStats::showDifferenceStats(const CharacterCard& joining, const CharacterCard& leaving)
{
    refresh();
    for (std::size_t i = 0; i < STATS.size(); ++i) {
        const Stat& stat = STATS[i];
        // Taken first, so that equal speeds cannot turn into a gain or a loss by rounding.
        const double difference = stat.ofCard(joining) - stat.ofCard(leaving);

        Label& label = *_columns[i].projection;
        label.setVisible(true);
        label.setTextRendererFactory(StatLabels::valueStyle(PROJECTION_SIZE, stat.differenceColor(difference)));
        // The swap is worked out from the total: with a team attack of 500, a joining card of 120
        // and a leaving one of 100, this shows "(520)" in the colour of a gain.
        label.setText(StringUtils::format("({0})", stat.text(stat.ofTeam(signedInProfile()) + difference)));
    }
}

} // namespace tarrowind
