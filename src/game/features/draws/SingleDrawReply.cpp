/*
 * Splits a reply's cards, in one pass, into the won card and the graphic ids of the rest.
 */
#include "game/features/draws/SingleDrawReply.h"

#include "game/model/cards/CharacterCard.h"
#include "proto/CharacterCard.h"

namespace tarrowind {

SingleDrawReply readSingleDrawReply(std::span<const proto::CharacterCardTO> cards)
{
    SingleDrawReply reply;
    for (const auto& cardTO : cards) {
        auto card = CharacterCard::cardFromTO(cardTO);
        // `won` doubles as the first-card mark: of A, B and C it takes A.
        if (!reply.won)
            reply.won = std::move(card);
        else
            reply.almostWonGraphicIds.push_back(card->graphicId());
    }
    return reply;
}

} // namespace tarrowind
