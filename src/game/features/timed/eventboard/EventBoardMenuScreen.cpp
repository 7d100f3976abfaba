/*
 * Lays out two lists side by side, one for running events and one for those to come, and reports
 * taps through signals instead of acting on them. onInitialize creates both lists, so setData,
 * which sorts the events and hands them over, must run after it. Filling the lists and answering
 * the signals is the mediator's part.
 */
#include "game/features/timed/eventboard/EventBoardMenuScreen.h"

#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/LayoutData.h"
#include "engine/ui/scrolling/List.h"
#include "game/features/timed/eventboard/EventsItemRenderers.h"
#include "game/model/content/Localization.h"
#include "game/ui/MenuParts.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/theme/UITheme.h"

#include <algorithm>

namespace tarrowind {

EventBoardMenuScreen::EventBoardMenuScreen() : MenuContent(false, SIZE.width, SIZE.height)
{
    setAlpha(0);
}

void EventBoardMenuScreen::onInitialize()
{
    MenuParts::makePanel(*this);
    MenuParts::fillTitle(*addChild(make<LayoutGroup>()), Localization::getText("eventsBoardMenuTitle"));
    addChild(MenuParts::createCloseButton())->onTriggered.add(*this, [this] { close(); });

    const auto newsButton = addChild(make<Button>());
    newsButton->setName("news");
    UITheme::setButtonCommonSkins(*newsButton, "button_news");
    newsButton->onTriggered.add(*this, [this] { newsTriggered.dispatch(); });
    newsButton->setPosition(12, 12);

    const auto rightDivider = addChild(LobbyAssets::manager().getImage("eventBoard-divider"));
    setLayoutData(*rightDivider, AnchorLayoutData{.top = MenuParts::TITLE_HEIGHT, .bottom = 20, .left = DIVIDER_X});

    _activeEventsList = addList("eventsBoardRunning", 0, DIVIDER_X);
    _activeEventsList->setItemRendererType<RunningEventsItemRenderer>();
    // Rows without data are passed over, since the signal carries a reference and needs an event
    // to refer to. The upcoming list gets no such handler, so this screen doesn't report taps
    // there.
    _activeEventsList->itemTriggered.add(*this, [this](const EventList::Renderer& row) {
        if (row.hasData())
            activeItemTriggered.dispatch(*row.data());
    });

    _upcomingEventsList = addList("eventsBoardUpcoming", DIVIDER_X, SIZE.width);
    _upcomingEventsList->setItemRendererType<UpcomingEventsItemRenderer>();
}

// Both edges are measured from the screen's left, while the layout takes the right one as a
// distance from the right side. The running list thus gets 18 on the left and 790 - 461 + 18 = 347
// on the right, which makes it 425 wide.
std::shared_ptr<EventBoardMenuScreen::EventList> EventBoardMenuScreen::addList(std::string_view headingId, double left,
                                                                               double right)
{
    constexpr double MARGIN = 18;
    const auto place = [&](DisplayObject& object, double top) {
        setLayoutData(object,
                      AnchorLayoutData{.top = top, .right = SIZE.width - right + MARGIN, .left = left + MARGIN});
    };

    const auto heading = addChild(make<LayoutGroup>(AnchorLayout{}));
    heading->setHeight(MenuParts::CAPTION_HEIGHT);
    MenuParts::addCaption(*heading, Localization::getText(headingId));
    place(*heading, MenuParts::TITLE_HEIGHT);

    auto list = addChild(make<EventList>());
    list->setLayout(VerticalLayout{.gap = 10, .horizontalAlign = HorizontalAlign::Center});
    list->setSelectable(false);
    place(*list, MenuParts::TITLE_HEIGHT + MenuParts::CAPTION_HEIGHT + 4);
    setLayoutData(*list, AnchorLayoutData{.bottom = MARGIN});
    return list;
}

void EventBoardMenuScreen::setData(TimedLocations running, TimedLocations upcoming)
{
    sortBy(running, &TimedLocationVO::endTime);
    sortBy(upcoming, &TimedLocationVO::startTime);
    _activeEventsList->setItems(std::move(running));
    _upcomingEventsList->setItems(std::move(upcoming));
}

void EventBoardMenuScreen::sortBy(TimedLocations& events, double (TimedLocationVO::*time)() const)
{
    // The second sort has to be stable, as it keeps the first one's order among equal times. With
    // a at 5, b at 3 and c at 5, the first pass gives c, b, a and the second b, c, a.
    std::ranges::stable_sort(events, std::greater{}, &TimedLocationVO::locationNameStr);
    std::ranges::stable_sort(events, std::less{}, time);
}

} // namespace tarrowind
