/*
 * Exercises the display tree through a real stage: arrivals and departures, child order,
 * coordinates, hit tests and frame events. The fixture writes the stage's two signals to one log,
 * so a test can compare the exact order in which objects come and go, clearing the log first where
 * only later changes matter. Many steps build on the state that the step before left behind, so
 * they can't be reordered freely.
 */
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"

#include <gmock/gmock.h>

#include <functional>
#include <numbers>

namespace tarrowind {
namespace {

using testing::ElementsAre;

class DisplayTree : public testing::Test {
protected:
    DisplayTree()
    {
        stage->objectArrived.add(scope, [this](DisplayObject& object) { log.push_back("arrived " + object.name()); });
        stage->objectDeparted.add(scope, [this](DisplayObject& object) { log.push_back("departed " + object.name()); });
    }

    static std::shared_ptr<Container> named(std::string name)
    {
        auto container = make<Container>();
        container->setName(std::move(name));
        return container;
    }

    // Members are destroyed in reverse order, so scope goes first, before the log that its
    // handlers write to and the stage they were added to.
    std::shared_ptr<Stage> stage = make<Stage>(400, 300);
    std::vector<std::string> log;
    Scope scope;
};

TEST_F(DisplayTree, EveryObjectArrivesOnceAlsoWhenAHandlerAddsOrRemovesIt)
{
    const auto parent = named("parent");
    parent->addChild(named("old"));
    const auto dropped = parent->addChild(named("dropped"));
    // Runs while the parent's own arrival is being announced, before either of its first two
    // children has been told.
    parent->addEventListener(Event::ADDED_TO_STAGE, scope, [&] {
        parent->addChild(named("new"));
        log.push_back("added new");
        dropped->removeFromParent();
    });

    stage->addChild(parent);

    // The new child arrives inside addChild, as its parent is already on the stage, and isn't
    // announced again with the other children. The dropped one never arrived, so it doesn't depart
    // either.
    EXPECT_THAT(log, ElementsAre("arrived parent", "arrived new", "added new", "arrived old"));
    EXPECT_EQ(dropped->stage(), nullptr);
}

TEST_F(DisplayTree, AnObjectMayRemoveItselfAgainOrMoveWhileItIsLeaving)
{
    const auto refuge = stage->addChild(named("refuge"));
    const auto leaver = stage->addChild(named("leaver"));
    const auto child = leaver->addChild(named("child"));
    // Asks for the move in the middle of the departure. The whole subtree must still depart before
    // any of it arrives again, or the child would arrive without having left.
    leaver->addEventListenerOnce(Event::REMOVED_FROM_STAGE, scope, [&] { refuge->addChild(leaver); });
    log.clear();

    leaver->removeFromParent();
    EXPECT_THAT(log, ElementsAre("departed leaver", "departed child", "arrived leaver", "arrived child"));
    EXPECT_EQ(leaver->parent(), refuge.get());
    EXPECT_EQ(stage->numChildren(), 1);

    // This time a descendant asks, with disposal, for a removal that is already under way: nothing
    // departs twice, and the disposal still reaches the child.
    child->addEventListener(Event::REMOVED_FROM_STAGE, scope, [&] { leaver->removeFromParent(true); });
    log.clear();
    leaver->removeFromParent();
    EXPECT_THAT(log, ElementsAre("departed leaver", "departed child"));
    EXPECT_EQ(child->stage(), nullptr);
    EXPECT_TRUE(child->isDisposed());
    EXPECT_EQ(refuge->numChildren(), 0);
}

TEST_F(DisplayTree, AddingAChildAgainOnlyReordersAndBadChildrenAreRefused)
{
    const auto first = stage->addChild(named("first"));
    const auto inner = stage->addChild(named("second"))->addChild(named("inner"));
    log.clear();

    stage->addChild(first);

    // The stage held first and second, so adding first again puts it last, at index 1, without a
    // departure or an arrival.
    EXPECT_EQ(stage->getChildIndex(*first), 1);
    EXPECT_TRUE(log.empty());
    EXPECT_THROW(inner->addChild(stage), std::invalid_argument);
    // With two children, index 2 would still append; 3 leaves a gap.
    EXPECT_THROW(stage->addChildAt(named("far"), 3), std::out_of_range);
    EXPECT_THROW(stage->getChildAt(-1), std::out_of_range);
}

TEST_F(DisplayTree, BoundsAndCoordinatesFollowPivotRotationAndMirroring)
{
    const auto group = stage->addChild(make<Container>());
    group->setPosition(100, 50);
    group->setScale(-2, 2);
    const auto quad = group->addChild(make<Quad>(40, 20));
    quad->alignPivot();
    quad->setRotation(std::numbers::pi / 2);
    quad->setX(10);
    quad->setVisible(false);

    const Rect bounds = group->bounds();
    // In the group the turned quad is 20 wide and 40 high around (10, 0), so x runs from 0 to 20
    // and y from -20 to 20. The group maps x to 100 - 2x and y to 50 + 2y, which gives 60 to 100
    // and 10 to 90. Being invisible doesn't empty the bounds.
    EXPECT_NEAR(distance({bounds.x, bounds.y}, {60, 10}), 0, 1e-9);
    EXPECT_NEAR(distance({bounds.width, bounds.height}, {40, 80}), 0, 1e-9);
    EXPECT_NEAR(distance(quad->localToGlobal({0, 0}), {60, 10}), 0, 1e-9);
    EXPECT_NEAR(distance(quad->globalToLocal({100, 90}), {40, 20}), 0, 1e-9);

    const auto cousin = stage->addChild(make<Container>());
    cousin->setPosition(50, 0);
    EXPECT_NEAR(quad->boundsIn(cousin.get()).x, 10, 1e-9);

    // The width was 40, so the scale halves from -2 to -1 and keeps its sign: the group stays
    // mirrored.
    group->setWidth(20);
    EXPECT_NEAR(group->scaleX(), -1, 1e-9);
}

TEST_F(DisplayTree, APositionStaysAsGivenWhilePivotScaleAndRotationComeAndGo)
{
    const auto quad = stage->addChild(make<Quad>(10, 10));
    struct Step {
        std::function<void()> change;
        Point position;
        Point translation;
    };
    // Each step keeps the changes before it. The translation is the position less the scaled
    // pivot: with scale 2 and pivot (1, 2), position (5, 6) gives (3, 2).
    const std::vector<Step> steps{
        {[&] { quad->setPosition(5, 6); }, {5, 6}, {5, 6}},
        {[&] { quad->setScale(2); }, {5, 6}, {5, 6}},
        {[&] { quad->setPivot(1, 2); }, {5, 6}, {3, 2}},
        {[&] { quad->setX(7); }, {7, 6}, {5, 2}},
        {[&] { quad->setScale(1); }, {7, 6}, {6, 4}},
        {[&] { quad->setPivot(0, 0); }, {7, 6}, {7, 6}},
        {[&] { quad->setY(-3.25); }, {7, -3.25}, {7, -3.25}},
        {[&] { quad->setRotation(std::numbers::pi / 2); }, {7, -3.25}, {7, -3.25}},
        {[&] { quad->setPosition(0.5, -0.25); }, {0.5, -0.25}, {0.5, -0.25}},
        {[&] { quad->setRotation(0); }, {0.5, -0.25}, {0.5, -0.25}},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        steps[i].change();
        EXPECT_EQ(quad->position(), steps[i].position);
        EXPECT_EQ((Point{quad->transform().tx, quad->transform().ty}), steps[i].translation);
    }
    // Back at rotation 0 the matrix must be exactly the identity again, with no rounding left over
    // from the quarter turn.
    EXPECT_EQ((Point{quad->transform().a, quad->transform().d}), (Point{1, 1}));
    EXPECT_EQ(quad->localToGlobal({1, 1}), (Point{1.5, 0.75}));
}

TEST_F(DisplayTree, HitTestFindsTheFrontmostThingThatTakesTouches)
{
    const auto back = stage->addChild(make<Quad>(100, 100));
    const auto group = stage->addChild(make<Container>());
    const auto front = group->addChild(make<Quad>(100, 100));
    front->setAlpha(0);
    EXPECT_EQ(stage->hitTest({5, 5}), front.get());
    EXPECT_EQ(stage->hitTest({200, 5}), stage.get());

    // The circle has its centre at (50, 50) and radius 50; (5, 5) is about 64 away, so the touch
    // falls through to the quad behind.
    front->setMask(Mask::circle({0, 0, 100, 100}));
    EXPECT_EQ(stage->hitTest({5, 5}), back.get());
    // The point (70, 50) lies inside the circle, so only the clip rectangle can turn it away.
    group->setClipRect(Rect{0, 0, 60, 100});
    EXPECT_EQ(stage->hitTest({70, 50}), back.get());
    group->setTouchGroup(true);
    EXPECT_EQ(stage->hitTest({50, 50}), group.get());
    // A scale of zero has no inverse to map the point with; the group must simply not be hit.
    group->setScale(0);
    EXPECT_EQ(stage->hitTest({0, 0}), back.get());

    back->dispose();
    EXPECT_EQ(stage->hitTest({5, 5}), stage.get());
    stage->setTouchable(false);
    EXPECT_EQ(stage->hitTest({5, 5}), nullptr);
}

TEST_F(DisplayTree, FramesReachOnlyWhatIsOnTheStageAndNothingTwice)
{
    const auto mover = named("mover");
    const auto victim = stage->addChild(named("victim"));
    const auto shelf = stage->addChild(named("shelf"));
    int moverFrames = 0;
    // Changes the tree during the frame: the move to the shelf mustn't earn the mover a second
    // call in the same frame. In the second frame both calls find their work already done.
    mover->enterFrame().add(scope, [&] {
        ++moverFrames;
        victim->removeFromParent();
        shelf->addChild(mover);
    });
    stage->advanceTime(0.1);
    EXPECT_EQ(moverFrames, 0);

    stage->addChild(mover);
    // The victim is on the stage when the frame begins, but the mover's handler takes it off
    // before its turn.
    victim->enterFrame().add(scope, [] { ADD_FAILURE() << "It has left the stage"; });
    stage->advanceTime(0.1);
    stage->advanceTime(0.1);
    EXPECT_EQ(moverFrames, 2);
}

} // namespace
} // namespace tarrowind
