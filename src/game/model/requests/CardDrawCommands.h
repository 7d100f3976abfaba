#pragma once

#include "game/rpc/AbstractRpcCommand.h"

namespace tarrowind {

/// Draws one card. The reply lists it first, then the two that the player did not pick.
class BuyRandomCardCommand : public AbstractRpcCommand {
public:
    proto::ReqRepType requestType() const override;
    proto::BaseReq buildReq() const override;

protected:
    explicit BuyRandomCardCommand(bool useGems) : _useGems(useGems) {}

private:
    bool _useGems;
};

class BuyRandomCardByCoinsCommand final : public BuyRandomCardCommand {
public:
    BuyRandomCardByCoinsCommand() : BuyRandomCardCommand(false) {}
};

class BuyRandomCardByGemsCommand final : public BuyRandomCardCommand {
public:
    BuyRandomCardByGemsCommand() : BuyRandomCardCommand(true) {}
};

/// Draws a pack of cards.
class BuyRandomCardsInBulkCommand final : public AbstractRpcCommand {
public:
    explicit BuyRandomCardsInBulkCommand(bool useGems) : _useGems(useGems) {}

    proto::ReqRepType requestType() const override;
    proto::BaseReq buildReq() const override;

private:
    bool _useGems;
};

} // namespace tarrowind
