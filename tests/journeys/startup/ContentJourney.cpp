#include "base/Files.h"
#include "game/core/Constants.h"
#include "game/model/content/GameContent.h"
#include "game/model/player/AccountManager.h"
#include "journeys/startup/StartUpFixture.h"
#include "proto/GameContent.h"
#include "proto/PlayerState.h"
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

// A player that cannot be built over the content of its sync refuses the sync whole: the content of the device
// answers again and stays kept, and so it does after each Retry.
TEST(Content, ASyncWhosePlayerIsRefusedLeavesTheContentBeforeItInstalledAndKept)
{
    auto newer = GameFixture::sampleContent();
    newer.version += 1;
    const ContentFolder folder(newer, "newer");
    Driver game(folder.path());
    installEdited(game, "mid", [](proto::PlayerStateTO& state) {
        auto stranger = state.profile->cards.front();
        stranger.id = 990'001;
        stranger.refId = "unheardOf";
        state.profile->cards.push_back(stranger);
    });
    game.installArt();
    const auto before = GameFixture::sampleContent();
    // Kept by the version of the client that the device runs.
    const auto cache = Storage(game.settings).storageDirectory() / ("1818-" + game.settings.application.versionNumber);
    replaceFile(cache, asBytes(proto::encode(before)));
    const auto kept = readWholeFile(cache);
    game.errors.allow("Cannot apply server response for SyncPlayerCommand: unknown card ref id unheardOf");
    const auto expectTheContentBefore = [&] {
        game.runFor(100);
        const auto& store = GameContent::instance();
        EXPECT_EQ(store.contentVersion(), before.version);
        EXPECT_EQ(store.editionCount(), 1U);
        EXPECT_EQ(readWholeFile(cache), kept);
        EXPECT_EQ(AccountManager::instance().player(), nullptr);
    };

    game.launch();
    auto refused = game.waitFor<ErrorPopup>();
    expectTheContentBefore();
    for (int retry = 1; retry <= 2; ++retry) {
        SCOPED_TRACE(retry);
        game.tap("Retry");
        game.waitUntil("the popup to close", [&] { return refused->isDisposed(); });
        refused = game.waitFor<ErrorPopup>();
        EXPECT_EQ(game.errors.linesWith("Cannot apply server response for SyncPlayerCommand"), retry + 1);
        expectTheContentBefore();
    }
}

} // namespace tarrowind
