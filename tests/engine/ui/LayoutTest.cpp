/*
 * Checks layouts by building small trees of boxes, letting them lay out and comparing where the
 * children land on the stage with numbers worked out by hand. The layout comes from the group, the
 * wishes of a single child from its layout data, and both must be set before the pass that is
 * being tested. The first tests call validate() on a parent that stands alone. The last two put
 * theirs on the stage and run frames instead, so that a later change of one width has to find its
 * own way up to the parent.
 */
#include "engine/ui/UiFixture.h"
#include "engine/ui/controls/Label.h"

namespace tarrowind {
namespace {

using LayoutTest = UiFixture;

TEST_F(LayoutTest, AnchorsPlaceControlsAndPlainObjectsAlike)
{
    // The parent is 200 by 100 and the child 40 by 20. So right 10 gives x = 200 - 10 - 40 = 150,
    // bottom 5 gives y = 100 - 5 - 20 = 75, and centring with offsets 3 and -4 gives 80 + 3 and 40
    // - 4. Empty data leaves the child at its own place.
    const std::pair<AnchorLayoutData, std::array<double, 4>> cases[] = {
        {{}, at(7, 9, 40, 20)},
        {{.top = 5, .left = -10}, at(-10, 5, 40, 20)},
        {{.right = 10, .bottom = 5}, at(150, 75, 40, 20)},
        {centerInParent(3, -4), at(83, 36, 40, 20)},
        {fillParent(10), at(10, 10, 180, 80)},
        {{.percentWidth = 50, .percentHeight = 10, .top = 9, .right = 0}, at(100, 9, 100, 10)},
    };
    for (const auto& [data, expected] : cases) {
        // Both children cover (7, 9, 40, 20) before the layout runs. The quad gets there with a
        // centred pivot and a flipped x axis, as 27 - 20 = 7 and 19 - 10 = 9, the group by
        // doubling 20 by 10. A layout that wrote x and y without regard to pivot and scale would
        // miss the expected box.
        const auto mirrored = make<Quad>(40, 20);
        mirrored->alignPivot();
        mirrored->setScaleX(-1);
        mirrored->setPosition(27, 19);
        const auto doubled = box(20, 10);
        doubled->setScale(2);
        doubled->setPosition(7, 9);

        const auto parent = box(200, 100, AnchorLayout{});
        setLayoutData(*parent->addChild(mirrored), data);
        setLayoutData(*parent->addChild(doubled), data);
        parent->validate();
        EXPECT_EQ(onStage(*mirrored), expected);
        EXPECT_EQ(onStage(*doubled), expected);
    }
}

TEST_F(LayoutTest, SiblingAnchorsResolveInDependencyOrderAndSizeTheParent)
{
    // The children are added in the reverse of the order in which they depend on each other, so a
    // single pass in child order would use stale positions. From first at (2, 1) follows beside at
    // x = 2 + 50 + 5 = 57 and y = 21, then below at y = 31 + 4 = 35, centred on x = 72. The parent
    // has no size and ends at 57 + 30 = 87 and 35 + 10 = 45.
    const auto parent = make<LayoutGroup>(AnchorLayout{});
    const auto below = parent->addChild(box(10, 10));
    const auto beside = parent->addChild(box(30, 10));
    const auto first = parent->addChild(box(50, 20));
    setLayoutData(
        *below,
        AnchorLayoutData{.top = 4, .topAnchorDisplayObject = beside, .horizontalCenterAnchorDisplayObject = beside});
    setLayoutData(*beside,
                  AnchorLayoutData{.left = 5, .topAnchorDisplayObject = first, .leftAnchorDisplayObject = first});
    setLayoutData(*first, AnchorLayoutData{.top = 1, .left = 2});

    parent->validate();
    EXPECT_EQ(onStage(*beside), at(57, 21, 30, 10));
    EXPECT_EQ(onStage(*below), at(67, 35, 10, 10));
    EXPECT_EQ(onStage(*parent), at(0, 0, 87, 45));

    // This closes the circle: first hangs from below, below from beside and beside from first. No
    // position is expected, only that the pass ends and leaves nothing invalid.
    setLayoutData(*first, AnchorLayoutData{.topAnchorDisplayObject = below});
    parent->validate();
    EXPECT_FALSE(parent->isInvalid()) << "anchors in a circle must still come to an end";
}

TEST_F(LayoutTest, LayoutDataAddsUpUntilItIsReplaced)
{
    const auto parent = box(200, 100, AnchorLayout{});
    const auto child = parent->addChild(box(40, 20));
    // The second call keeps the left anchor of the first, so both sides are held and the width
    // becomes 200 - 10 - 10 = 180.
    setLayoutData(*child, AnchorLayoutData{.left = 10});
    setLayoutData(*child, AnchorLayoutData{.right = 10});
    parent->validate();
    EXPECT_EQ(child->width(), 180);

    // With the left anchor gone the child must return to its own width of 40, not keep the
    // stretched 180, hence x = 200 - 10 - 40 = 150.
    replaceLayoutData(*child, {.right = 10});
    parent->validate();
    EXPECT_EQ(onStage(*child), at(150, 0, 40, 20));
}

TEST_F(LayoutTest, RowsAndColumnsPlaceTheirChildren)
{
    // The boxes expected for the children at index 1 and 3, which are 20 and 40 wide and high, and
    // for the group itself.
    struct Case {
        Layout layout;
        Size size;
        std::array<double, 4> second, last, whole;
    };
    // NaN leaves a side open, so the group takes it from its content.
    const Size open{NaN, NaN};
    // In the first row the children start at 1, 9, 27 and 55, each 2 closer than their widths
    // alone would put them, and 55 + 40 + 1 gives 96. With two requested rows the height is 21,
    // twice the first child's 10 plus the gap. Tiles are as large as the largest child, 40 by 40:
    // three of them with gaps take 140 of 150, so the rows start at 5. With paging, a page of 100
    // by 50 holds two tiles and the fourth child lands on the second page, at 100 + 10 + 40 = 150.
    const Case cases[] = {
        {HorizontalLayout{.gap = -2, .padding = 1}, open, at(9, 1, 20, 20), at(55, 1, 40, 40), at(0, 0, 96, 42)},
        {HorizontalLayout{.gap = 1, .firstGap = 5, .lastGap = 9, .verticalAlign = VerticalAlign::Bottom}, open,
         at(15, 20, 20, 20), at(75, 0, 40, 40), at(0, 0, 115, 40)},
        {HorizontalLayout{.horizontalAlign = HorizontalAlign::Center, .verticalAlign = VerticalAlign::Justify},
         {200, 50},
         at(60, 0, 20, 50),
         at(110, 0, 40, 50),
         at(0, 0, 200, 50)},
        {HorizontalLayout{.distributeWidths = true},
         {200, NaN},
         at(50, 0, 50, 20),
         at(150, 0, 50, 40),
         at(0, 0, 200, 40)},
        {VerticalLayout{.gap = 2, .paddingTop = 3, .horizontalAlign = HorizontalAlign::Center}, open,
         at(10, 15, 20, 20), at(0, 69, 40, 40), at(0, 0, 40, 109)},
        {VerticalLayout{.distributeHeights = true}, open, at(0, 40, 20, 40), at(0, 120, 40, 40), at(0, 0, 40, 160)},
        {VerticalLayout{.gap = 1, .requestedRowCount = 2}, open, at(0, 11, 20, 20), at(0, 63, 40, 40),
         at(0, 0, 40, 21)},
        {TiledRowsLayout{.gap = 10}, {150, NaN}, at(65, 10, 20, 20), at(5, 50, 40, 40), at(0, 0, 150, 90)},
        {TiledRowsLayout{.requestedColumnCount = 2}, open, at(50, 10, 20, 20), at(40, 40, 40, 40), at(0, 0, 80, 80)},
        {TiledRowsLayout{.paging = Paging::Horizontal},
         {100, 50},
         at(60, 10, 20, 20),
         at(150, 0, 40, 40),
         at(0, 0, 100, 50)},
    };
    for (const Case& each : cases) {
        // The pointer difference is the index of the case, which a failure then prints.
        SCOPED_TRACE(&each - cases);
        const auto group = box(each.size.width, each.size.height, each.layout);
        for (const double side : {10, 20, 30, 40})
            group->addChild(box(side, side));
        // At 500 by 500 this child would spoil the expected boxes if the layout still counted it.
        setIncludeInLayout(*group->addChild(box(500, 500)), false);

        group->validate();
        EXPECT_EQ(onStage(*group->getChildAt(1)), each.second);
        EXPECT_EQ(onStage(*group->getChildAt(3)), each.last);
        EXPECT_EQ(onStage(*group), each.whole);
    }
}

TEST_F(LayoutTest, PercentagesShareWhatTheOthersLeave)
{
    const auto row = box(220, 40, HorizontalLayout{.gap = 10});
    row->addChild(box(50, 10));
    const auto small = row->addChild(box(1, 1));
    const auto large = row->addChild(box(1, 1));
    // The gaps and the fixed child take 20 + 50 of 220. The remaining 150 is split in the ratio 50
    // to 100, because the percentages add up to more than 100. Only small has a percentHeight, so
    // it gets half of 40 while large keeps its height of 1.
    setLayoutData(*small, HorizontalLayoutData{.percentWidth = 50, .percentHeight = 50});
    setLayoutData(*large, HorizontalLayoutData{.percentWidth = 100});

    row->validate();
    EXPECT_EQ(onStage(*small), at(60, 0, 50, 20));
    EXPECT_EQ(onStage(*large), at(120, 0, 100, 1));
}

TEST_F(LayoutTest, AStretchedChildLetsItsParentShrinkAgain)
{
    const auto column = stage.addChild(make<LayoutGroup>(VerticalLayout{.horizontalAlign = HorizontalAlign::Justify}));
    const auto wide = column->addChild(box(100, 10));
    const auto narrow = column->addChild(box(30, 10));
    frames();
    EXPECT_EQ(narrow->width(), 100);

    // The narrow child was stretched to 100. The column must measure it by its own 30, or it could
    // never become narrower than it once was.
    wide->setWidth(20);
    frames();
    EXPECT_EQ(column->width(), 30);
}

TEST_F(LayoutTest, AWrappedLabelPushesDownWhatHangsBelowIt)
{
    const auto panel = stage.addChild(box(600, NaN, AnchorLayout{}));
    // The label's width comes from its two anchors and its height from the wrapped text, so the
    // height is known only after the width. The box below and the open height of the panel depend
    // on it in turn.
    const auto label = panel->addChild(make<Label>(textRendererFactory({.size = 20}), "one two three four five six"));
    const auto below = panel->addChild(box(10, 10));
    label->setWordWrap(true);
    setLayoutData(*label, AnchorLayoutData{.right = 0, .left = 0});
    setLayoutData(*below, AnchorLayoutData{.topAnchorDisplayObject = label});
    frames();
    const double line = below->y();

    panel->setWidth(80);
    frames();
    // At 600 wide the text fits on one line, so line is the height of one. At 80 it needs three or
    // more.
    EXPECT_GE(below->y(), 3 * line);
    EXPECT_EQ(panel->height(), below->y() + 10);
}

} // namespace
} // namespace tarrowind
