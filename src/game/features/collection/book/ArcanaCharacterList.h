#pragma once

#include "engine/ui/scrolling/List.h"
#include "game/ui/SpriteBase.h"
#include "proto/Rewards.h"

namespace tarrowind {

class PopupBase;
struct TouchEvent;

/// The left page of the book: the cards of one race or one collection, twelve a page, with how many the player
/// has ever held. Arrows and swipes ask the owner to turn the page; a tapped card opens its details.
class ArcanaCharacterList : public SpriteBase {
public:
    static constexpr int SWIPE_NONE = -1;
    static constexpr int SWIPE_LEFT = 0;
    static constexpr int SWIPE_RIGHT = 1;
    static constexpr int CARDS_PER_PAGE = 12;
    static constexpr double WIDTH = 690;
    static constexpr double GRID_HEIGHT = 531;

    ArcanaCharacterList();

    /// A page turn is asked for: `SWIPE_LEFT` for the next page, `SWIPE_RIGHT` for the previous one.
    Signal<int> pageChanged;

    void setUpRaceFilterCharacterList(const std::optional<std::string>& race);
    void setUpCollectionDataList(const std::optional<proto::CardCollectionTO>& collection);

    /// At once, when there is such a page.
    void nextPage();
    void previousPage();

    /// The grid alone fades, on the game's animation clock.
    void listFadeOut(double seconds, std::function<void()> onComplete = {});
    void listFadeIn(double seconds, std::function<void()> onComplete = {});

    int currentPage() const { return _pageIndex + 1; }
    int maxPages() const;
    int amountOfCharactersCollected() const { return _collected; }
    int totalCharacters() const { return _grid ? _grid->itemCount() : 0; }
    const std::vector<std::string>& listing() const;

    bool isPopUpOpen() const { return _popUp.lock() != nullptr; }
    /// Runs when the open details popup has closed, even if this list is gone by then.
    void afterPopUpCloses(std::function<void()> action);

protected:
    void onInitialize() override;
    void onDispose() override;

private:
    static constexpr double ARROW_WIDTH = 44;

    bool hasPreviousPage() const { return _pageIndex > 0; }
    bool hasNextPage() const { return _pageIndex < maxPages() - 1; }
    void replaceListing(std::vector<std::string> ids);
    void showPage(int index);
    void onGridTouch(const TouchEvent& event);
    void openDetails();

    std::shared_ptr<List<std::string>> _grid;
    std::shared_ptr<DisplayObject> _shadow;
    std::optional<std::string> _race;
    std::optional<proto::CardCollectionTO> _collection;
    std::weak_ptr<PopupBase> _popUp;
    int _collected = 0;
    int _pageIndex = 0;
    int _direction = SWIPE_NONE;
    bool _swipeLocked = false;
};

} // namespace tarrowind
