/*
 * Loads the book's art pack, then builds the book from it: a paged card list on the left, race
 * tabs above, a collection list with reward panels on the right, and a footer of heading and
 * counters. A race and a collection exclude each other: choosing one fades the list and footer
 * out, refills them, clears the other selector and fades them back in. A page turn takes a shorter
 * path that fades the card grid alone. The change handlers reach into the page list, footer, tabs
 * and reward panels, so all of these must exist before the first selection is made.
 */
#include "game/features/collection/book/ArcanaMenu.h"

#include "engine/display/Image.h"
#include "engine/display/SlicedImage.h"
#include "engine/ui/ScreenNavigator.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/controls/TabBar.h"
#include "engine/ui/layout/LayoutData.h"
#include "game/features/collection/book/ArcanaCharacterList.h"
#include "game/features/collection/book/BookRenderers.h"
#include "game/features/collection/rewards/CardCollectionRewards.h"
#include "game/model/content/GameContent.h"
#include "game/model/content/Localization.h"
#include "game/shell/MenuAssetsLoadingScreen.h"
#include "game/ui/FontHelper.h"
#include "game/ui/MenuParts.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/controls/cards/RaceSymbol.h"
#include "game/utils/AnimationClockController.h"
#include "game/utils/DeviceHelper.h"
#include "game/utils/StringUtils.h"

#include <algorithm>

namespace tarrowind {

namespace {

// Left edge of the right page's contents, in the book's unscaled units. The scroll background and
// the reward panels are offset from it, to 733 and 740.
constexpr double RIGHT_PAGE_LEFT = 748;
constexpr double PAGE_LIST_TOP = 60;
constexpr double RACE_TAB_GAP = 14;
constexpr double SELECTED_TAB_DROP = 10;

constexpr std::uint32_t INK = 0x4A2C18;
constexpr std::uint32_t PALE = 0xF4E6C4;

/// Dark on the parchment, pale on the counter's box.
TextRendererFactory titleFont(double size, std::uint32_t colour = INK)
{
    return TextRenderUtils::createCenteredRenderer(FontHelper::FRONTENAC_BOLD_DESC(), size, colour);
}

} // namespace

ArcanaMenuBackground::ArcanaMenuBackground() : SpriteBase(false, 0, 0) {}

// The two lower pieces stand side by side under the top one. Their summed width decides the scale,
// which never drops below 1.
void ArcanaMenuBackground::onInitialize()
{
    const auto& arcana = ArcanaAssetManager::manager();
    const auto top = addChild(arcana.getImage("book-bgTop"));
    const auto bottom = addChild(arcana.getImage("book-bgBottom"));
    bottom->setY(top->height());
    const auto right = addChild(arcana.getImage("book-bgRight"));
    right->setPosition(bottom->width(), top->height());
    // The planks are as wide as a phone; wider screens stretch them, so that no map shows beside the book.
    setScale(std::max(1.0, DeviceHelper::gameWidth() / (bottom->width() + right->width())));
}

ArcanaMenu::ArcanaMenu() : MenuContent(true)
{
    setAlpha(0);
    setLayout(AnchorLayout{});
}

// Shows a loading screen while the pack is fetched. The fields that build() fills stay null until
// progress reaches exactly 1, so code that may run earlier has to check them.
void ArcanaMenu::onInitialize()
{
    _loadingScreen = addChild(make<MenuAssetsLoadingScreen>());
    setLayoutData(*_loadingScreen, fillParent());
    auto& arcana = ArcanaAssetManager::manager();
    arcana.enqueue("arcana");
    arcana.loadQueue(*this, [this](double progress) {
        if (progress == 1)
            build();
    });
}

// Runs once the pack is in. The order matters: the selectors' handlers use the page list, the
// footer and each other, so the first selection comes after everything has been added.
void ArcanaMenu::build()
{
    _loadingScreen->removeFromParent(true);
    _loadingScreen.reset();
    _loaded = true;

    const auto background = addChild(make<ArcanaMenuBackground>());
    setLayoutData(*background, AnchorLayoutData{.right = 0, .verticalCenter = 0});

    // The book is drawn for the widest screens and shrinks to fit the others.
    const auto book = addChild(make<LayoutGroup>(AnchorLayout{}));
    book->setSize(BOOK_SIZE.width, BOOK_SIZE.height);
    // The extra 20 units leave a margin at the sides. A game width of 918 gives 918 / 1020 = 0.9,
    // so the book becomes 900 wide; from 1020 upwards it keeps its full size.
    book->setScale(std::min(1.0, DeviceHelper::gameWidth() / (BOOK_SIZE.width + 20)));
    setLayoutData(*book, AnchorLayoutData{.right = 10, .verticalCenter = 0});
    setLayoutData(*book->addChild(ArcanaAssetManager::manager().getImage("book-bg2")), fillParent());

    // Created before the selectors are wired, since each change goes through it, but added to the
    // book after the footer and the collections.
    _pageList = make<ArcanaCharacterList>();
    addFooter(*book);
    addCollections(*book);
    book->addChild(_pageList);
    setLayoutData(*_pageList, AnchorLayoutData{.top = PAGE_LIST_TOP, .left = 26});
    _pageList->pageChanged.add(*this, &ArcanaMenu::turnPage);
    addRaceTabs(*book);

    addChild(MenuParts::createCloseButton())->onTriggered.add(*this, [this] { goToMainMenu(); });

    // Selecting an entry sends the first collection through the same faded change as a tap would,
    // which touches the race tabs as well. With no collections the page list stays empty.
    if (_collectionList->itemCount() > 0)
        _collectionList->setSelectedIndex(0);
    // Gives the counters a text straight away. Without collections no change follows that would
    // fill them.
    updateCounters();
}

void ArcanaMenu::addFooter(LayoutGroup& book)
{
    const auto& arcana = ArcanaAssetManager::manager();
    const bool isTablet = DeviceHelper::isTablet();

    _heading = book.addChild(make<LayoutGroup>(HorizontalLayout{.gap = 5, .verticalAlign = VerticalAlign::Middle}));
    _heading->setHeight(35);
    _headingIcon = _heading->addChild(make<RaceSymbol>(&ArcanaAssetManager::manager()));
    _headingIcon->setRaceIconOverride(true);
    _headingIcon->setHasDisabledImage(false);
    _headingLabel = _heading->addChild(make<Label>(titleFont(20)));
    _headingLabel->setName("bookHeading");
    // The offset is measured from the book's centre: -(500 - 26 - 345) = -129, which puts the
    // heading at 371, the middle of the 690-wide card list that begins at 26.
    setLayoutData(*_heading,
                  AnchorLayoutData{.top = PAGE_LIST_TOP + ArcanaCharacterList::GRID_HEIGHT + 5,
                                   .horizontalCenter = -(BOOK_SIZE.width / 2 - 26 - ArcanaCharacterList::WIDTH / 2)});

    _pageCounter = book.addChild(make<Label>(titleFont(20)));
    _pageCounter->setName("pageCounter");
    // Starts at 26 + 690 - 80 = 636, so the counter sits under the right end of the card list.
    setLayoutData(*_pageCounter, AnchorLayoutData{.top = PAGE_LIST_TOP + ArcanaCharacterList::GRID_HEIGHT + 10,
                                                  .left = 26 + ArcanaCharacterList::WIDTH - 80});

    _collectedCounter = book.addChild(make<LayoutGroup>(AnchorLayout{}));
    _collectedCounter->setBackgroundSkin(arcana.getScale9Image("book-counter", 17, 17, 7, 7));
    _collectedCounter->setSize(isTablet ? 155 : 180, 22);
    _collectedLabel = _collectedCounter->addChild(make<Label>(titleFont(isTablet ? 16 : 19, PALE)));
    _collectedLabel->setName("collectedCounter");
    setLayoutData(*_collectedLabel, centerInParent());
    setLayoutData(*_collectedCounter, AnchorLayoutData{.bottom = 22, .left = 44});
}

void ArcanaMenu::addCollections(LayoutGroup& book)
{
    constexpr double LIST_TOP = 84;
    const auto scrollBackground =
        book.addChild(ArcanaAssetManager::manager().getScale9Image("book-scrollBg", 45, 45, 10, 10));
    scrollBackground->setSize(208, 335);
    setLayoutData(*scrollBackground, AnchorLayoutData{.top = LIST_TOP - 18, .left = RIGHT_PAGE_LEFT - 15});

    _collectionList = book.addChild(make<CollectionList>());
    _collectionList->setName("collectionList");
    _collectionList->setItemRendererType<CharacterCollectionItemRenderer>();
    _collectionList->setLayout(VerticalLayout{.gap = 10, .paddingRight = 24});
    // Five entries fit without scrolling: 5 * 52 + 4 * 10 = 300 of the 305 units.
    _collectionList->setSize(238, 305);
    _collectionList->setScrollBarDisplayMode(ScrollBarDisplayMode::Fixed);
    _collectionList->setHorizontalScrollPolicy(ScrollPolicy::Off);
    setLayoutData(*_collectionList, AnchorLayoutData{.top = LIST_TOP, .left = RIGHT_PAGE_LEFT});
    const auto& collections = GameContent::instance().collectionBookCollections();
    _collectionList->setItems({collections.begin(), collections.end()});
    // Connected after the items are set, so that filling the list starts no change. The index
    // check ignores the signal that comes when a race choice clears this selection; without it the
    // two selectors would keep triggering each other.
    _collectionList->changed.add(*this, [this] {
        if (_collectionList->selectedIndex() >= 0)
            startChange([this] { changeCollectionList(); });
    });

    _rewardNavigator = book.addChild(make<ScreenNavigator>());
    _rewardNavigator->setSize(CardCollectionRewards::WIDTH, CardCollectionRewards::HEIGHT);
    setLayoutData(*_rewardNavigator,
                  AnchorLayoutData{.top = 19, .left = RIGHT_PAGE_LEFT - 8, .topAnchorDisplayObject = _collectionList});
    // Each panel is registered under its collection's id twice: the navigator shows it by that id,
    // and the map lets changeCollectionList() hand it fresh data.
    for (const auto& collection : GameContent::instance().collectionBookCollections()) {
        auto panel = make<CardCollectionRewards>();
        panel->setName(collection.id + "Rewards");
        _rewardPanels[collection.id] = panel;
        _rewardNavigator->addScreen(collection.id, panel);
    }
}

void ArcanaMenu::addRaceTabs(LayoutGroup& book)
{
    // The initializer below takes its own copy of this handle, because it is stored in the tab bar
    // and may be called after this method has returned.
    const auto races = GameContent::instance().hold(GameContent::instance().getRaces());
    _raceTabs = book.addChild(make<TabBar>());
    _raceTabs->setGap(RACE_TAB_GAP);
    _raceTabs->setDistributeTabSizes(false);
    // Looks its race up by tab index, so the items must be added in the same order as the races.
    // It has to be set before setItems().
    _raceTabs->setTabInitializer([races](ToggleButton& tab, int index) {
        const auto& arcana = ArcanaAssetManager::manager();
        tab.setDefaultSkin(arcana.getImage("button_races"));
        tab.setDefaultSelectedSkin(arcana.getImage("button_races"));
        const auto symbol = make<RaceSymbol>();
        symbol->setRace(races->at(static_cast<std::size_t>(index)));
        tab.setDefaultIcon(symbol);
        tab.setName(races->at(static_cast<std::size_t>(index)) + "Tab");
    });
    std::vector<TabItem> items;
    for (const auto& race : *races)
        items.push_back({.id = race, .label = ""});
    // Index -1 leaves every tab unselected, as the book opens on a collection.
    _raceTabs->setItems(std::move(items), -1);
    setLayoutData(*_raceTabs, AnchorLayoutData{.top = 8, .left = 60});
    _raceTabs->changed.add(*this, [this] {
        // Runs for deselection too, so that the icon of the tab that lost the selection moves back
        // up. The loop ends when getTabAt() returns null past the last tab.
        for (int index = 0; const auto tab = _raceTabs->getTabAt(index); ++index)
            tab->setIconOffset(0, tab->isSelected() ? SELECTED_TAB_DROP : 0);
        // A collection choice sets the index to -1, and that must not start a second change.
        if (_raceTabs->selectedIndex() >= 0)
            startChange([this] { changeRaceList(); });
    });
}

// Wraps a change of listing in a fade-out and a fade-in of 0.2 seconds each. The selectors and the
// list refuse touches for the whole 0.4 seconds, so a tap can't begin another change halfway.
void ArcanaMenu::startChange(std::function<void()> change)
{
    setSelectorsTouchable(false);
    _pageList->setTouchable(false);
    _pageList->listFadeOut(FADE_SECONDS);
    // The list and the footer fade for the same time, so the footer's completion serves for both.
    // The change runs there, while the old content is invisible.
    fadeFooter(0, {*this, [this, change = std::move(change)] {
                       change();
                       _pageList->listFadeIn(FADE_SECONDS);
                       fadeFooter(1, {*this, [this] {
                                          updateCounters();
                                          setSelectorsTouchable(true);
                                          _pageList->setTouchable(true);
                                      }});
                   }});
}

// Runs between the two fades of startChange(). The tab is read at that moment, not when it was
// tapped, hence the null check.
void ArcanaMenu::changeRaceList()
{
    const auto* tab = _raceTabs->selectedItem();
    if (!tab)
        return;
    const std::string race = tab->id;
    // Fires the collection list's changed signal with no selection, which its handler ignores.
    _collectionList->clearSelection();
    _rewardNavigator->setVisible(false);
    _headingIcon->setVisible(true);
    // Hiding alone would leave the icon's space in the heading's row, so it is also put in or
    // taken out of the layout; the text then stays centred.
    setIncludeInLayout(*_headingIcon, true);
    // With the icon override on, the heading takes a book-specific name: a race "x" becomes
    // "book-xIcon".
    _headingIcon->setRace("book-" + race + "Icon");
    _pageList->setUpRaceFilterCharacterList(race);
    _headingLabel->setText(Localization::getText(race));
}

// The counterpart of changeRaceList(): clears the race tabs, hides the race icon and brings up the
// collection's reward panel.
void ArcanaMenu::changeCollectionList()
{
    const auto* selected = _collectionList->selectedItem();
    if (!selected)
        return;
    // A copy, so that the signals fired by the calls below can't pull the data away from under
    // this method.
    const auto collection = *selected;
    _raceTabs->setSelectedIndex(-1);
    _rewardNavigator->setVisible(true);
    _headingIcon->setVisible(false);
    setIncludeInLayout(*_headingIcon, false);
    _pageList->setUpCollectionDataList(collection);
    _rewardNavigator->showScreen(collection.id);
    // The page list must already hold this collection, since its counts decide whether the set is
    // complete: 9 of 10 gives false, 10 of 10 true. The lookup throws for an unknown id, so the
    // panels and the list have to come from the same collections.
    _rewardPanels.at(collection.id)
        ->setData(collection, _pageList->amountOfCharactersCollected() == _pageList->totalCharacters());
    _headingLabel->setText(Localization::getText(collection.displayNameId));
}

// Handles both arrows and swipes. The list is locked until the new page has faded in, and any
// direction other than SWIPE_LEFT goes back a page.
void ArcanaMenu::turnPage(int direction)
{
    _pageList->setTouchable(false);
    _pageList->listFadeOut(FADE_SECONDS, [this, direction] {
        if (direction == ArcanaCharacterList::SWIPE_LEFT)
            _pageList->nextPage();
        else
            _pageList->previousPage();
        // The page number changes while the grid is hidden; the footer itself doesn't fade here.
        updateCounters();
        _pageList->listFadeIn(FADE_SECONDS, [this] { _pageList->setTouchable(true); });
    });
}

void ArcanaMenu::setSelectorsTouchable(bool touchable)
{
    _raceTabs->setTouchable(touchable);
    _collectionList->setTouchable(touchable);
}

// The three parts run side by side for the same time. The heading's animation alone carries the
// callback, so that it runs once and not three times.
void ArcanaMenu::fadeFooter(double alpha, Callback<> onComplete)
{
    AnimationClockController::animate(*_collectedCounter, FADE_SECONDS, {.alpha = alpha});
    AnimationClockController::animate(*_pageCounter, FADE_SECONDS, {.alpha = alpha});
    AnimationClockController::animate(*_heading, FADE_SECONDS, {.alpha = alpha, .onComplete = std::move(onComplete)});
}

// Must follow every change of listing or page, as the labels don't watch the page list. The page
// number is one-based: page index 0 of three pages reads "1/3".
void ArcanaMenu::updateCounters()
{
    _collectedLabel->setText(StringUtils::format("{0}/{1} COLLECTED", _pageList->amountOfCharactersCollected(),
                                                 _pageList->totalCharacters()));
    _pageCounter->setText(StringUtils::format("{0}/{1}", _pageList->currentPage(), _pageList->maxPages()));
}

// The page list is null when the menu goes before its pack has loaded; the pack is then purged at
// once. The delayed purge captures nothing of the menu, which is gone by the time it runs.
void ArcanaMenu::onDispose()
{
    // The details popup draws from the pack, and may outlive the book.
    if (_pageList && _pageList->isPopUpOpen())
        _pageList->afterPopUpCloses([] { ArcanaAssetManager::purge(); });
    else
        ArcanaAssetManager::purge();
    MenuContent::onDispose();
    // Stops a fade that is still under way, whose callback would otherwise reach into the disposed
    // menu. The casts give the label and the groups one common type for the loop, and the entries
    // are null if build() never ran.
    for (const auto& faded :
         {std::static_pointer_cast<Object>(_collectedCounter), std::static_pointer_cast<Object>(_pageCounter),
          std::static_pointer_cast<Object>(_heading)})
        if (faded)
            AnimationClockController::removeAnimations(*faded);
}

} // namespace tarrowind
