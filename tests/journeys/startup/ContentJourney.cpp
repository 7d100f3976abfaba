#include "game/model/content/GameContent.h"
#include "journeys/startup/StartUpFixture.h"
#include "proto/GameContent.h"

namespace tarrowind {

// A sync's content is held once: the store takes the lists where its reply was decoded, not a copy of them.
TEST_F(StartUp, TheContentOfASyncIsTakenFromItsReplyNotCopied)
{
    install();
    game.launch();
    game.waitForScene("GAME_MENU");

    const auto& content = GameContent::instance();
    ASSERT_FALSE(content.dailyRewards().empty());
    EXPECT_NE(content.dailyRewards().get_allocator().arena(), nullptr);
    EXPECT_NE(content.tarotCards().get_allocator().arena(), nullptr);
}

} // namespace tarrowind
