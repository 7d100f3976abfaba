/*
 * Shows the cards of a race or a collection as pages of a grid, with arrows and swipes to turn
 * them. A new listing goes through replaceListing, which counts the owned cards, fills the grid
 * and returns to the first page. Arrows and swipes do not turn the page themselves: they dispatch
 * pageChanged, and the page moves when nextPage or previousPage is called. Tapping a card opens
 * its details popup, which the list remembers without owning it.
 */
#include "game/features/collection/book/ArcanaCharacterList.h"

#include "engine/display/Image.h"
#include "engine/display/Touch.h"
#include "engine/ui/PopUpManager.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/LayoutData.h"
#include "game/features/collection/book/BookListing.h"
#include "game/features/collection/book/BookRenderers.h"
#include "game/features/collection/details/ArcanaDetailsPopUp.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/utils/AnimationClockController.h"
#include "game/utils/DeviceHelper.h"

#include <algorithm>

namespace tarrowind {

ArcanaCharacterList::ArcanaCharacterList() : SpriteBase(true, WIDTH, GRID_HEIGHT)
{
    setLayout(AnchorLayout{});
}

void ArcanaCharacterList::onInitialize()
{
    const auto& arcana = ArcanaAssetManager::manager();
    const double sideMargin = DeviceHelper::isTablet() ? 5 : 15;
    // The grid gets what the two arrows and the two margins leave: the margins take 2 * 15 = 30 in
    // all, or 2 * 5 = 10 on a tablet.
    const double gridWidth = WIDTH - 2 * ARROW_WIDTH - 2 * sideMargin;

    _shadow = addChild(arcana.getScale9Image("book-pageShadow", 20, 15, 60, 70));
    _shadow->setSize(gridWidth, GRID_HEIGHT);
    setLayoutData(*_shadow, centerInParent());

    _grid = addChild(make<List<std::string>>());
    _grid->setName("bookPages");
    _grid->setItemRendererType<ArcanaCharacterListItemRenderer>();
    // 4 columns by 3 rows make 12 cards a page. CARDS_PER_PAGE has to agree with this, or maxPages
    // would count pages differently from the grid.
    _grid->setLayout(TiledRowsLayout{.gap = 8,
                                     .paddingTop = 10,
                                     .paddingBottom = 7,
                                     .horizontalAlign = HorizontalAlign::Center,
                                     .verticalAlign = VerticalAlign::Top,
                                     .requestedColumnCount = 4,
                                     .requestedRowCount = 3,
                                     .paging = Paging::Horizontal});
    // The grid's own scrolling is off in both directions. Pages move through showPage, and
    // onGridTouch reads the swipes.
    _grid->setHorizontalScrollPolicy(ScrollPolicy::Off);
    _grid->setVerticalScrollPolicy(ScrollPolicy::Off);
    _grid->setHasElasticEdges(false);
    _grid->setSnapToPages(true);
    _grid->setScrollBarDisplayMode(ScrollBarDisplayMode::None);
    _grid->setSize(gridWidth, GRID_HEIGHT);
    setLayoutData(*_grid, centerInParent());
    _grid->changed.add(*this, &ArcanaCharacterList::openDetails);
    _grid->addEventListener(TouchEvent::TOUCH, *this, &ArcanaCharacterList::onGridTouch);

    const auto addArrow = [this, &arcana](const char* name, bool left) {
        auto arrow = addChild(make<Button>());
        arrow->setName(name);
        arrow->setDefaultSkin(arcana.getImage(name));
        arrow->setScaleWhenDown(0.8);
        setLayoutData(*arrow, left ? AnchorLayoutData{.left = 0, .verticalCenter = 0}
                                   : AnchorLayoutData{.right = 0, .verticalCenter = 0});
        arrow->onTriggered.add(*this, [this, left] {
            // The names follow the finger, not the arrow: a swipe to the right brings back the
            // previous page, so the left arrow sends SWIPE_RIGHT. At the first or last page, the
            // arrow that leads further does nothing.
            if (left && hasPreviousPage())
                pageChanged.dispatch(SWIPE_RIGHT);
            else if (!left && hasNextPage())
                pageChanged.dispatch(SWIPE_LEFT);
        });
    };
    addArrow("book-arrowLeft", true);
    addArrow("book-arrowRight", false);
}

void ArcanaCharacterList::setUpRaceFilterCharacterList(const std::optional<std::string>& race)
{
    _race = race;
    // An empty race clears the stored filter but leaves the cards shown as they are.
    if (race)
        replaceListing(BookListing::raceListing(*race, BookListing::playerOwned()));
}

void ArcanaCharacterList::setUpCollectionDataList(const std::optional<proto::CardCollectionTO>& collection)
{
    _collection = collection;
    if (collection)
        replaceListing(BookListing::collectionListing(*collection, BookListing::playerOwned()));
}

void ArcanaCharacterList::replaceListing(std::vector<std::string> ids)
{
    const auto owned = BookListing::playerOwned();
    // Has to be counted before the ids are moved into the grid, since the vector's content cannot
    // be relied on after that.
    _collected = static_cast<int>(std::ranges::count_if(ids, owned));
    _grid->setItems(std::move(ids));
    // The old page index could lie beyond the end of a shorter listing.
    showPage(0);
}

const std::vector<std::string>& ArcanaCharacterList::listing() const
{
    return _grid->items();
}

int ArcanaCharacterList::maxPages() const
{
    const int count = totalCharacters();
    // Rounds up, so a partly filled page counts: at 12 cards a page, 25 cards give (25 + 11) / 12
    // = 3. An empty listing gives 11 / 12 = 0, which is raised to 1.
    return std::max(1, (count + CARDS_PER_PAGE - 1) / CARDS_PER_PAGE);
}

void ArcanaCharacterList::nextPage()
{
    if (hasNextPage())
        showPage(_pageIndex + 1);
}

void ArcanaCharacterList::previousPage()
{
    if (hasPreviousPage())
        showPage(_pageIndex - 1);
}

void ArcanaCharacterList::showPage(int index)
{
    // The index is not checked here. nextPage and previousPage check first, and 0 fits every
    // listing, as there is at least one page.
    _pageIndex = index;
    _grid->scrollToPageIndex(index, -1);
}

void ArcanaCharacterList::listFadeOut(double seconds, std::function<void()> onComplete)
{
    AnimationClockController::animate(*_grid, seconds,
                                      {.alpha = 0, .onComplete = {*this, [done = std::move(onComplete)] {
                                                                      // The callback may be left empty, and calling an
                                                                      // empty std::function would throw.
                                                                      if (done)
                                                                          done();
                                                                  }}});
}

void ArcanaCharacterList::listFadeIn(double seconds, std::function<void()> onComplete)
{
    AnimationClockController::animate(*_grid, seconds,
                                      {.alpha = 1, .onComplete = {*this, [done = std::move(onComplete)] {
                                                                      if (done)
                                                                          done();
                                                                  }}});
}

void ArcanaCharacterList::onGridTouch(const TouchEvent& event)
{
    const Touch* touch = event.getTouch(*_grid);
    // When the event holds no touch on the grid, any swipe in progress is dropped and the cards
    // can be selected again.
    if (!touch) {
        _grid->setSelectable(true);
        _direction = SWIPE_NONE;
        return;
    }
    switch (touch->phase) {
    case TouchPhase::Began: _swipeLocked = false; break;
    case TouchPhase::Moved:
        // The first step of more than 1 to either side fixes the direction, and later moves are
        // ignored until the touch ends. A step of -3 gives SWIPE_LEFT, while a step of exactly 1
        // decides nothing yet.
        if (!_swipeLocked) {
            const double step = touch->movementIn(*_grid).x;
            if (step < -1 || step > 1) {
                _swipeLocked = true;
                _direction = step < -1 ? SWIPE_LEFT : SWIPE_RIGHT;
                // Keeps the card under the finger from being selected, which would open its
                // details in the middle of a swipe.
                _grid->setSelectable(false);
            }
        }
        break;
    case TouchPhase::Ended:
        _swipeLocked = false;
        // The swipe takes effect when the finger lifts. A plain tap still has SWIPE_NONE here and
        // dispatches nothing.
        if (_direction == SWIPE_LEFT && hasNextPage())
            pageChanged.dispatch(SWIPE_LEFT);
        else if (_direction == SWIPE_RIGHT && hasPreviousPage())
            pageChanged.dispatch(SWIPE_RIGHT);
        _grid->setSelectable(true);
        _direction = SWIPE_NONE;
        break;
    default: break;
    }
}

void ArcanaCharacterList::openDetails()
{
    const auto* id = _grid->selectedItem();
    // The grid can have no selection, as after the clearSelection at the end of this method.
    if (!id)
        return;
    const auto popUp = make<ArcanaDetailsPopUp>(*id);
    // Passes the close on as an event of this list, so its listeners need not know the popup.
    popUp->addEventListenerOnce(PopupBase::POP_UP_CLOSE, *this, [this] {
        _popUp.reset();
        dispatchEvent(Event(PopupBase::POP_UP_CLOSE));
    });
    _popUp = popUp;
    PopUpManager::instance().addPopUp(popUp);
    // So that the same card can be tapped again.
    _grid->clearSelection();
}

void ArcanaCharacterList::afterPopUpCloses(std::function<void()> action)
{
    // Runs the action after the open popup closes, or at once when there is none. The lock fails
    // for a popup that is already gone, so a stale one is not waited for.
    if (const auto popUp = _popUp.lock())
        popUp->addEventListenerOnce(PopupBase::POP_UP_CLOSE, *popUp, [action = std::move(action)] { action(); });
    else
        action();
}

void ArcanaCharacterList::onDispose()
{
    // Stops fades that are still running before the base class disposes of the list. The grid is
    // null if onInitialize has not run.
    if (_grid)
        AnimationClockController::removeAnimations(*_grid);
    SpriteBase::onDispose();
}

} // namespace tarrowind
