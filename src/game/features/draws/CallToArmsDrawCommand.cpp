/*
 * Carries one draw from request to outcome. execute() asks the player object for a single card or
 * a pack, and the matching success handler adds the cards to the profile, spends the price and
 * sends a DRAWN event with what came. The command detains itself while it waits, and each way out,
 * finish() or a dropped request, releases it.
 */
#include "game/features/draws/CallToArmsDrawCommand.h"

#include "game/core/Constants.h"
#include "game/core/Debug.h"
#include "game/core/EventTracker.h"
#include "game/events/MenuEvents.h"
#include "game/features/draws/SingleDrawReply.h"
#include "game/model/cards/CharacterCard.h"
#include "game/model/content/GameContent.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/GamePlayer.h"
#include "game/model/player/PlayerProfile.h"
#include "proto/Cards.h"
#include "proto/Operations.h"
#include "proto/Tuning.h"

#include <fmt/format.h>

namespace tarrowind {

void CallToArmsDrawCommand::execute()
{
    detain();
    // Held as a member because the reply handlers run after execute() has returned and still need
    // the player.
    _player = shared(signedInPlayer());
    // A dropped request just ends the command: no card is added, nothing is spent and no DRAWN
    // event goes out.
    const Callback<> onDropped{*this, [this] { release(); }};
    if (_event->bulkPurchase)
        _player->callToArmsBulkBuyCard(_event->useGem, {*this, &CallToArmsDrawCommand::onBulkCardBuySuccess},
                                       onDropped);
    else
        _player->callToArmsBuyCard(_event->useGem, {*this, &CallToArmsDrawCommand::onSingleCardBuySuccess}, onDropped);
}

// Four settings cover the four kinds of draw: useGem true with bulkPurchase false, for example,
// gives buyRandomCardGemCost.
int CallToArmsDrawCommand::priceOf(bool useGem, bool bulkPurchase)
{
    const auto& settings = GameContent::instance().globalSettings();
    if (useGem)
        return bulkPurchase ? settings.buyRandomBulkCardGemCost : settings.buyRandomCardGemCost;
    return bulkPurchase ? settings.buyRandomBulkCardCoinCost : settings.buyRandomCardCoinCost;
}

void CallToArmsDrawCommand::onSingleCardBuySuccess(const proto::BaseResp& reply)
{
    // The queue takes a reply without cards for a fault of the server, so one was won.
    SingleDrawReply drawn = readSingleDrawReply(reply.respBuyRandomCardByResource->cards);
    // A reference into drawn, which therefore has to live to the end of the handler. The later
    // move takes the graphic ids alone and leaves the card in place.
    const auto& won = drawn.won;
    _player->profile().addCharacter(won, Constants::SOURCE_CALL_TO_ARMS);
    spendCurrency();
    Debug::log(
        fmt::format("CTA: Won card: {} almost won: {}", won->getRefId(), fmt::join(drawn.almostWonGraphicIds, ",")));
    // Read after spendCurrency(), so the gems and coins logged below are the balances once the
    // price has been paid.
    const auto& profile = _player->profile();
    EventTracker::logEvent(Constants::EVENT_BUY_CARD, {{"cardTemplateId", won->getRefId()},
                                                       {"cardRarity", won->cardTemplate().rarity},
                                                       {"useCrystals", _event->useGem},
                                                       {"currentCrystals", profile.gems()},
                                                       {"currentCoins", profile.coins()}});

    CallToArmsDrawEvent event(CallToArmsDrawEvent::DRAWN, _event->useGem, false);
    event.cards = {won};
    event.almostWonGraphicIds = std::move(drawn.almostWonGraphicIds);
    finish(std::move(event));
}

void CallToArmsDrawCommand::onBulkCardBuySuccess(const std::vector<proto::CharacterCardTO>& cards)
{
    // Each pack lists its own heroes only.
    CallToArmsDrawEvent event(CallToArmsDrawEvent::DRAWN, _event->useGem, true);
    for (const auto& cardTO : cards) {
        auto card = CharacterCard::cardFromTO(cardTO);
        _player->profile().addCharacter(card, Constants::SOURCE_CALL_TO_ARMS);
        // The card goes to the profile first, because this move leaves the local pointer empty.
        event.cards.push_back(std::move(card));
    }
    spendCurrency();
    finish(std::move(event));
}

void CallToArmsDrawCommand::spendCurrency()
{
    auto& profile = _player->profile();
    const int price = priceOf(_event->useGem, _event->bulkPurchase);
    if (_event->useGem)
        profile.spendGems(price, Constants::SOURCE_CALL_TO_ARMS);
    else
        profile.spendCoins(price, Constants::SOURCE_CALL_TO_ARMS);
    // Sent after the balance has changed, so listeners that read the profile find the new amount,
    // and before DRAWN, which finish() sends.
    dispatch(GameMenuEvent(GameMenuEvent::REFRESH));
}

void CallToArmsDrawCommand::finish(CallToArmsDrawEvent drawn)
{
    // The event goes out while the command is still detained. release() stays last, so nothing
    // here touches the command after it.
    dispatch(drawn);
    release();
}

} // namespace tarrowind
