#pragma once

#include "engine/context/Mediator.h"
#include "game/events/TutorialEvents.h"

namespace tarrowind {

/// Tells a view that locks itself for a tutorial's step when the tutorial has been completed or skipped.
template <class V>
class TutorialEndMediator final : public Mediator<V> {
protected:
    void initialize() override
    {
        this->addContextListener(TutorialEvent::COMPLETE, [this] { this->view().onTutorialEnded(); });
    }
};

} // namespace tarrowind
