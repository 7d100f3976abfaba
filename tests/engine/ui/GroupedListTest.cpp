#include "engine/ui/UiFixture.h"
#include "engine/ui/scrolling/GroupedList.h"

#include <numeric>

namespace tarrowind {
namespace {

/// A band of a ranking: its name, shown by a header 10 high and a footer 4 high.
using Band = std::string;
using Ranking = GroupedList<int, Band>;

template <int HEIGHT>
struct Row : GroupedItemRenderer<int> {
    void commitData() override
    {
        removeChildren(true);
        addChild(make<Quad>(50, HEIGHT));
    }
};

struct MiddleRow : Row<50> {};
struct FirstRow : Row<60> {};
struct LastRow : Row<70> {};

template <int HEIGHT>
struct BandEdge : GroupedItemRenderer<Band> {
    void commitData() override
    {
        removeChildren(true);
        addChild(make<Quad>(50, HEIGHT));
    }
};

using Header = BandEdge<10>;
using Footer = BandEdge<4>;

class GroupedListTest : public UiFixture {
protected:
    GroupedListTest()
    {
        list->setSize(200, 200);
        list->setHeaderRendererType<Header>();
        list->setFooterRendererType<Footer>();
        list->setItemRendererType<MiddleRow>();
        list->setFirstItemRendererType<FirstRow>();
        list->setLastItemRendererType<LastRow>();
    }

    /// Groups of these sizes, their items numbered on from group to group.
    static std::vector<Ranking::Group> bands(const std::vector<int>& sizes)
    {
        std::vector<Ranking::Group> groups;
        int next = 0;
        for (const int size : sizes) {
            Ranking::Group& group = groups.emplace_back(Ranking::Group{"band" + std::to_string(groups.size()), {}});
            for (int item = 0; item < size; ++item)
                group.items.push_back(next++);
        }
        return groups;
    }

    /// Each renderer in view as its class's initial and its place: "H0", "F0" for a group's header and footer, and
    /// for items the class and the item, such as "F0" for a first row showing item 0.
    std::vector<std::string> shown() const
    {
        std::vector<std::string> names;
        for (const auto& renderer : list->renderers<ItemRendererBase>()) {
            const auto& place = dynamic_cast<const GroupedPlace&>(*renderer);
            const std::string group = std::to_string(place.groupIndex());
            if (dynamic_cast<Header*>(renderer.get()))
                names.push_back("header" + group);
            else if (dynamic_cast<Footer*>(renderer.get()))
                names.push_back("footer" + group);
            else {
                const char* kind = dynamic_cast<FirstRow*>(renderer.get())  ? "first"
                                   : dynamic_cast<LastRow*>(renderer.get()) ? "last"
                                                                            : "row";
                names.push_back(kind + std::to_string(dynamic_cast<ItemRenderer<int>&>(*renderer).data()));
            }
        }
        return names;
    }

    std::shared_ptr<Ranking> list = stage.addChild(make<Ranking>());
};

TEST_F(GroupedListTest, EachGroupHasItsHeaderItsFirstMiddleAndLastRowsAndItsFooter)
{
    list->setSize(200, 600);
    list->setGroups(bands({3, 1, 0, 2}));
    frames();
    EXPECT_EQ(shown(),
              (std::vector<std::string>{"header0", "first0", "row1", "last2", "footer0", "header1", "row3", "footer1",
                                        "header2", "footer2", "header3", "first4", "last5", "footer3"}));
    // 10 + 60 + 50 + 70 + 4 for the first band, 10 + 50 + 4 for the one-row band and 14 for the empty one.
    EXPECT_EQ(onStage(*list->rendererAt<ItemRendererBase>({3, -1})), at(0, 272, 200, 10));
    EXPECT_EQ(onStage(*list->rendererAt<ItemRendererBase>({3, 1})), at(0, 342, 200, 70));

    const auto middle = list->rendererAt<MiddleRow>({0, 1});
    EXPECT_EQ(middle->groupIndex(), 0);
    EXPECT_EQ(middle->itemIndex(), 1);
    EXPECT_EQ(middle->groupItemCount(), 3);
    EXPECT_EQ(list->rendererAt<Header>({2, -1})->data(), "band2");
    EXPECT_EQ(list->rendererAt<Header>({2, -1})->groupItemCount(), 0);
    EXPECT_EQ(list->locationOf(8), (GroupedLocation{2, -1}));
    EXPECT_EQ(list->indexOf({3, 1}), 12);
    EXPECT_EQ(list->indexOf({4, 0}), -1);

    // Without footers or a renderer for first and last rows, the middle rows' renderer serves.
    const auto plain = stage.addChild(make<Ranking>());
    plain->setSize(200, 600);
    plain->setItemRendererType<MiddleRow>();
    plain->setGroups(bands({2}));
    frames();
    EXPECT_EQ(plain->renderers<MiddleRow>().size(), 2u);
    EXPECT_EQ(plain->itemCount(), 2);
}

TEST_F(GroupedListTest, TenThousandRowsUseOnlyTheRenderersInViewWhichNeverLeaveTheStage)
{
    list->setItemRendererType<Row<50>>();
    list->setFirstItemRendererType<Row<50>>();
    list->setLastItemRendererType<Row<50>>();
    list->setGroups(bands(std::vector<int>(100, 100)));
    int announced = 0;
    list->rendererAdded.add(scope, [&] { ++announced; });
    list->rendererRemoved.add(scope, [&] { --announced; });
    stage.objectDeparted.add(scope, [](DisplayObject& gone) { EXPECT_FALSE(dynamic_cast<ItemRendererBase*>(&gone)); });
    frames();

    // Each band is 10 + 100 * 50 + 4 high, and every kind of renderer is measured by the time the first band has
    // gone by: the window opens 30 into the 51st band's rows.
    list->setVerticalScrollPosition(4900);
    frames();
    list->setVerticalScrollPosition(50 * 5014 + 10 + 30);
    frames();
    EXPECT_EQ(shown(), (std::vector<std::string>{"row5000", "row5001", "row5002", "row5003", "row5004"}));
    EXPECT_EQ(onStage(*list->rendererAt<ItemRendererBase>({50, 1})), at(0, 20, 200, 50));
    EXPECT_EQ(list->maxVerticalScrollPosition(), 100 * 5014 - 200);
    EXPECT_EQ(announced, 5);
    // Besides them, a spare or two of each kind that has been in view.
    EXPECT_LE(list->viewPort().numChildren(), 12);
    EXPECT_EQ(drawsInOneSecond(), 0u);
}

TEST_F(GroupedListTest, AStickyHeaderStaysOnTopUntilItsWholeGroupHasGoneBy)
{
    list->setStickyHeader(true);
    list->setGroups(bands({5, 5}));
    frames();
    const auto header = [this](int group) { return list->rendererAt<Header>({group, -1}); };

    // The first band runs from 0 to 10 + 60 + 3 * 50 + 70 + 4 = 294.
    list->setVerticalScrollPosition(100);
    frames();
    ASSERT_TRUE(header(0));
    EXPECT_EQ(onStage(*header(0)), at(0, 0, 200, 10));
    EXPECT_EQ(list->viewPort().getChildIndex(*header(0)), list->viewPort().numChildren() - 1) << "drawn over the rows";

    // Its footer alone is in view: the band's end pushes the header up.
    list->setVerticalScrollPosition(290);
    frames();
    EXPECT_EQ(onStage(*header(0)), at(0, -6, 200, 10));
    EXPECT_EQ(onStage(*header(1)), at(0, 4, 200, 10));

    list->setVerticalScrollPosition(400);
    frames();
    EXPECT_FALSE(header(0));
    EXPECT_EQ(onStage(*header(1)), at(0, 0, 200, 10));

    // Back at the start, every header is in its own place again.
    list->setVerticalScrollPosition(0);
    frames();
    EXPECT_EQ(onStage(*header(0)), at(0, 0, 200, 10));
    EXPECT_EQ(onStage(*list->rendererAt<ItemRendererBase>({0, 0})), at(0, 10, 200, 60));
}

TEST_F(GroupedListTest, ItemsComeAndGoWithTheirEventsAndTheirNeighboursChangeKind)
{
    list->setHeight(100);
    list->setGroups(bands({1, 2}));
    list->itemAdded.add(scope, [this](GroupedLocation at) {
        log.push_back("added " + std::to_string(at.group) + "/" + std::to_string(at.item));
    });
    list->itemRemoved.add(scope, [this](GroupedLocation at) {
        log.push_back("removed " + std::to_string(at.group) + "/" + std::to_string(at.item));
    });
    frames();
    list->setSelectedLocation({1, 1});
    list->setVerticalScrollPosition(20);
    frames();

    list->addItem(0, 7);
    list->addItemAt({5, 0}, 9);
    frames();
    EXPECT_EQ(shown(), (std::vector<std::string>{"first0", "last7"}));
    EXPECT_EQ(list->verticalScrollPosition(), 20);
    EXPECT_EQ(*list->selectedItem(), 2);
    EXPECT_EQ(list->rendererAt<ItemRendererBase>({0, 0})->index(), 1);

    list->removeItemAt({0, 0});
    list->removeItemAt({0, 0});
    list->removeItemAt({0, 0});
    list->setVerticalScrollPosition(0);
    frames();
    EXPECT_EQ(shown(), (std::vector<std::string>{"header0", "footer0", "header1", "first1", "last2"}));
    EXPECT_EQ(list->selectedLocation(), (GroupedLocation{1, 1}));
    EXPECT_TRUE(list->rendererAt<ItemRendererBase>({1, 1})->isSelected());
    EXPECT_EQ(takeLog(), (Log{"added 0/1", "removed 0/0", "removed 0/0"}));
}

TEST_F(GroupedListTest, ATapSelectsARowButNeverAHeaderAndAScrollIsAnnounced)
{
    list->setGroups(bands({5, 5}));
    logAs(list->changed, "changed");
    logAs(list->scrollStarted, "started");
    logAs(list->scrollCompleted, "completed");
    frames();

    tap({100, 5});
    EXPECT_EQ(list->selectedIndex(), -1);
    tap({100, 40});
    EXPECT_EQ(list->selectedLocation(), (GroupedLocation{0, 0}));

    swipe({100, 190}, {100, 10});
    seconds(2);
    EXPECT_GT(list->verticalScrollPosition(), 100);
    EXPECT_EQ(takeLog(), (Log{"changed", "started", "completed"}));
}

} // namespace
} // namespace tarrowind
