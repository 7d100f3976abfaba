// The game's content, as a sync reply or the cached file brings it: refused whole, or installed and then read as the
// screens read it, without a walk that goes on for ever.

#include "base/Object.h"
#include "fuzz/Fuzz.h"
#include "game/features/collection/book/BookListing.h"
#include "game/model/cards/TarotCard.h"
#include "game/model/content/ContentBounds.h"
#include "game/model/content/GameContent.h"
#include "proto/GameContent.h"

#include <algorithm>

namespace tarrowind {

namespace {

void read(const GameContent& store)
{
    for (const auto& tarot : store.tarotCards()) {
        if (const auto properties = TarotProperties::parse(tarot.properties.value_or("")))
            properties->fillIn(tarot.description);
    }
    const auto& ids = store.getAllCardIds();
    for (const auto& id : ids) {
        const auto& card = store.getCard(id);
        if (!store.evolutionCards().contains(id))
            require(BookListing::evolutionChain(card).size() <= ids.size(), "a line of evolutions ends");
        try {
            store.getEnchantPattern(card, card.maxLevel.value_or(1));
        } catch (const UnknownContentError&) {
            // A card may name a pattern that the content lacks; the screens report it.
        }
    }
    if (store.getSkillGestureNum() > 0)
        store.getSkillGestureScoreMultiplier(0.5);
}

void installAndRead(proto::GameContentTO content)
{
    const auto store = make<GameContent>();
    try {
        // The game meets any error here as content that it cannot apply.
        store->updateContent(std::move(content));
    } catch (const std::runtime_error&) {
        return;
    }
    read(*store);
}

} // namespace

void fuzz(std::string_view input)
{
    proto::GameContentTO content;
    try {
        content = proto::decode<proto::GameContentTO>(input);
    } catch (const proto::DecodeError&) {
        return;
    }
    // Whether a location for developers is kept depends on the environment, which the client configuration chooses
    // before any content arrives; this target has none.
    if (std::ranges::any_of(content.locations,
                            [](const auto& location) { return location.id.contains("debugLocation"); }))
        return;
    installAndRead(std::move(content));
}

} // namespace tarrowind
