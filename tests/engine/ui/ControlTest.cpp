/*
 * Checks the life of a control: when it is initialised, themed, laid out and announced, and what
 * it does while idle, failing or disabled. Tests build a small tree on the stage, change it and
 * run frames, in which the waiting layout is done; validate() does it at once. Many of them write
 * events to the fixture's log and compare their order, and takeLog() empties that log, so each
 * comparison covers what happened since the one before.
 */
#include "engine/text/TextLayout.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/scrolling/List.h"

namespace tarrowind {
namespace {

using ControlTest = UiFixture;

/// Runs what a test gives it in its hooks.
struct HookedGroup : LayoutGroup {
    // The hooks start as empty lambdas because calling a std::function that holds nothing throws.
    // Tests capture the group by reference: a shared_ptr to it, copied into its own hook, would
    // keep it alive for good.
    std::function<void()> onInitialize = [] {};
    std::function<void()> beforeLayout = [] {};
    std::function<void()> afterLayout = [] {};

    void initialize() override { onInitialize(); }

    void draw() override
    {
        beforeLayout();
        LayoutGroup::draw();
        afterLayout();
    }
};

TEST_F(ControlTest, ArrivesInOrderAndIsInitialisedAndThemedOnlyOnce)
{
    Theme theme;
    theme.setInitializerForClass<HookedGroup>([this](HookedGroup&) { log.push_back("theme"); });
    const auto group = make<HookedGroup>();
    group->onInitialize = [this] { log.push_back("initialize"); };
    logAs(stage.objectArrived, "mediator");
    group->addEventListener(Event::ADDED_TO_STAGE, scope, [this] { log.push_back("added"); });
    logAs(group->creationComplete, "created");

    stage.addChild(group);
    // All four come within addChild, before any frame has run; only creationComplete waits for the
    // first pass.
    EXPECT_EQ(takeLog(), (Log{"initialize", "theme", "mediator", "added"}));
    frames();
    EXPECT_EQ(takeLog(), Log{"created"});

    group->removeFromParent();
    stage.addChild(group);
    frames();
    // Coming back to the stage is announced again, but the group is not initialised, themed or
    // created a second time.
    EXPECT_EQ(takeLog(), (Log{"mediator", "added"}));
}

TEST_F(ControlTest, TheThemeChoosesOneRowByExactClassAndStyleName)
{
    struct OwnButton : Button {};
    Theme theme;
    // On the stage before the theme has any rows, so its one chance of being themed passes without
    // effect.
    const auto early = stage.addChild(make<Button>());
    theme.setInitializerForClass<Button>([](Button& each) { each.setName("plain"); });
    theme.setInitializerForClass<Button>([](Button& each) { each.setName("replaced"); }, "blue");
    // The same class and style name as the row above, which this one replaces.
    theme.setInitializerForClass<Button>([](Button& each) { each.setName("blue"); }, "blue");
    theme.setInitializerForClass<ListBase>([](ListBase& each) { each.setName("list"); });

    const auto lookOf = [this](const std::shared_ptr<Control>& control, const char* style) {
        // Taken off first, so that a control already on the stage arrives anew with its style
        // name.
        control->removeFromParent();
        control->addStyleName(style);
        return stage.addChild(control)->name();
    };
    EXPECT_EQ(lookOf(make<Button>(), "blue"), "blue");
    // A style name without a row falls back to the class's row without one. List<int> does so too,
    // through the row of ListBase, but a class derived from Button gets nothing from Button's
    // rows.
    EXPECT_EQ(lookOf(make<Button>(), "unknown"), "plain");
    EXPECT_EQ(lookOf(make<List<int>>(), "blue"), "list");
    EXPECT_EQ(lookOf(make<OwnButton>(), "blue"), "");
    EXPECT_EQ(lookOf(early, "blue"), "");
}

TEST_F(ControlTest, ChangesWaitForThePassAndClimbTheWholeTreeInIt)
{
    const auto outer = stage.addChild(make<LayoutGroup>(HorizontalLayout{.padding = 1}));
    const auto inner = outer->addChild(make<LayoutGroup>(VerticalLayout{.padding = 2}));
    const auto leaf = inner->addChild(box(10, 10));
    frames();

    leaf->setWidth(50);
    // Still 10 + 2 * 2 + 2 * 1 = 16 until the frame; then 50 + 4 + 2 = 56, through both parents in
    // one go.
    EXPECT_EQ(outer->width(), 16);
    frames();
    EXPECT_EQ(outer->width(), 56);
}

TEST_F(ControlTest, CreationCompleteSeesFinalStagePositions)
{
    const auto screen = stage.addChild(box(800, 600, AnchorLayout{}));
    const auto panel = screen->addChild(make<LayoutGroup>(VerticalLayout{.padding = 5}));
    setLayoutData(*panel, centerInParent());
    const auto leaf = panel->addChild(box(100, 50));
    std::vector<std::array<double, 4>> seen;
    leaf->creationComplete.add(scope, [&] { seen.push_back(onStage(*leaf)); });

    // An early validate() must not set off creationComplete, which would then report a place from
    // before the panel was centred.
    leaf->validate();
    frames(2);
    // The panel is 110 by 60 with its padding, so it is centred at (345, 270) and the leaf lies 5
    // further in. A single entry means a single call.
    EXPECT_THAT(seen, testing::ElementsAre(at(350, 275, 100, 50)));
}

TEST_F(ControlTest, LaidOutFollowsEachPassThatDrewItAndWhatItChangesIsDrawnInThatPass)
{
    const auto screen = stage.addChild(box(800, 600, AnchorLayout{}));
    const auto panel = screen->addChild(make<LayoutGroup>(VerticalLayout{.padding = 5}));
    setLayoutData(*panel, centerInParent());
    const auto leaf = panel->addChild(box(100, 50));
    logAs(panel->creationComplete, "created");
    std::vector<std::array<double, 4>> seen;
    bool widens = false;
    panel->laidOut.add(scope, [&] {
        log.push_back("laid out");
        seen.push_back(onStage(*panel));
        // Clears the flag as it reads it, so that only one report widens the leaf.
        if (std::exchange(widens, false))
            leaf->setWidth(300);
    });

    frames();
    EXPECT_EQ(takeLog(), (Log{"created", "laid out"}));
    frames(3);
    EXPECT_EQ(takeLog(), Log{});

    widens = true;
    leaf->setHeight(60);
    frames();
    EXPECT_EQ(takeLog(), (Log{"laid out", "laid out"}));
    // The second entry is the panel after the new height, 70 high and so at y = (600 - 70) / 2 =
    // 265. The third follows the handler's change in the same frame: 310 wide, at x = (800 - 310)
    // / 2 = 245.
    EXPECT_THAT(seen, testing::ElementsAre(at(345, 270, 110, 60), at(345, 265, 110, 70), at(245, 265, 310, 70)));
}

TEST_F(ControlTest, ValidatesOffTheStageAndFromInsideItsOwnHooks)
{
    const auto group = make<HookedGroup>();
    group->onInitialize = [&] {
        group->addChild(box(30, 20));
        group->validate();
        // Added after the inner validate(), yet it must count: 30 is the first box's width and 40
        // this one's height.
        group->addChild(box(10, 40));
    };
    // Called from within draw(): a validate() that drew again here would call this hook without
    // end.
    group->beforeLayout = [&] { group->validate(); };

    group->validate();
    EXPECT_EQ(onStage(*group), at(0, 0, 30, 40));
}

TEST_F(ControlTest, AnIdleScreenDoesNoLayoutAndDrawsNoTextAnew)
{
    const auto screen = stage.addChild(make<HookedGroup>());
    const auto label = screen->addChild(make<Label>(TextRendererFactory{}, "A text that has to wrap"));
    const auto ok = screen->addChild(button(60, 20));
    const auto repeatEverything = [&] {
        screen->setLayout(AnchorLayout{});
        label->setWordWrap(true);
        // NaN is unequal even to itself, so a plain comparison would take this for a change every
        // time.
        label->setHeight(NaN);
        ok->setLabel("OK");
        setLayoutData(*label, AnchorLayoutData{.right = 0, .left = 0});
        setLayoutData(*ok, AnchorLayoutData{.topAnchorDisplayObject = label});
    };
    screen->beforeLayout = repeatEverything;
    screen->afterLayout = [&] { ok->setWidth(label->width()); };
    frames();
    EXPECT_EQ(ok->width(), label->width());
    display.screenshot();
    // Counted after a first screenshot, so that the text has already been drawn once.
    const auto pictures = TextLayout::rasterizationCount();

    repeatEverything();
    // Setting equal values again must not ask for a layout, although the hooks do so inside each
    // pass as well.
    EXPECT_EQ(drawsInOneSecond(), 0u);
    display.screenshot();
    EXPECT_EQ(TextLayout::rasterizationCount(), pictures);
}

TEST_F(ControlTest, OneControlThatThrowsOrNeverSettlesDoesNotStopTheOthers)
{
    int errors = 0;
    platform.loop().uncaughtError.add(scope, [&] { ++errors; });
    const auto faulty = stage.addChild(make<HookedGroup>());
    faulty->beforeLayout = [] { throw std::runtime_error("broken"); };
    const auto restless = stage.addChild(make<HookedGroup>());
    restless->afterLayout = [&] { restless->invalidate(); };
    const auto sound = stage.addChild(button(30, 20));

    frames(2);
    // Two frames but one error: the broken control is not tried again in the second, and the
    // restless one is not reported as an error.
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(sound->width(), 30);
    EXPECT_TRUE(sound->isCreated());
}

TEST_F(ControlTest, AGroupTakesTouchesOnlyOnItsSkinOrChildrenAndNoneWhileDisabled)
{
    const auto group = stage.addChild(box(100, 100));
    const auto child = group->addChild(button(150, 20));
    frames();
    EXPECT_EQ(stage.hitTest({50, 50}), &stage);
    // The button is 150 wide in a group of 100 and can be touched where it sticks out, until the
    // content is clipped.
    EXPECT_EQ(stage.hitTest({140, 10}), child.get());

    // A skin of 1 by 1 is stretched over the group, which makes its empty parts touchable.
    group->setBackgroundSkin(make<Quad>(1, 1, 0xFF0000));
    group->setClipContent(true);
    frames();
    EXPECT_EQ(stage.hitTest({50, 50}), group.get());
    EXPECT_EQ(stage.hitTest({140, 10}), &stage);
    const Bitmap picture = display.screenshot();
    // Turns stage units into bitmap pixels; multiplying before dividing keeps the integer
    // arithmetic from losing the fraction.
    EXPECT_EQ(picture.pixel(picture.width * 50 / 800, picture.height * 50 / 600), 0xFFFF0000);

    group->setEnabled(false);
    // The point is on the button, so disabling the group shuts out its children too.
    EXPECT_EQ(stage.hitTest({50, 10}), &stage);
}

} // namespace
} // namespace tarrowind
