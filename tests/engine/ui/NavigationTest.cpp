/*
 * Tests what takes the place of, or lies above, the current scene: a navigator that swaps screens,
 * and a manager that stacks pop-ups with overlays. Much of it is about lifetime and order, such as
 * who disposes an object, when it leaves the stage and what a listener may do in the middle of
 * that. The pop-up tests place a button as large as the stage beneath the pop-up layer, so that a
 * tap which gets through everything else is logged as scene.
 */
#include "engine/ui/PopUpManager.h"
#include "engine/ui/ScreenNavigator.h"
#include "engine/ui/UiFixture.h"

namespace tarrowind {
namespace {

using ScreenNavigatorTest = UiFixture;

TEST_F(ScreenNavigatorTest, BuiltScreensAreDisposedAndKeptOnesOnlyDetached)
{
    const auto navigator = stage.addChild(make<ScreenNavigator>());
    const auto kept = box(30, 20);
    // Two ways to register: an object, which the navigator keeps and shows again, and a function,
    // which builds a new screen for each visit.
    navigator->addScreen("kept", kept);
    navigator->addScreen("built", [] { return box(50, 40); });

    const auto built = navigator->showScreen("built");
    // No frame has run yet, so showScreen() must have initialized the screen itself.
    EXPECT_TRUE(navigator->activeScreenAs<Control>()->isInitialized());
    EXPECT_EQ(navigator->showScreen("built"), built);
    navigator->showScreen("kept");
    frames();
    EXPECT_TRUE(built->isDisposed());
    // Without a size of its own the navigator takes that of its screen.
    EXPECT_EQ(navigator->width(), 30);

    navigator->setSize(300, 200);
    // The old pointer is still held, so its address can't be used again and the comparison does
    // prove that a new screen was built.
    EXPECT_NE(navigator->showScreen("built"), built);
    frames();
    EXPECT_EQ(navigator->activeScreen()->width(), 300);
    EXPECT_FALSE(kept->stage() || kept->isDisposed());
    // An unknown name throws.
    EXPECT_THROW(navigator->showScreen("unknown"), std::invalid_argument);

    // The kept screen is off the stage here, so it must be disposed because it is registered, not
    // because it is a child.
    navigator->dispose();
    EXPECT_TRUE(kept->isDisposed());
}

TEST_F(ScreenNavigatorTest, ATransitionKeepsTheOldScreenUntilItEndsOrIsOvertaken)
{
    const auto navigator = stage.addChild(make<ScreenNavigator>());
    navigator->setSize(100, 100);
    navigator->setTransition({ScreenTransition::Kind::SlideLeft, 0.5});
    const auto first = box(1, 1);
    navigator->addScreen("first", first);
    navigator->addScreen("second", [] { return box(1, 1); });
    navigator->showScreen("first");

    const auto second = navigator->showScreen("second");
    seconds(0.2);
    EXPECT_LT(first->x(), 0);
    // Both screens move as one strip, exactly one navigator width of 100 apart.
    EXPECT_DOUBLE_EQ(second->x(), first->x() + 100);

    // Turns back at 0.2 of the 0.5 seconds. The screen that was leaving becomes the active one
    // again and must end at x = 0, while the half-shown one is dropped and disposed.
    navigator->showScreen("first");
    seconds(0.6);
    EXPECT_TRUE(second->isDisposed());
    EXPECT_EQ(navigator->numChildren(), 1);
    EXPECT_EQ(onStage(*first), at(0, 0, 100, 100));
}

class PopUpManagerTest : public UiFixture {
protected:
    // Makes the manager's overridable steps visible to tests, by passing two of them on as signals
    // and answering the third from a field.
    struct WatchedManager : PopUpManager {
        Signal<Control&> closing;
        Signal<Control&> gone;

        void onPopUpClosing(Control& popUp) override { closing.dispatch(popUp); }
        void onPopUpGone(Control& popUp) override { gone.dispatch(popUp); }
        const Control* popUpToStayUnder(const Control& popUp) const override
        {
            // The kept pop-up itself gets null, or it would be told to stay below itself.
            return &popUp == keptOnTop ? nullptr : keptOnTop;
        }

        // Not owned and only compared by address here. Null means that no pop-up is kept on top.
        const Control* keptOnTop = nullptr;
    };

    PopUpManagerTest()
    {
        logAs(scene->onTriggered, "scene");
        manager->setRoot(layer);
    }

    // The order of these two members matters: the scene is added to the stage first, so the layer
    // lies above it.
    std::shared_ptr<Button> scene = stage.addChild(button(800, 600));
    std::shared_ptr<Container> layer = stage.addChild(make<Container>());
    std::shared_ptr<WatchedManager> manager = make<WatchedManager>();
};

TEST_F(PopUpManagerTest, EachPopUpIsReadyAtOnceCentredAndOverItsOwnOverlay)
{
    const auto lower = manager->addPopUp(button(200, 100));
    // Centred on 800 by 600 without a frame having run: (800 - 200) / 2 and (600 - 100) / 2.
    EXPECT_EQ(onStage(*lower), at(300, 250, 200, 100));
    logAs(lower->onTriggered, "lower");
    const auto upper = manager->addPopUp(button(20, 20));
    EXPECT_EQ(layer->children(),
              (Container::Children{manager->overlayOf(*lower), lower, manager->overlayOf(*upper), upper}));

    // The point lies in the lower pop-up but outside the small upper one, so the upper overlay
    // swallows the first tap. After the removal the same tap gets through. The tap at (5, 5) ends
    // at the lower overlay and never reaches the scene.
    tap({310, 260});
    manager->removePopUp(*upper, true);
    tap({310, 260});
    tap({5, 5});
    EXPECT_EQ(takeLog(), Log{"lower"});

    // No frame follows, so the new stage size itself must centre the pop-up again, at (1000 - 400)
    // / 2 = 300, and stretch its overlay.
    lower->setWidth(400);
    stage.setStageSize(1000, 600);
    EXPECT_EQ(onStage(*lower), at(300, 250, 400, 100));
    EXPECT_EQ(onStage(*manager->overlayOf(*lower)), at(0, 0, 1000, 600));
}

TEST_F(PopUpManagerTest, APopUpKeptOnTopStaysAboveThoseOpenedAfterItAlsoOnANewRoot)
{
    const auto first = manager->addPopUp(button(300, 200));
    const auto kept = manager->addPopUp(button(20, 20));
    manager->keptOnTop = kept.get();
    const auto later = manager->addPopUp(button(200, 100));
    logAs(later->onTriggered, "later");
    const auto overlay = [&](const auto& popUp) { return manager->overlayOf(*popUp); };
    // In the layer, later is put below the kept one and its overlay. The list from popUps() still
    // follows the order of opening.
    const Container::Children stacked{overlay(first), first, overlay(later), later, overlay(kept), kept};
    EXPECT_EQ(layer->children(), stacked);
    EXPECT_EQ(manager->popUps(), (std::vector<std::shared_ptr<Control>>{first, kept, later}));

    const auto newLayer = stage.addChild(make<Container>());
    manager->setRoot(newLayer);
    EXPECT_EQ(newLayer->children(), stacked);

    // The kept one's overlay takes the touches that miss it, until it goes.
    tap({310, 260});
    EXPECT_EQ(takeLog(), Log{});
    manager->removePopUp(*kept, true);
    EXPECT_EQ(newLayer->children(), (Container::Children{overlay(first), first, overlay(later), later}));
    EXPECT_EQ(onStage(*later), at(300, 250, 200, 100));
    tap({310, 260});
    EXPECT_EQ(takeLog(), Log{"later"});
}

TEST_F(PopUpManagerTest, ClosesInOrderOnlyOnceAndItsListenersMayOpenAnother)
{
    const auto popUp = manager->addPopUp(button(200, 100));
    const auto note = [&](const std::string& step) {
        // Records at each step whether the pop-up is still on the stage and how many children the
        // layer has.
        log.push_back(step + (popUp->stage() ? " staged " : " off ") + std::to_string(layer->numChildren()));
    };
    popUp->onTriggered.add(scope, [&] { manager->removePopUp(*popUp, true); });
    manager->closing.add(scope, [&] {
        note("closing");
        // Asks again for a removal that is already under way, which must not announce the closing
        // a second time.
        manager->removePopUp(*popUp, true);
        // With false there is no overlay, so the new pop-up adds one child. That is the 1 counted
        // in the later steps, after the old pop-up and its overlay have left.
        manager->addPopUp(button(10, 10), false);
    });
    manager->gone.add(scope, [&] { note("gone"); });
    popUp->disposing.add(scope, [&] { note("disposed"); });

    tap(*popUp);
    manager->removePopUp(*popUp, true);
    EXPECT_EQ(log, (Log{"closing staged 2", "gone off 1", "disposed off 1"}));
    EXPECT_EQ(manager->popUpCount(), 1);
}

TEST_F(PopUpManagerTest, APopUpThatGoesByAnotherRouteLeavesNoOverlayBehind)
{
    logAs(manager->gone, "gone");
    // Neither route goes through removePopUp(), so the manager has to notice the departure by
    // itself.
    const std::function<void(Control&)> routes[] = {[](Control& popUp) { popUp.removeFromParent(true); },
                                                    [](Control& popUp) { popUp.dispose(); }};
    for (const auto& leave : routes) {
        Button& tapped = *manager->addPopUp(button(200, 100));
        tapped.onTriggered.add(scope, [&] { leave(tapped); });
        tap({400, 300});
        // The first tap makes the pop-up leave. The second reaches the scene only if the overlay
        // went with it.
        tap({400, 300});
        EXPECT_EQ(takeLog(), (Log{"gone", "scene"}));

        const auto stillborn = button(200, 100);
        // This pop-up leaves while addPopUp() is still adding it, so the manager must cope with
        // losing it before the call returns.
        stillborn->addEventListener(Event::ADDED_TO_STAGE, scope, [&] { leave(*stillborn); });
        manager->addPopUp(stillborn);
        EXPECT_EQ(takeLog(), Log{"gone"});
        EXPECT_EQ(layer->numChildren(), 0);
    }
}

} // namespace
} // namespace tarrowind
