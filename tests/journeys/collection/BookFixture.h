/*
 * Drives the collection book for tests: openBook comes first, and the other helpers then act on
 * the open book through the names of its controls. The base class supplies the game, so the same
 * steps serve plain tests and those repeated on several screens.
 */
#pragma once

#include "engine/ui/controls/Label.h"
#include "game/features/collection/book/ArcanaCharacterList.h"
#include "game/features/collection/book/ArcanaMenu.h"
#include "game/features/collection/rewards/CardCollectionRewards.h"
#include "support/driver/Journey.h"

namespace tarrowind {

/// "mid" has held Rusty Rain, Lantern, Pike Warden and Hedge Archer: the whole of the first collection, and four
/// of the fourteen humans.
template <class Base>
struct BookFixture : Base {
    ArcanaMenu& openBook()
    {
        this->game.tap("button_arcana");
        auto& book = *this->game.template waitFor<ArcanaMenu>();
        this->game.waitUntil("the book's pages", [&book] { return book.pageList() != nullptr; });
        this->game.runFor(800);
        return book;
    }

    // The menu is dereferenced unchecked, so openBook must have returned first.
    ArcanaCharacterList& pages() { return *this->game.template find<ArcanaMenu>()->pageList(); }
    std::string text(const std::string& name) { return this->game.template named<Label>(name).text(); }

    void choose(const std::string& name)
    {
        this->game.tap(name);
        this->game.runFor(600);
    }

    // Both ends are fractions of the page box's width: on a box 500 wide, 0.3 to 0.8 drags 250 to
    // the right at mid-height.
    void swipe(double from, double to)
    {
        const auto box = this->game.find("bookPages")->boundsIn(nullptr);
        this->game.drag({box.x + from * box.width, box.y + box.height / 2},
                        {box.x + to * box.width, box.y + box.height / 2});
        this->game.runFor(600);
    }

    CardCollectionRewards& panel(const std::string& collection)
    {
        return this->game.template named<CardCollectionRewards>(collection + "Rewards");
    }
};

} // namespace tarrowind
