/*
 * Feeds the event board from the model and turns its signals into context events. fill runs at the
 * start and again some time after a listed running event ends or a listed upcoming one starts; it
 * subscribes to the events it has just read, so later changes lead to another refresh.
 */
#include "game/features/timed/eventboard/EventBoardMenuScreenMediator.h"

#include "engine/animation/Scheduler.h"
#include "game/events/MapEvents.h"
#include "game/events/NewsEvent.h"
#include "game/model/timed/TimedLocationModel.h"

namespace tarrowind {

void EventBoardMenuScreenMediator::initialize()
{
    fill();
    view().activeItemTriggered.add(*this, [this](const TimedLocationVO& event) {
        view().close();
        dispatch(CenterWorldMapOnLocationEvent(event.id().str()));
    });
    view().newsTriggered.add(*this, [this] { dispatch(NewsEvent()); });
}

void EventBoardMenuScreenMediator::fill()
{
    const auto running = _timedLocationModel->getLocations(TimedLocationVO::State::RUNNING);
    auto upcoming = _timedLocationModel->getLocations(TimedLocationVO::State::UPCOMING);
    // Daily locations are dropped from the upcoming events only; the running ones keep theirs.
    std::erase_if(upcoming, [](const auto& event) { return event->isDailyLocation(); });

    for (const auto& event : running)
        event->eventEndSignal.addOnce(*this, &EventBoardMenuScreenMediator::refreshSoon);
    for (const auto& event : upcoming)
        event->eventStartSignal.addOnce(*this, &EventBoardMenuScreenMediator::refreshSoon);
    view().setData(running, std::move(upcoming));
}

// The schedule changes a little after its signal.
void EventBoardMenuScreenMediator::refreshSoon()
{
    // Waiting twice the model's own delay lets its change come first, so that fill reads the new
    // states.
    mainScheduler().delayCall(*this, 2 * TimedLocationModel::STATE_CHANGE_DELAY, &EventBoardMenuScreenMediator::fill);
}

} // namespace tarrowind
