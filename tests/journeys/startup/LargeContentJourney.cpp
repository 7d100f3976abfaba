#include "base/Object.h"
#include "game/core/Constants.h"
#include "game/features/rewards/daily/DailyRewardCalendarPopUp.h"
#include "game/features/rewards/daily/DailyRewardPopUp.h"
#include "game/features/shop/screen/ShopContent.h"
#include "game/model/content/GameContent.h"
#include "game/model/player/AccountManager.h"
#include "game/model/shop/IShopProduct.h"
#include "game/ui/popups/ErrorPopup.h"
#include "journeys/rewards/RewardSteps.h"
#include "platform/Storage.h"
#include "proto/Account.h"
#include "support/GameFixture.h"
#include "support/GrownContent.h"
#include "support/driver/Driver.h"

#include <gmock/gmock.h>

namespace tarrowind {
namespace {

int live(const std::string& className)
{
    return liveObjectsByClass()[className];
}

// Content with as many entries of each kind as the game takes: the calendar builds the tiles in view, each of a
// thousand days sharing one copy of the month, the shop the tiles of its products in view, and the game starts again
// on what it kept.
TEST(LargeContent, AtItsBoundsTheScreensBuildOnlyWhatIsSeen)
{
    const auto content = grownContent(GameFixture::sampleContent(), ContentGrowth::atTheBounds());
    const ContentFolder folder(content, "bounds");
    Driver game(folder.path());
    game.showsDailyReward = true;
    startHavingClaimed(game, 3);

    waitForCalendar(game);
    const auto& days = *game.find<DailyRewardCalendarPopUp::Days>();
    ASSERT_EQ(days.itemCount(), 1000);
    EXPECT_EQ(days.itemAt(0).calendarData, days.itemAt(999).calendarData);
    EXPECT_LT(live("DayRewardItemRenderer"), 100);
    EXPECT_GE(live("DayRewardItemRenderer"), 10);

    openTodaysClaim(game);
    game.tap("claimButton");
    game.waitUntilGone<DailyRewardPopUp>();
    game.waitUntilGone<DailyRewardCalendarPopUp>();
    EXPECT_EQ(game.profile().lastClaimedRewardId(), 4);

    // A tab of a hundred products scrolls, with tiles for those in view.
    game.tap("button_shop");
    game.waitFor<ShopContent>();
    game.runFor(1000);
    const auto& products = *game.find<List<std::shared_ptr<const IShopProduct>>>();
    EXPECT_GT(products.itemCount(), 100);
    EXPECT_GT(products.maxHorizontalScrollPosition(), 0);
    EXPECT_LT(live("ShopItemRenderer"), 20);
    game.screenshot("large-content-shop");

    game.restart();
    EXPECT_EQ(GameContent::instance().dailyRewards().size(), 1000U);
}

// The store folds locations of one id into one, so that a state is weighed against the locations that it will meet,
// not against the reply's list: one that holds more than those allow keeps nothing of the reply.
TEST(LargeContent, AStateWeighedAgainstTheLocationsOfOneIdIsRefusedBeforeItsContentIsKept)
{
    auto content = GameFixture::sampleContent();
    content.version += 1;
    const auto copied = content.locations.front();
    for (int copy = 0; copy < 900; ++copy)
        content.locations.push_back(copied);
    const ContentFolder folder(content, "folded");
    Driver game(folder.path());
    game.installAccount("mid");
    game.installArt();
    proto::PlayerStateTO stored;
    game.server().editAccount([&](proto::StoredAccount& account) {
        stored = *account.progress->state;
        // Within what the reply's thousand locations would allow, far beyond what its two dozen ids do.
        account.progress->state->pvpPreviousOccupiedLocations.resize(200);
    });
    game.errors.expect("Cannot apply server response for SyncPlayerCommand: The player's state holds 200 arena "
                       "locations held before");

    game.launch();
    game.waitFor<ErrorPopup>();
    const auto cache = Storage(game.settings).storageDirectory() / ("1818-" + Constants::CLIENT_APP_VERSION());
    EXPECT_FALSE(std::filesystem::exists(cache)) << "the content of the refused reply";
    EXPECT_EQ(GameContent::instance().contentVersion(), 0) << "nothing installed";
    EXPECT_EQ(AccountManager::instance().player(), nullptr);

    game.server().editAccount([&](proto::StoredAccount& account) {
        *account.progress->state = stored;
        account.lastRequest.clear();
    });
    game.tap("Retry");
    game.waitForScene("GAME_MENU");
    EXPECT_TRUE(std::filesystem::exists(cache));
    EXPECT_EQ(GameContent::instance().contentVersion(), content.version);
}

} // namespace
} // namespace tarrowind
