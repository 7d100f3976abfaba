#pragma once

#include "engine/context/Mediator.h"
#include "game/features/collection/rewards/CardCollectionRewards.h"

namespace tarrowind {

/// Passes a reward panel's claim on, and tells it when a claim has been applied.
class CardCollectionRewardsMediator : public Mediator<CardCollectionRewards> {
protected:
    void initialize() override;
};

} // namespace tarrowind
