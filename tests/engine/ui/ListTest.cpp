/*
 * Drives a list of numbers with simulated touches, wheel turns and direct calls, then checks which
 * renderers exist, where they lie, what is selected and how far it has scrolled. The fixture puts
 * a 200 by 200 list with 100 items on the stage. Its rows are 50 high, so four fill the view and
 * the content is 5000 high. Changes of the selection go into the fixture's log as the selected
 * index, so an unwanted tap shows up there even in tests about scrolling. Layout and renderers
 * catch up when a frame runs, while selection and its signal respond during the call itself.
 */
#include "engine/ui/UiFixture.h"
#include "engine/ui/scrolling/List.h"
#include "engine/ui/scrolling/ScrollBar.h"
#include "engine/ui/scrolling/ScrollContainer.h"

#include <numeric>

namespace tarrowind {
namespace {

/// Rebuilds its picture for each item, as the game's tiles do. Items from 100,000 on are twice as high.
struct NumberRow : ItemRenderer<int> {
    int commits = 0;

    void commitData() override
    {
        // Counts how often a row was filled, which tells a test whether a change to one item
        // disturbed the others.
        ++commits;
        // The quad that a finger may be resting on goes away here whenever the row is given
        // another item.
        removeChildren(true);
        addChild(make<Quad>(50, data() < 100'000 ? 50 : 100));
    }
};

class ListTest : public UiFixture {
protected:
    ListTest()
    {
        // The list member already exists at this point, as its initializer runs before the
        // constructor body.
        list->setSize(200, 200);
        list->setItemRendererType<NumberRow>();
        list->setItems(numbers(100));
        list->changed.add(scope, [this] { log.push_back(std::to_string(list->selectedIndex())); });
    }

    static std::vector<int> numbers(int count)
    {
        std::vector<int> all(count);
        std::iota(all.begin(), all.end(), 0);
        return all;
    }

    // The items that have a renderer now, in the order in which the list returns its renderers.
    std::vector<int> shown() const
    {
        std::vector<int> items;
        for (const auto& renderer : list->renderers())
            items.push_back(renderer->data());
        return items;
    }

    std::shared_ptr<List<int>> list = stage.addChild(make<List<int>>());
};

TEST_F(ListTest, TenThousandItemsUseOnlyTheRenderersInViewWhichNeverLeaveTheStage)
{
    const auto screen = stage.addChild(box(200, 200, AnchorLayout{}));
    // Adding the list here takes it off the stage and into the screen. Its size of 200 by 200 is
    // cleared, so that the anchors alone decide it.
    screen->addChild(list)->setSize(NaN, NaN);
    setLayoutData(*list, fillParent());
    list->setItems(numbers(10'000));
    int announced = 0;
    // Goes up and down with the signals, so in the end it must equal the number of renderers that
    // are alive.
    list->rendererAdded.add(scope, [&] { ++announced; });
    list->rendererRemoved.add(scope, [&] { --announced; });
    // A row that scrolls out has to be given a new item in place. Taking it off the stage and
    // adding it again would fail here.
    stage.objectDeparted.add(scope, [](DisplayObject& gone) { EXPECT_FALSE(dynamic_cast<NumberRow*>(&gone)); });
    frames();
    EXPECT_EQ(shown(), (std::vector{0, 1, 2, 3}));

    // Item 5000 starts at 250,000, so 10 of its 50 units are hidden and a fifth row, 5004, shows
    // at the bottom. Item 5001 lies at 250,050 - 250,010 = 40.
    list->setVerticalScrollPosition(250'010);
    frames();
    EXPECT_EQ(shown(), (std::vector{5000, 5001, 5002, 5003, 5004}));
    EXPECT_EQ(onStage(*list->rendererAt(5001)), at(0, 40, 200, 50));
    EXPECT_EQ(list->viewPort().numChildren(), 5);
    EXPECT_EQ(announced, 5);
    EXPECT_EQ(drawsInOneSecond(), 0u);
}

TEST_F(ListTest, ItemsMayDifferInSizeAndChangeOneByOne)
{
    // The middle item is 100 high, so the third starts at 50 + 100 = 150.
    list->setItems({0, 100'001, 2});
    frames();
    EXPECT_EQ(onStage(*list->rendererAt(2)), at(0, 150, 200, 50));
    list->setSelectedIndex(2);

    list->setItemAt(1, 1);
    list->addItem(3);
    frames();
    EXPECT_EQ(onStage(*list->rendererAt(3)), at(0, 150, 200, 50));
    // Item 0 was neither replaced nor moved, so its row must not have been filled a second time.
    EXPECT_EQ(list->rendererAt<NumberRow>(0)->commits, 1);

    list->removeItemAt(0);
    frames();
    // The selection stays with item 2, whose index went from 2 to 1.
    EXPECT_EQ(shown(), (std::vector{1, 2, 3}));
    EXPECT_EQ(*list->selectedItem(), 2);
    EXPECT_TRUE(list->rendererAt(1)->isSelected());
}

TEST_F(ListTest, AListWithoutASizeTakesItsItems)
{
    list->setSize(NaN, NaN);
    list->setItems({0, 100'001});
    frames();
    EXPECT_EQ(onStage(*list), at(0, 0, 50, 150));
    list->setItems({});
    frames();
    EXPECT_EQ(onStage(*list), at(0, 0, 0, 0));
}

TEST_F(ListTest, AScrollAskedForBeforeTheLayoutIsHeldAndThenClamped)
{
    list->setVerticalScrollPosition(800);
    // At a height of 5000 the whole content fits and there is nothing to scroll. The 800 must
    // outlast the validate() in that state and still apply once the height is 200 again.
    list->setHeight(5000);
    list->validate();
    list->setHeight(200);
    frames();
    EXPECT_EQ(list->verticalScrollPosition(), 800);

    list->setItems(numbers(10));
    list->setVerticalScrollPosition(800);
    frames();
    // Ten rows are 500 high, less the 200 in view leaves 300.
    EXPECT_EQ(list->verticalScrollPosition(), 300);

    list->setItems(numbers(100));
    list->scrollToDisplayIndex(50);
    frames();
    // The row comes to the middle of the view, at (200 - 50) / 2 = 75.
    EXPECT_EQ(onStage(*list->rendererAt(50)), at(0, 75, 200, 50));
}

TEST_F(ListTest, SelectionFiresAtOnceAndOnlyOnARealChange)
{
    frames();
    // At y = 75 lies row 1. The second tap and the call with the same index change nothing and so
    // add nothing to the log.
    tap({100, 75});
    tap({100, 75});
    list->setSelectedIndex(1);
    EXPECT_EQ(takeLog(), Log{"1"});

    // New items clear the selection, which is logged once as -1. The second set finds nothing
    // selected, and index 5 is outside the five items, so both stay silent.
    list->setItems(numbers(5));
    list->setItems(numbers(5));
    list->setSelectedIndex(5);
    EXPECT_EQ(takeLog(), Log{"-1"});

    // This handler runs after the one that logs. The tap on row 3 logs 3, then the change to 2
    // fires the signal again from inside it. The chain ends there, since setting 2 a second time
    // is no change.
    list->changed.add(scope, [this] { list->setSelectedIndex(std::min(list->selectedIndex(), 2)); });
    frames();
    tap({100, 175});
    EXPECT_EQ(takeLog(), (Log{"3", "2"}));
    EXPECT_TRUE(list->rendererAt(2)->isSelected());
    EXPECT_FALSE(list->rendererAt(3)->isSelected());
}

TEST_F(ListTest, TapsToggleAMultipleSelectionAndAnUnselectableListRefusesThem)
{
    list->setAllowMultipleSelection(true);
    frames();
    // The taps hit rows 2, 0, 1 and 0 again. The last one takes 0 back out, and the rest keep the
    // order in which they were tapped.
    for (const double y : {125, 25, 75, 25})
        tap({100, y});
    EXPECT_EQ(list->selectedItems(), (std::vector{2, 1}));

    list->setSelectable(false);
    tap({100, 25});
    EXPECT_EQ(list->selectedItem(), nullptr);
    EXPECT_FALSE(list->rendererAt(0)->isSelected());
}

TEST_F(ListTest, AGivenSelectionKeepsItsOrderAndDropsRepeatsAndStrays)
{
    // Without multiple selection only the first valid index counts: -1 and 100 lie outside the 100
    // items, so 7 remains.
    list->setSelectedIndices({-1, 7, 100, 3, 7});
    EXPECT_EQ(list->selectedIndices(), (std::vector{7}));
    list->setAllowMultipleSelection(true);
    list->setSelectedIndices({-1, 7, 100, 3, 7, 3, 99});
    EXPECT_EQ(list->selectedIndices(), (std::vector{7, 3, 99}));
}

TEST_F(ListTest, ASwipeThrowsAndIsNeverATapNorIsTheTouchThatStopsIt)
{
    logAs(list->scrollCompleted, "rest");
    frames();
    swipe({100, 175}, {100, 75});
    frames(10);
    // The finger itself moved the list by 100. Going beyond 150 takes the throw that follows.
    EXPECT_GT(list->verticalScrollPosition(), 150);

    // This touch only stops the motion. The log must hold the single entry for coming to rest and
    // no index of a row.
    tap({100, 75});
    const double stoppedAt = list->verticalScrollPosition();
    seconds(1);
    EXPECT_EQ(list->verticalScrollPosition(), stoppedAt);
    EXPECT_EQ(takeLog(), Log{"rest"});
    EXPECT_EQ(drawsInOneSecond(), 0u);

    // The finger moves 3 across and 4 down, a distance of 5, which must still count as a tap.
    swipe({100, 100}, {103, 104});
    EXPECT_GE(list->selectedIndex(), 0) << "a wobble is a tap";
}

TEST_F(ListTest, ADragOutlivesThePictureThatItBeganOn)
{
    // From y = 410 the finger goes up by 400, far out of the list. The row it began on is scrolled
    // away and refilled on the way, yet the list must follow the whole distance, including the
    // first steps before it knew that this was a drag.
    list->setY(400);
    frames();
    drag({25, 410}, {25, 10});
    EXPECT_DOUBLE_EQ(list->verticalScrollPosition(), 400);
    frames();
    EXPECT_FALSE(list->isScrolling());
}

TEST_F(ListTest, EdgesAreElasticUnlessSwitchedOffAndAPolicyStopsOnlyThePlayer)
{
    frames();
    pull({100, 20}, {100, 120});
    // The finger pulls 100 past the top and the list gives way by less than that.
    EXPECT_THAT(list->verticalScrollPosition(), testing::AllOf(testing::Lt(0), testing::Gt(-100)));
    touch(TouchPhase::Ended, {100, 120});
    seconds(1);
    EXPECT_EQ(list->verticalScrollPosition(), 0);

    list->setHasElasticEdges(false);
    pull({100, 20}, {100, 120});
    EXPECT_EQ(list->verticalScrollPosition(), 0);
    // Lifts the finger that pull() left down, so that the next gesture starts afresh.
    touch(TouchPhase::Ended, {100, 120});

    list->setVerticalScrollPolicy(ScrollPolicy::Off);
    swipe({100, 120}, {100, 20});
    EXPECT_EQ(list->verticalScrollPosition(), 0);
    // With the policy off the swipe did nothing, but a scroll asked for by code still runs. It
    // takes two seconds, so it is under way after one and done after 2.1.
    list->scrollToPosition(NaN, 600, 2);
    seconds(1);
    EXPECT_THAT(list->verticalScrollPosition(), testing::AllOf(testing::Gt(0), testing::Lt(600)));
    seconds(1.1);
    EXPECT_EQ(list->verticalScrollPosition(), 600);
}

TEST_F(ListTest, PagedTilesShowOnePageAndComeToRestOnPages)
{
    // A page holds 3 by 2 tiles, so 14 items need pages of 6, 6 and 2.
    list->setLayout(TiledRowsLayout{.requestedColumnCount = 3, .requestedRowCount = 2, .paging = Paging::Horizontal});
    list->setSnapToPages(true);
    list->setItems(numbers(14));
    frames();
    EXPECT_EQ(list->horizontalPageCount(), 3);
    EXPECT_EQ(shown(), numbers(6));

    const auto restingPosition = [this] {
        seconds(1);
        return list->horizontalScrollPosition();
    };
    // Both gestures cover 40 of a page of 200. After a drag the nearest page wins, which is the
    // first. A swipe has speed left and goes on to the second.
    drag({150, 50}, {110, 50});
    EXPECT_EQ(restingPosition(), 0);
    swipe({150, 50}, {110, 50});
    EXPECT_EQ(restingPosition(), 200);

    list->scrollToPageIndex(2, -1);
    // The index names the target page at once, before a frame has moved anything.
    EXPECT_EQ(list->horizontalPageIndex(), 2);
    frames();
    EXPECT_EQ(shown(), (std::vector{12, 13}));
}

TEST_F(ListTest, TheWheelAndTheBarScroll)
{
    const auto bar = make<ScrollBar>();
    bar->thumb().setDefaultSkin(make<Quad>(10, 20));
    list->setVerticalScrollBarFactory([&] { return bar; });
    list->setScrollBarDisplayMode(ScrollBarDisplayMode::Fixed);
    frames();

    display.touches().turnWheel({100, 100}, -2);
    // Two notches scroll by 120, and do so without waiting for a frame.
    EXPECT_EQ(list->verticalScrollPosition(), 120);
    // The finger goes far beyond the end of the bar, so the position stops at 5000 - 200 = 4800
    // and the thumb, 20 high, at 180.
    drag({195, 10}, {195, 500});
    EXPECT_EQ(list->verticalScrollPosition(), 4800);
    EXPECT_EQ(onStage(bar->thumb()), at(190, 180, 10, 20));
    EXPECT_EQ(log, Log{});

    // Two rows are 100 high and fit. The Fixed mode keeps the bar in place and hides only its
    // thumb.
    list->setItems(numbers(2));
    frames();
    EXPECT_FALSE(bar->thumb().visible());
    EXPECT_TRUE(bar->visible());

    // This mode shows the bar only while there is more than the window holds, and then always.
    list->setScrollBarDisplayMode(ScrollBarDisplayMode::FixedWhenScrollable);
    frames();
    EXPECT_FALSE(bar->visible());
    list->setItems(numbers(100));
    frames();
    EXPECT_TRUE(bar->visible());
    EXPECT_TRUE(bar->touchable());
    EXPECT_EQ(bar->alpha(), 1);
}

TEST_F(ListTest, OfTwoNestedScrollersTheOneThatMovesFirstKeepsTheFinger)
{
    const auto page = stage.addChild(make<ScrollContainer>(VerticalLayout{}));
    page->setSize(200, 300);
    // The list moves from the stage into the page and now scrolls sideways, the page up and down.
    page->addChild(list)->setLayout(HorizontalLayout{});
    const auto filler = page->addChild(box(10, 10));
    frames();
    // The page must notice that its content grew: 200 + 500 - 300 leaves 400 to scroll.
    filler->setHeight(500);
    frames();
    EXPECT_EQ(page->maxVerticalScrollPosition(), 400);

    // The finger goes 100 to the left and only 25 up, so the list takes it and the page ignores
    // the 25. The second drag is the reverse.
    drag({150, 40}, {50, 15});
    EXPECT_DOUBLE_EQ(list->horizontalScrollPosition(), 100);
    EXPECT_EQ(page->verticalScrollPosition(), 0);
    drag({150, 140}, {125, 40});
    EXPECT_DOUBLE_EQ(list->horizontalScrollPosition(), 100);
    EXPECT_DOUBLE_EQ(page->verticalScrollPosition(), 100);
}

TEST_F(ListTest, AnyHandlerMayDisposeEmptyOrRefitTheList)
{
    using Subject = List<int>;
    // Each of these pulls something out from under the list while it is still busy sending the
    // signal.
    const std::function<void(Subject&)> mischiefs[] = {
        [](Subject& each) { each.removeFromParent(true); },
        [](Subject& each) { each.setItems({}); },
        [](Subject& each) { each.setItemRendererType<NumberRow>(); },
    };
    // Maps the numbers 0 to 5 to the six signals. The handler is added for one call only, so that
    // handlers which cause the same signal again don't recurse.
    const auto listen = [this](Subject& each, int signal, const Callback<>& handler) {
        Signal<>* plain[] = {&each.changed, &each.scrolled, &each.scrollStarted, &each.scrollCompleted};
        if (signal < 4)
            plain[signal]->addOnce(scope, [handler] { handler(); });
        else
            (signal == 4 ? each.rendererAdded : each.rendererRemoved).addOnce(scope, [handler] { handler(); });
    };

    for (const auto& mischief : mischiefs) {
        for (int signal = 0; signal < 6; ++signal) {
            // Clears what the previous round left. In the first round this takes the fixture's own
            // list off as well.
            stage.removeChildren(true);
            Subject& subject = *stage.addChild(make<Subject>());
            subject.setSize(200, 200);
            subject.setItemRendererType<NumberRow>();
            subject.setItems(numbers(100));
            // The first renderers are created here, before listening starts, so that the renderer
            // signals are caught in the middle of a gesture.
            frames();
            int calls = 0;
            listen(subject, signal, {scope, [&] {
                                         ++calls;
                                         mischief(subject);
                                     }});
            tap({100, 100});
            swipe({100, 190}, {100, 10});
            seconds(2);
            // The subject may no longer exist by now, so only the counter is read. A count of 1
            // also proves that the gestures did reach the signal.
            EXPECT_EQ(calls, 1) << signal;
            EXPECT_EQ(drawsInOneSecond(), 0u) << signal;
        }
    }
}

} // namespace
} // namespace tarrowind
