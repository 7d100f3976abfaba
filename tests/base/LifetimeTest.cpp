/*
 * Pins down when callbacks stop and when objects are freed. A released or disposed object goes
 * silent at once, while its memory stays until freeReleased runs, so the tests can still look at
 * it through a raw pointer in between. Signals and events are then tried with listeners that
 * change, destroy or dispatch again the very thing that is calling them, and the values each Probe
 * has heard tell which callbacks ran and in what order.
 */
#include "base/EventDispatcher.h"

#include <gmock/gmock.h>

namespace tarrowind {
namespace {

struct Probe : EventDispatcher {
    Probe() = default;
    explicit Probe(Signal<int>& signal) { signal.add(*this, &Probe::hear); }

    void hear(int value) { heard.push_back(value); }
    void subscribe(Signal<int>& signal)
    {
        // Every call makes a lambda of the same type with the same captured pointer, which a
        // signal takes for the same listener.
        signal.add(*this, [this](int value) { hear(value); });
    }
    EventDispatcher* bubbleParent() const override { return parent; }
    void onDispose() override { ++disposals; }

    std::vector<int> heard;
    EventDispatcher* parent = nullptr;
    int disposals = 0;
};

struct PingEvent : Event {
    static constexpr EventType<PingEvent> PING{"ping"};

    explicit PingEvent(int value) : Event(PING, BUBBLES), value(value) {}

    int value;
};

using testing::ElementsAre;

TEST(Lifetime, AReleasedObjectStopsListeningAtOnceAndIsFreedAfterTheTurn)
{
    const auto before = liveObjectCount();
    Signal<int> signal;
    auto probe = make<Probe>(signal);
    Probe* raw = probe.get();
    // The listeners run in the order they were added: hear, this release, then the one from
    // subscribe. The release happens in the middle of dispatch(1), so the third must already be
    // skipped and 1 is heard only once.
    signal.add(*probe, [&] { probe = nullptr; });
    raw->subscribe(signal);

    signal.dispatch(1);
    signal.dispatch(2);

    EXPECT_THAT(raw->heard, ElementsAre(1));
    EXPECT_EQ(liveObjectCount(), before + 1);
    freeReleased();
    EXPECT_EQ(liveObjectCount(), before);
}

TEST(Lifetime, DisposingCutsCallbacksOnceAndLetsGoOfWhatTheyCaptured)
{
    Signal<int> signal;
    auto probe = make<Probe>(signal);
    auto captured = make<Probe>();
    const auto watch = weak(*captured);
    // The callback now holds the only owning pointer to captured, so watch can expire only if
    // disposing the probe destroys the callback itself.
    signal.add(*probe, [kept = std::move(captured)] {});

    probe->dispose();
    probe->dispose();
    // Subscribing after disposal must have no effect, or the dispatch below would be heard.
    probe->subscribe(signal);
    signal.dispatch(1);
    freeReleased();

    EXPECT_EQ(probe->disposals, 1);
    EXPECT_THAT(probe->heard, ElementsAre());
    EXPECT_TRUE(watch.expired());
}

TEST(Lifetime, AnObjectCanBeSharedInItsConstructorAndAfterItsRelease)
{
    struct SelfSharing : Object {
        explicit SelfSharing(std::shared_ptr<Object>& holder) { holder = shared(*this); }
    };
    std::shared_ptr<Object> holder;
    Object* raw = make<SelfSharing>(holder).get();
    EXPECT_TRUE(raw->isAlive());

    holder = nullptr;
    // The object is released but not yet freed, so it can be shared again. That keeps its memory
    // through freeReleased but does not bring it back to life: isAlive stays false.
    holder = shared(*raw);
    freeReleased();
    EXPECT_FALSE(holder->isAlive());
    EXPECT_EQ(liveObjectsByClass()["SelfSharing"], 1);

    holder = nullptr;
    freeReleased();
    EXPECT_EQ(liveObjectsByClass()["SelfSharing"], 0);
}

TEST(Lifetime, AScopeCancelsItsOwnCallbacksAndEndsWithItsParent)
{
    auto parent = make<Probe>();
    Scope scope(*parent);
    const Callback<int> first(scope, [&](int value) { parent->hear(value); });
    // A reset cancels what was bound before it and leaves the scope usable, so first is dead and
    // second still works until the parent is disposed.
    scope.reset();
    const Callback<int> second(scope, [&](int value) { parent->hear(value); });

    first(1);
    second(2);
    parent->dispose();
    second(3);

    EXPECT_THAT(parent->heard, ElementsAre(2));
}

TEST(Signal, ADispatchWalksASnapshot)
{
    Probe probe;
    auto signal = std::make_unique<Signal<>>();
    signal->add(probe, [&] {
        signal->add(probe, [&] { probe.hear(3); });
        signal->removeAll();
        // The signal dies inside its own dispatch. The snapshot must keep the running lambda and
        // its captures valid for the next line, and still call the second listener although it was
        // removed.
        signal = nullptr;
        probe.hear(1);
    });
    signal->add(probe, [&] { probe.hear(2); });

    signal->dispatch();

    EXPECT_THAT(probe.heard, ElementsAre(1, 2));
}

TEST(Signal, OnceListenersRunOnceEvenWhenDispatchesNest)
{
    Probe probe;
    Signal<int> signal;
    // Both listeners are used up by the inner dispatch of 2, so the outer one finds nothing left
    // to call with 1. A listener removed only after its call would recurse here without end.
    signal.addOnce(probe, [&] { signal.dispatch(2); });
    signal.addOnce(probe, &Probe::hear);

    signal.dispatch(1);

    EXPECT_THAT(probe.heard, ElementsAre(2));
    EXPECT_EQ(signal.numListeners(), 0U);
}

TEST(Signal, TheSameListenerIsKeptOnceButOtherCapturesAreNot)
{
    Signal<int> signal;
    Probe probe(signal);
    signal.add(probe, &Probe::hear);
    probe.subscribe(signal);
    probe.subscribe(signal);
    // These two lambdas share a type and differ only in the captured offset, so both are kept and
    // turn 1 into 11 and 21.
    for (const long offset : {10, 20})
        signal.add(probe, [&probe, offset](int value) { probe.hear(value + offset); });

    signal.dispatch(1);
    signal.remove(probe, &Probe::hear);
    signal.dispatch(2);

    EXPECT_THAT(probe.heard, ElementsAre(1, 1, 11, 21, 2, 12, 22));
}

TEST(Events, BubbleAlongAFixedChainAndSurviveARelay)
{
    Probe child, parent, root, bus;
    child.parent = &parent;
    parent.parent = &root;
    child.addEventListener(PingEvent::PING, child, [&](const PingEvent& event) {
        // The way up is fixed when the dispatch begins, so parent still hears the event after this
        // cut. The relay to bus must leave the outer dispatch its target and its own stop flags.
        child.parent = nullptr;
        bus.dispatchEvent(event);
    });
    bus.addEventListener(PingEvent::PING, bus, [&](const PingEvent& event) {
        bus.hear(event.value);
        event.stopImmediatePropagation();
    });
    parent.addEventListener(PingEvent::PING, parent, [&](const PingEvent& event) {
        EXPECT_EQ(event.target(), &child);
        parent.hear(event.value);
        event.stopPropagation();
    });
    root.addEventListener(PingEvent::PING, root, [&] { root.hear(0); });

    child.dispatchEvent(PingEvent(7));
    // This event has the PING type but is not a PingEvent, so the listener that reads value must
    // not be called.
    bus.dispatchEvent(Event(PingEvent::PING));

    EXPECT_THAT(bus.heard, ElementsAre(7));
    EXPECT_THAT(parent.heard, ElementsAre(7));
    EXPECT_THAT(root.heard, ElementsAre());
}

} // namespace
} // namespace tarrowind
