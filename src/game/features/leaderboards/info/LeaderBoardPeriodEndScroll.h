#pragma once

#include "game/ui/SpriteBase.h"

namespace tarrowind {

/// A scroll with the days left in a period, read once, and what happens at its end.
class LeaderBoardPeriodEndScroll : public SpriteBase {
public:
    explicit LeaderBoardPeriodEndScroll(int period);

protected:
    void onInitialize() override;

private:
    int _period;
};

} // namespace tarrowind
