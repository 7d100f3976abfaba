#pragma once

#include "game/features/leaderboards/LeaderBoardData.h"
#include "game/ui/popups/PopupBase.h"
#include "game/ui/tiles/CardListItem.h"

namespace tarrowind {

template <class Item>
class List;
class GamePlayer;
class HonourPoints;
class Image;
class LeaderBoardPositionNumberContainer;
class MenuAssetsLoadingScreen;
class TeamSwitcher;

/// A ranked player's place and name on a tile of the band's colour.
class LeaderBoardDetailsPopUpTitle : public SpriteBase {
public:
    static constexpr double WIDTH = 233;
    static constexpr double HEIGHT = 94;

    LeaderBoardDetailsPopUpTitle();

    void setData(const LeaderBoardPlayer& row);

protected:
    void onInitialize() override;

private:
    void refresh();

    int _playerPosition = 0;
    int _rankPosition = 0;
    std::string _name;
    std::shared_ptr<LayoutGroup> _backgroundHolder;
    std::shared_ptr<LeaderBoardPositionNumberContainer> _badge;
    std::shared_ptr<Image> _firstPlace;
    std::shared_ptr<Label> _nameLabel;
};

/// Another player's teams, looked at and switched without anything being saved. It waits for the server at first.
class LeaderBoardPlayerDetailsPopUp : public PopupBase {
public:
    LeaderBoardPlayerDetailsPopUp();

    void setData(std::shared_ptr<GamePlayer> player, const LeaderBoardPlayer& row);

    /// Null until the answer has come.
    const std::shared_ptr<GamePlayer>& player() const { return _player; }

protected:
    void onInitialize() override;
    void onAddedToStage() override;

private:
    using CardList = List<CardListItem>;

    void showTeam();
    void buildTotals();
    void setPartsVisible(bool visible);

    std::shared_ptr<GamePlayer> _player;
    std::shared_ptr<MenuAssetsLoadingScreen> _loading;
    std::shared_ptr<LayoutGroup> _titleArea;
    std::shared_ptr<LayoutGroup> _detailsArea;
    std::shared_ptr<CardList> _cards;
    std::shared_ptr<TeamSwitcher> _switcher;
    std::shared_ptr<LayoutGroup> _totals;
    std::shared_ptr<HonourPoints> _honour;
    std::vector<std::shared_ptr<DisplayObject>> _parts;
};

} // namespace tarrowind
