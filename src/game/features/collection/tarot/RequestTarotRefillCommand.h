#pragma once

#include "game/features/collection/tarot/TarotEvents.h"
#include "game/tasks/AsyncTask.h"

namespace tarrowind {

namespace proto {
struct BaseResp;
}

/// Asks the server for a tarot refill, and when it agrees gives the card its uses back and pays what it names.
class RequestTarotRefillCommand final : public AsyncTask {
public:
    void execute() override;

private:
    void onRefilled(const proto::BaseResp& reply);

    InjectEvent<RefillTarotEvent> _event{*this};
    std::string _tarotId;
};

} // namespace tarrowind
