#pragma once

#include "game/model/cards/TarotCard.h"
#include "game/tasks/AsyncTask.h"

namespace tarrowind {

/// Carries out one side's tarot card. No card does anything yet.
class BaseTarotService : public AsyncTask {
public:
    static std::shared_ptr<BaseTarotService> create(TarotServiceClass) { return make<BaseTarotService>(); }

    virtual void init(std::shared_ptr<TarotCard> /*tarot*/, bool /*usedByAI*/) {}
    virtual void onTarotButtonClicked() {}
};

} // namespace tarrowind
