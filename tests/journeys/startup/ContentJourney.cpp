#include "game/core/Constants.h"
#include "game/model/content/GameContent.h"
#include "game/model/player/AccountManager.h"
#include "journeys/startup/StartUpFixture.h"
#include "proto/GameContent.h"
#include "support/GameFixture.h"
#include "support/GrownContent.h"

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

// The content is judged on a worker while the request queue waits: refused, it is met as a reply that cannot be
// applied, with nothing installed or kept, and asked for again from the popup.
TEST(Content, ContentRefusedAsASyncBringsItInstallsAndKeepsNothingAndIsAskedForAgain)
{
    auto content = GameFixture::sampleContent();
    content.cards.at(1).nextEvolutionCharacterCardId = content.cards.at(0).id;
    content.cards.at(0).nextEvolutionCharacterCardId = content.cards.at(1).id;
    const ContentFolder folder(content, "looping");
    Driver game(folder.path());
    game.installAccount("mid");
    game.installArt();
    game.errors.allow("Cannot apply server response for SyncPlayerCommand: The evolution of card");

    game.launch();
    const auto refused = game.waitFor<ErrorPopup>();
    EXPECT_EQ(refused->title(), "Server error");
    game.tap("Retry");
    game.waitUntil("the popup to close", [&] { return refused->isDisposed(); });
    game.waitFor<ErrorPopup>();
    EXPECT_EQ(game.errors.linesWith("Cannot apply server response for SyncPlayerCommand"), 2);
    EXPECT_FALSE(GameContent::instance().hasContent());
    EXPECT_EQ(AccountManager::instance().player(), nullptr);
    const auto cache = Storage(game.settings).storageDirectory() / ("1818-" + Constants::CLIENT_APP_VERSION());
    EXPECT_FALSE(std::filesystem::exists(cache));
}

} // namespace tarrowind
