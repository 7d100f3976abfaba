#pragma once

#include "engine/context/Mediator.h"
#include "game/events/SellCharacterEvent.h"
#include "game/events/TutorialEvents.h"
#include "game/viewlayer/components/controls/cards/SellCharacterButton.h"

namespace tarrowind {

/// Turns a tap on the sell button into the request to sell its card.
class SellCharacterButtonMediator final : public Mediator<SellCharacterButton> {
protected:
    void initialize() override
    {
        view().triggered.add(
            *this, [this](const std::shared_ptr<CharacterCard>& card) { dispatch(SellCharacterEvent(card)); });
    }
};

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
