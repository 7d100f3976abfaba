#pragma once

#include "engine/ui/scrolling/List.h"
#include "game/shell/menu/MenuContent.h"
#include "proto/Rewards.h"

namespace tarrowind {

class ArcanaCharacterList;
class CardCollectionRewards;
class MenuAssetsLoadingScreen;
class RaceSymbol;
class ScreenNavigator;
class TabBar;

/// The room behind the book.
class ArcanaMenuBackground : public SpriteBase {
public:
    ArcanaMenuBackground();

protected:
    void onInitialize() override;
};

/// The collection book: on the left page the cards of a race or of a collection, with how many the player has
/// held; on the right the collections and the chosen one's rewards. It brings its own pack, and starts afresh on
/// every visit, on the first collection.
class ArcanaMenu : public MenuContent {
public:
    ArcanaMenu();

    /// Null until the pack has loaded.
    ArcanaCharacterList* pageList() const { return _pageList.get(); }

protected:
    void onInitialize() override;
    void onDispose() override;

private:
    using CollectionList = List<proto::CardCollectionTO>;

    static constexpr Size BOOK_SIZE{1000, 640};
    static constexpr double FADE_SECONDS = 0.2;

    void build();
    void addRaceTabs(LayoutGroup& book);
    void addCollections(LayoutGroup& book);
    void addFooter(LayoutGroup& book);

    void startChange(std::function<void()> change);
    void changeRaceList();
    void changeCollectionList();
    void turnPage(int direction);
    void setSelectorsTouchable(bool touchable);
    void fadeFooter(double alpha, Callback<> onComplete);
    void updateCounters();

    bool _loaded = false;
    std::shared_ptr<MenuAssetsLoadingScreen> _loadingScreen;
    std::shared_ptr<ArcanaCharacterList> _pageList;
    std::shared_ptr<TabBar> _raceTabs;
    std::shared_ptr<CollectionList> _collectionList;
    std::shared_ptr<ScreenNavigator> _rewardNavigator;
    std::map<std::string, std::shared_ptr<CardCollectionRewards>> _rewardPanels;
    std::shared_ptr<Label> _pageCounter;
    std::shared_ptr<LayoutGroup> _collectedCounter;
    std::shared_ptr<Label> _collectedLabel;
    std::shared_ptr<LayoutGroup> _heading;
    std::shared_ptr<RaceSymbol> _headingIcon;
    std::shared_ptr<Label> _headingLabel;
};

} // namespace tarrowind
