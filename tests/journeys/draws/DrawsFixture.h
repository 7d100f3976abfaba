/*
 * Gives a journey the steps shared by the call to arms tests, on top of whichever base the
 * template is given. A test calls open(), then startDraw(), which returns once three cards can be
 * tapped, and afterwards compares the profile with a cardIds() snapshot through newIds().
 */
#pragma once

#include "game/features/draws/CallToArmsContentView.h"
#include "game/features/draws/CardsSelectionContainer.h"
#include "game/model/cards/CharacterCard.h"
#include "game/model/player/PlayerProfile.h"
#include "support/driver/Journey.h"

#include <map>
#include <set>

namespace tarrowind {

/// The "mid" account has 12000 coins and 600 gems; a card costs 1000 coins or 50 gems, a pack 9000 or 450.
template <class Base>
struct DrawsFixture : Base {
    using Base::game;
    using State = CallToArmsContentView::State;

    CallToArmsContentView& screen() { return *game.template waitFor<CallToArmsContentView>(); }

    void open()
    {
        game.tap("button_cta");
        waitForState(State::Main);
    }

    void waitForState(State state)
    {
        game.waitUntil("the call to arms in its state", [&] {
            const auto view = game.template find<CallToArmsContentView>();
            // The state alone does not end the wait: the view must also be fully opaque.
            return view && view->state() == state && view->alpha() == 1;
        });
        game.runFor(400);
    }

    /// Plays the draw of that button up to the cards on the table.
    void startDraw(const std::string& button)
    {
        game.tap(button);
        waitForState(State::Choosing);
        // Besides the state, the table itself must take touches, so that a tap on a card right
        // after this is not lost.
        game.waitUntil("cards to pick", [&] {
            const auto& table = game.template named<CardsSelectionContainer>("ctaCardsSelection");
            return table.touchable() && table.cards().size() == 3;
        });
    }

    std::set<int> cardIds() { return keysOf(game.profile().getCharacters()); }

    static std::set<int> keysOf(const std::map<int, std::shared_ptr<CharacterCard>>& cards)
    {
        std::set<int> ids;
        for (const auto& [id, card] : cards)
            ids.insert(id);
        return ids;
    }

    // The ids come out ascending, because cardIds() is a sorted set; the pack draws compare their
    // list with this order.
    std::vector<int> newIds(const std::set<int>& before)
    {
        std::vector<int> ids;
        for (const int id : cardIds())
            if (!before.contains(id))
                ids.push_back(id);
        return ids;
    }
};

} // namespace tarrowind
