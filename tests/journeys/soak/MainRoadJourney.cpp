/*
 * Walks the main road, then checks that the name was kept and that one skill attack and one tarot
 * card were audited.
 */
#include "game/model/player/GamePlayer.h"
#include "journeys/soak/Walk.h"
#include "support/driver/BattleSteps.h"
#include "support/driver/Journey.h"

namespace tarrowind {

TEST_F(Journey, TheMainRoadFromTheNamePopupToARestart)
{
    walk(game, mainRoad());

    EXPECT_EQ(game.profile().name(), "Ada");
    EXPECT_EQ(audits(game, proto::AuditChangeType::BattleSkillAttack).size(), 1u);
    EXPECT_EQ(audits(game, proto::AuditChangeType::BattleUseTarot).size(), 1u);
}

} // namespace tarrowind
