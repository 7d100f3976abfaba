/*
 * Shows the boards under a row of tabs, with a countdown to the end of the running period. When
 * first put on stage it hides its parts behind a loading screen and asks for boards; their arrival
 * reveals the parts and fills the selected tab. Filling a tab also starts the timer, whose ticks
 * redraw the countdown until the month or the week ends, and then the menu asks for boards again.
 */
#include "game/features/leaderboards/LeaderBoardMenu.h"

#include "engine/ui/ScreenNavigator.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/controls/TabBar.h"
#include "engine/ui/controls/ToggleButton.h"
#include "engine/ui/layout/LayoutData.h"
#include "game/clocks/GameClock.h"
#include "game/features/leaderboards/LeaderboardTopListScreen.h"
#include "game/features/leaderboards/info/LeaderBoardInfoScreen.h"
#include "game/model/TimeUtil.h"
#include "game/model/content/Localization.h"
#include "game/shell/MenuAssetsLoadingScreen.h"
#include "game/ui/FontHelper.h"
#include "game/ui/MenuParts.h"
#include "game/ui/TextRenderUtils.h"

namespace tarrowind {

namespace {

constexpr double TABS_TOP = MenuParts::TITLE_HEIGHT - 8;
constexpr double TAB_HEIGHT = 46;
// The offsets build on one another: the countdown sits at the title height plus 44 (-8 + 46 + 6)
// and the content at the title height plus 72, so a changed tab height moves both.
constexpr double COUNTDOWN_TOP = TABS_TOP + TAB_HEIGHT + 6;
constexpr double CONTENT_TOP = COUNTDOWN_TOP + 28;
constexpr double MARGIN = 18;

} // namespace

LeaderBoardMenu::LeaderBoardMenu() : MenuContent(true, PANEL_WIDTH, PANEL_HEIGHT)
{
    setAlpha(0);
}

void LeaderBoardMenu::onInitialize()
{
    MenuParts::makePanel(*this);
    const auto title = addChild(make<LayoutGroup>());
    MenuParts::fillTitle(*title, Localization::getText("leaderBoardMenuTitle"));
    // What goes into this list is hidden while the first boards load; a part left out would show
    // during loading.
    _parts.push_back(title);

    createTabs();

    _countdown =
        addChild(make<Label>(TextRenderUtils::createCenteredRenderer(FontHelper::ROBOTO_BOLD_DESC(), 18, 0xF0D78E)));
    _countdown->setName("countdown");
    setLayoutData(*_countdown, AnchorLayoutData{.top = COUNTDOWN_TOP, .horizontalCenter = 0});
    _parts.push_back(_countdown);

    _navigator = addChild(make<ScreenNavigator>());
    _navigator->setName("leaderBoardContent");
    // The screen names are the tab ids, which lets updateTab open a screen by the selected tab's
    // id. The four boards share a screen class but are registered separately.
    for (const char* board : {MONTHLY, WEEKLY, LAST_MONTH, LAST_WEEK})
        _navigator->addScreen(board, [] { return make<LeaderboardTopListScreen>(); });
    _navigator->addScreen(PLAYER_INFO, [] { return make<LeaderBoardInfoScreen>(); });
    setLayoutData(*_navigator, AnchorLayoutData{.top = CONTENT_TOP, .right = MARGIN, .bottom = MARGIN, .left = MARGIN});
    _parts.push_back(_navigator);

    const auto close = addChild(MenuParts::createCloseButton());
    close->onTriggered.add(*this, [this] { goToMainMenu(); });
    _parts.push_back(close);

    setPeriodEnds();
    _timer.tick.add(*this, [this] { onTick(); });
}

void LeaderBoardMenu::createTabs()
{
    _tabs = addChild(make<TabBar>());
    _tabs->setName("leaderBoardTabs");
    _tabs->setDistributeTabSizes(false);
    _tabs->setGap(1);
    _tabs->setTabInitializer([](ToggleButton& tab, int) {
        MenuParts::skinTab(tab);
        const auto style = TextRenderUtils::createRenderer(FontHelper::FRONTENAC_BOLD_DESC(), 18);
        tab.setSelectedLabelFactory(style);
        // Both label states build on this one style; the unselected one is the same text at half
        // strength.
        tab.setLabelFactory([style] {
            auto faint = style();
            faint->setAlpha(0.5);
            return faint;
        });
        tab.setWidth(TAB_WIDTH);
        tab.setHeight(TAB_HEIGHT);
    });
    _tabs->setItems({{PLAYER_INFO, Localization::getText("playerInfo")},
                     {MONTHLY, Localization::getText("leaderBoardMonthlyTab")},
                     {WEEKLY, Localization::getText("leaderBoardWeeklyTab")},
                     {LAST_MONTH, Localization::getText("leaderBoardLastMonthTab")},
                     {LAST_WEEK, Localization::getText("leaderBoardLastWeekTab")}});
    // Before the first boards there is nothing to fill, so a change of tab is ignored here;
    // leaderBoardDataReceived then fills whichever tab is selected by that time.
    _tabs->changed.add(*this, [this] {
        if (_data)
            updateTab();
    });
    setLayoutData(*_tabs, AnchorLayoutData{.top = TABS_TOP, .horizontalCenter = 0});
    _parts.push_back(_tabs);
}

void LeaderBoardMenu::onAddedToStage()
{
    MenuContent::onAddedToStage();
    // A menu that is put on stage again keeps its boards and does not ask a second time.
    if (std::exchange(_hasAskedForData, true))
        return;
    // The loading screen is not among the parts, so hiding them leaves it in view.
    showParts(false);
    _loading = addChild(make<MenuAssetsLoadingScreen>());
    setLayoutData(*_loading, fillParent());
    dispatchEvent(Event(REQUEST_LEADERBOARD_DATA));
}

void LeaderBoardMenu::showParts(bool shown)
{
    for (const auto& part : _parts)
        part->setVisible(shown);
}

// Both ends are the server's current time plus the time left, so onTick can compare them directly
// with the server clock.
void LeaderBoardMenu::setPeriodEnds()
{
    const double now = GameClock::instance().serverTime();
    _endOfMonth = now + TimeUtil::timeUntilTheEndOfTheMonth();
    _endOfWeek = now + TimeUtil::timeUntilTheEndOfTheWeek();
}

void LeaderBoardMenu::leaderBoardDataReceived(std::shared_ptr<const LeaderBoardData> data)
{
    // True for the first boards alone: the exchange clears the pointer, and a later refresh goes
    // straight to swapping the data under the visible tab.
    if (_loading) {
        std::exchange(_loading, nullptr)->removeFromParent(true);
        showParts(true);
    }
    _data = std::move(data);
    updateTab();
}

void LeaderBoardMenu::updateTab()
{
    const TabItem* tab = _tabs->selectedItem();
    if (!tab || !_data)
        return;
    // The return type is spelled out so that the lambda yields a reference; a deduced type would
    // copy the whole board. The player's own tab reads the monthly board.
    const auto board = [&]() -> const std::optional<LeaderBoardPeriodData>& {
        if (tab->id == MONTHLY || tab->id == PLAYER_INFO)
            return _data->monthlyData();
        if (tab->id == WEEKLY)
            return _data->weeklyData();
        return tab->id == LAST_MONTH ? _data->lastMonthData() : _data->lastWeekData();
    }();

    const auto screen = _navigator->showScreen(tab->id);
    // An info screen without a board keeps what it shows, while a list screen is given null and
    // shows its message instead.
    if (const auto info = std::dynamic_pointer_cast<LeaderBoardInfoScreen>(screen); info && board)
        info->setData(*board);
    else if (const auto top = std::dynamic_pointer_cast<LeaderboardTopListScreen>(screen))
        top->setData(board ? &*board : nullptr);

    setCountdownLabel();
    // Starts the count afresh, and also sets the timer going again after onTick has stopped it at
    // a period's end.
    _timer.reset();
    _timer.start();
}

void LeaderBoardMenu::setCountdownLabel()
{
    const TabItem* tab = _tabs->selectedItem();
    if (!tab)
        return;
    // The player's own tab counts down to the month's end because its figures come from the
    // monthly board. Finished periods have no countdown, just a fixed text.
    if (tab->id == PLAYER_INFO || tab->id == MONTHLY)
        TimeUtil::setEndOfMonthResetCountdownLabel(*_countdown, "leaderBoardMenuDaysRemainingUntilMonthEnd",
                                                   "leaderBoardMenuTimeRemainingUntilMonthEndCountDown");
    else if (tab->id == WEEKLY)
        TimeUtil::setEndOfWeekResetCountdownLabel(*_countdown, "leaderBoardMenuDaysRemainingUntilWeekEnd",
                                                  "leaderBoardMenuTimeRemainingUntilWeekEndCountDown");
    else
        _countdown->setText(Localization::getText("leaderBoardMenuDaysCompetitionComplete"));
}

void LeaderBoardMenu::onTick()
{
    setCountdownLabel();
    const double now = GameClock::instance().serverTime();
    // Either end is enough: when the week is over and the month is not, the menu still asks for
    // everything anew.
    if (_endOfMonth > now && _endOfWeek > now)
        return;
    // Stays stopped until the new boards arrive; the old ones stay in view meanwhile.
    _timer.reset();
    // The ends move on before the timer can start again; with the old ones, the next tick would
    // find the period over once more and repeat the request.
    setPeriodEnds();
    dispatchEvent(Event(REQUEST_LEADERBOARD_DATA));
}

void LeaderBoardMenu::onDispose()
{
    // The tick handler uses this menu, so the timer stops before the base class takes it down.
    _timer.reset();
    MenuContent::onDispose();
}

} // namespace tarrowind
