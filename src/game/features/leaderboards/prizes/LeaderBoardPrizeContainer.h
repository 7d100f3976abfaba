#pragma once

#include "game/ui/SpriteBase.h"
#include "proto/Leaderboards.h"

#include <array>
#include <map>

namespace tarrowind {

class Button;
class LeaderBoardList;
class LeaderBoardListHeaderRenderer;

/// One prize beside its band: a tile that opens the prize popup.
class LeaderBoardPrize : public SpriteBase {
public:
    LeaderBoardPrize();

    /// Shows the band of that header; clears the tile without one.
    void setLeaderBoard(const LeaderBoardListHeaderRenderer* header);
    /// Shows the band's prize; a band without one leaves the tile hidden.
    void setPrize(const proto::LeaderboardSlotsTO* slot);
    /// 0 when cleared.
    int leaderBoardIndex() const { return _leaderBoardIndex; }
    bool isShown() const { return isEnabled(); }
    void setShown(bool shown);

protected:
    void onInitialize() override;
    void onAddedToStage() override;

private:
    std::shared_ptr<DisplayObject> makeIcon() const;

    std::shared_ptr<Button> _button;
    std::shared_ptr<DisplayObject> _icon;
    std::optional<proto::LeaderboardSlotsTO> _slot;
    int _leaderBoardIndex = 0;
    int _period = 0;
};

/// The column of prizes beside a ranking: five tiles that follow the bands in view, fading further down.
class LeaderBoardPrizeContainer : public SpriteBase {
public:
    static constexpr int TILE_COUNT = 5;

    LeaderBoardPrizeContainer();

    /// Once: the column follows this list from now on.
    void setLeaderBoardList(std::shared_ptr<LeaderBoardList> list);

    /// The bands whose headers are in view and which have rows, as group indices.
    static void processListPrizes(const std::map<int, LeaderBoardListHeaderRenderer*>& headers, const Rect& listBounds,
                                  std::vector<int>& shown);

    const std::array<std::shared_ptr<LeaderBoardPrize>, TILE_COUNT>& tiles() const { return _tiles; }

protected:
    void onInitialize() override;
    void onCreationComplete() override;
    void onDispose() override;

private:
    void recompute();
    void assignTiles();
    void placeTiles();

    std::weak_ptr<LeaderBoardList> _list;
    Scope _listening{*this};
    std::map<int, LeaderBoardListHeaderRenderer*> _headers;
    std::array<std::shared_ptr<LeaderBoardPrize>, TILE_COUNT> _tiles;
    Rect _listBounds;
    std::vector<int> _shownSlots;
    /// The bands that the tiles were last given.
    std::vector<int> _assignedSlots;
    bool _dataReset = false;
};

} // namespace tarrowind
