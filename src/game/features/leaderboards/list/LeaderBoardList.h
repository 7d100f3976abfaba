#pragma once

#include "engine/ui/scrolling/GroupedList.h"
#include "game/features/leaderboards/LeaderBoardData.h"
#include "game/ui/SpriteBase.h"

namespace tarrowind {

class HonourPoints;
class Image;
class Label;
class Scale3Image;

/// A board as one group a band: the band's rows between an empty header and footer. The first four bands are
/// tinted; the header of the band at the top sticks while its rows scroll by.
class LeaderBoardList : public GroupedList<LeaderBoardPlayer, proto::LeaderboardSlotsTO> {
public:
    /// At the end of the layout pass that has given new data their renderers: the prize column lays itself out then.
    Signal<> reset;

    LeaderBoardList();

    int period() const { return _period; }
    void setData(const std::vector<LeaderBoardSlotData>& slots, int period);

    /// The colour of a band's pieces; black beyond the bands that have them.
    static std::uint32_t bandColour(int groupIndex);
    static constexpr int TINTED_BANDS = 4;

private:
    int _period = 0;
};

/// Marks where a band begins, for the prize column.
class LeaderBoardListHeaderRenderer : public GroupedItemRenderer<proto::LeaderboardSlotsTO> {
public:
    LeaderBoardListHeaderRenderer();

    int groupChildrenAmount() const { return groupItemCount(); }
    /// Its list's, or -1 outside one.
    int getPeriod() const;
};

class LeaderBoardListFooterRenderer : public GroupedItemRenderer<proto::LeaderboardSlotsTO> {
public:
    LeaderBoardListFooterRenderer();
};

/// A place on a board: the place itself, 36 square.
class LeaderBoardPositionNumberContainer : public SpriteBase {
public:
    LeaderBoardPositionNumberContainer();

    int position() const { return _position; }
    void setPosition(int position);

protected:
    void onInitialize() override;

private:
    std::shared_ptr<Label> _number;
    int _position = 0;
};

/// A player's level between two dividers in the band's colour.
class LeaderBoardPlayerLevel : public SpriteBase {
public:
    LeaderBoardPlayerLevel();

    unsigned level() const { return _level; }
    void setLevel(unsigned level);
    std::uint32_t colour() const { return _colour; }
    void setColour(std::uint32_t colour);

protected:
    void onInitialize() override;

private:
    static std::string styleSheet();
    void showLevel();

    std::shared_ptr<Label> _label;
    std::shared_ptr<Image> _leftDivider;
    std::shared_ptr<Image> _rightDivider;
    unsigned _level = 0;
    std::uint32_t _colour = 0xFFFFFF;
};

/// Bubbles nowhere: a row tells its mediator that it was tapped.
struct LeaderBoardRowEvent : Event {
    static constexpr EventType<LeaderBoardRowEvent> SELECTED{"LeaderBoardBaseItemRenderer.SELECTED"};

    LeaderBoardRowEvent(EventType<LeaderBoardRowEvent> type, LeaderBoardPlayer player)
        : Event(type), player(std::move(player))
    {
    }

    LeaderBoardPlayer player;
};

/// One player of a board, drawn in the colours of the band: caps where a band begins and ends, a divider between
/// rows. A row works out from its place in the band which of them it shows. A tap asks for the player's details.
///
/// Every row of the list is of this class. The list still keeps the renderers of a band's first row, its last, its
/// only one and the others apart, as it reuses a renderer only for a row of the same place in a band: a renderer is
/// reused at the height and with the caps that it had.
class LeaderBoardBaseItemRenderer : public GroupedItemRenderer<LeaderBoardPlayer> {
public:
    static constexpr double ROW_HEIGHT = 68;
    static constexpr double CAP_HEIGHT = 29;
    static constexpr EventType<LeaderBoardRowEvent> SELECTED = LeaderBoardRowEvent::SELECTED;

    LeaderBoardBaseItemRenderer();

protected:
    void initialize() override;
    void commitData() override;
    void postLayout() override;
    void onTap() override;

private:
    static constexpr double NAME_LEFT = 72;
    /// Between a name and the level's column.
    static constexpr double NAME_GAP = 12;

    bool isInBand() const { return groupIndex() < LeaderBoardList::TINTED_BANDS; }
    bool isFirstOfBand() const { return itemIndex() == 0; }
    bool isLastOfBand() const { return itemIndex() == groupItemCount() - 1; }

    std::shared_ptr<Image> _centre;
    std::shared_ptr<Scale3Image> _topCap;
    std::shared_ptr<Scale3Image> _bottomCap;
    std::shared_ptr<Image> _divider;
    std::shared_ptr<LayoutGroup> _playerContainer;
    std::shared_ptr<Image> _plainBackground;
    std::shared_ptr<LeaderBoardPositionNumberContainer> _badge;
    std::shared_ptr<Image> _firstPlace;
    std::shared_ptr<Label> _name;
    std::shared_ptr<LeaderBoardPlayerLevel> _level;
    std::shared_ptr<HonourPoints> _honour;
};

} // namespace tarrowind
