#pragma once

#include "game/features/leaderboards/LeaderBoardData.h"
#include "game/ui/SpriteBase.h"

namespace tarrowind {

class LeaderBoardList;
class LeaderBoardPrizeContainer;

/// One board: the ranking with its prize column, or a message when nobody is on it.
class LeaderboardTopListScreen : public SpriteBase {
public:
    LeaderboardTopListScreen();

    void setData(const LeaderBoardPeriodData* period);

    const std::shared_ptr<LeaderBoardList>& list() const { return _list; }
    const std::shared_ptr<LeaderBoardPrizeContainer>& prizeContainer() const { return _prizeContainer; }

protected:
    void onInitialize() override;

private:
    static constexpr double PRIZE_COLUMN_WIDTH = 104;
    static constexpr double CAPTION_SPACE = 30;

    std::shared_ptr<LeaderBoardList> _list;
    std::shared_ptr<LeaderBoardPrizeContainer> _prizeContainer;
    std::shared_ptr<LayoutGroup> _noDataTextContainer;
    bool _isBound = false;
};

} // namespace tarrowind
