/*
 * Drives a context by events and reads the outcome from a journal, a singleton into which the
 * test's objects write a line for what they do. Orders run commands, views get mediators when they
 * reach a watched stage, and what a view dispatches is passed on to the context, where commands
 * and mediators hear it. The tests compare the journal's lines in their order.
 */
#include "engine/context/Context.h"
#include "engine/context/EventCommandMap.h"
#include "engine/context/Injector.h"
#include "engine/context/MediatorMap.h"
#include "engine/display/Stage.h"

#include <gmock/gmock.h>

namespace tarrowind {
namespace {

using testing::ElementsAre;

struct Journal : Object {
    std::vector<std::string> lines;
};

struct Egg;

struct Hen : Object, Injectable {
    Inject<Egg> egg{*this};
    Inject<Journal> journal{*this};

    // Runs once the injections are filled, so the journal can be used here.
    void postConstruct() override { journal->lines.push_back("hen"); }
};

struct Egg : Object, Injectable {
    Inject<Hen> hen{*this};
};

struct OrderEvent : Event {
    static constexpr EventType<OrderEvent> ORDER{"order"};

    explicit OrderEvent(std::string dish) : Event(ORDER, BUBBLES), dish(std::move(dish)) {}

    std::string dish;
};

struct ServedEvent : ViewEvent {
    static constexpr EventType<ServedEvent> SERVED{"served"};

    ServedEvent() : ViewEvent(SERVED) {}
};

struct CookCommand : Command {
    Inject<Journal> journal{*this};
    InjectEvent<OrderEvent> event{*this};

    void execute() override
    {
        journal->lines.push_back("cook " + event->dish);
        // Keeps the command alive after execute() returns, as the listener below captures it;
        // release() ends that.
        detain();
        addContextListener(ServedEvent::SERVED, [this] {
            journal->lines.push_back("served " + event->dish);
            release();
        });
    }
};

struct Table : Container {};

// Gets its mediator through the mapping of Table, its base, and orders soup at each arrival on the
// stage.
struct WindowTable : Table {
    WindowTable()
    {
        addEventListener(Event::ADDED_TO_STAGE, *this, [this] { dispatchEvent(OrderEvent("soup")); });
    }
};

struct TableMediator : Mediator<Table> {
    Inject<Journal> journal{*this};

    void initialize() override
    {
        relay(OrderEvent::ORDER);
        addContextListener(OrderEvent::ORDER, &TableMediator::onOrder);
    }
    void onOrder(const OrderEvent& event) { journal->lines.push_back("heard " + event.dish); }
    void destroy() override { journal->lines.push_back("destroy"); }
};

struct ContextTest : testing::Test {
    ContextTest() { context->injector().mapSingleton<Journal>(); }
    ~ContextTest() override { context->dispose(); }

    std::vector<std::string>& lines() const { return context->injector().getInstance<Journal>().lines; }

    std::shared_ptr<Context> context = make<Context>();
};

TEST_F(ContextTest, SingletonsAreLazyMadeOnceAndMayNeedEachOther)
{
    auto& injector = context->injector();
    injector.mapSingleton<Hen>();
    injector.mapSingleton<Egg>();
    EXPECT_THAT(lines(), ElementsAre());

    auto& hen = injector.getInstance<Hen>();

    // Hen and egg need each other, so the egg must be given the very hen that is still being made.
    EXPECT_EQ(hen.egg->hen.get(), &hen);
    EXPECT_THAT(lines(), ElementsAre("hen"));
    EXPECT_THAT([&] { injector.getInstance<Table>(); },
                testing::ThrowsMessage<std::logic_error>(testing::EndsWith("Table")));
}

TEST_F(ContextTest, EachDispatchRunsAFreshCommandThatLivesWhileDetained)
{
    context->commandMap().map<CookCommand>(OrderEvent::ORDER);
    EXPECT_TRUE(context->eventBus().hasEventListener(OrderEvent::ORDER));

    context->eventBus().dispatchEvent(OrderEvent("soup"));
    context->eventBus().dispatchEvent(OrderEvent("pie"));
    // Both commands are detained and not yet released, so clearing out the released ones must
    // leave them in place.
    freeReleased();
    context->viewEventBus().dispatchEvent(ServedEvent());
    // Adds no line: the first event released both commands, and their listeners went with them.
    context->viewEventBus().dispatchEvent(ServedEvent());

    EXPECT_THAT(lines(), ElementsAre("cook soup", "cook pie", "served soup", "served pie"));
}

TEST_F(ContextTest, AMediatorHearsItsViewArriveFollowsTheCommandAndGoesWithTheView)
{
    context->commandMap().map<CookCommand>(OrderEvent::ORDER);
    context->mediatorMap().map<Table, TableMediator>();
    const auto stage = make<Stage>(100, 100);
    context->mediatorMap().watch(*stage);

    const auto table = stage->addChild(make<WindowTable>());
    table->removeFromParent();
    context->eventBus().dispatchEvent(OrderEvent("pie"));
    stage->addChild(table);

    // The pie is cooked but not heard, because the table's mediator was destroyed when the table
    // left; its return brings a mediator back, which hears the second soup.
    EXPECT_THAT(lines(), ElementsAre("cook soup", "heard soup", "destroy", "cook pie", "cook soup", "heard soup"));
}

} // namespace
} // namespace tarrowind
