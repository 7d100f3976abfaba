#pragma once

#include "proto/Forward.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace tarrowind {

class CharacterCard;

/// What the three cards of a single draw show: the won hero, and the pictures of the two that were not picked.
struct SingleDrawReply {
    /// Null only for a reply without cards, which the request queue refuses.
    std::shared_ptr<CharacterCard> won;
    /// In the reply's order. Shorter than two when the reply is.
    std::vector<std::string> almostWonGraphicIds;
};

/// The first card is won; of the others only the picture is kept.
SingleDrawReply readSingleDrawReply(std::span<const proto::CharacterCardTO> cards);

} // namespace tarrowind
