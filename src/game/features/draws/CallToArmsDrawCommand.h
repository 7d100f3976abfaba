#pragma once

#include "engine/context/Command.h"
#include "game/features/draws/DrawEvents.h"
#include "proto/Forward.h"

#include <vector>

namespace tarrowind {

class GamePlayer;

/// Sends one draw and applies its reply to the player: the heroes are added first, then the price is paid. It
/// outlives the screen that asked, which only shows the outcome if it is still there.
class CallToArmsDrawCommand final : public Command {
public:
    void execute() override;

    /// Read from the content at the tap and again at the reply.
    static int priceOf(bool useGem, bool bulkPurchase);

private:
    void onSingleCardBuySuccess(const proto::BaseResp& reply);
    void onBulkCardBuySuccess(const std::vector<proto::CharacterCardTO>& cards);
    void spendCurrency();
    void finish(CallToArmsDrawEvent drawn);

    InjectEvent<CallToArmsDrawEvent> _event{*this};
    std::shared_ptr<GamePlayer> _player;
};

} // namespace tarrowind
