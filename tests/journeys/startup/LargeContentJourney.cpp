#include "base/Object.h"
#include "game/core/Constants.h"
#include "game/features/battle/entry/GoToBattleContent.h"
#include "game/features/rewards/daily/DailyRewardCalendarPopUp.h"
#include "game/features/rewards/daily/DailyRewardPopUp.h"
#include "game/features/shop/screen/ShopContent.h"
#include "game/features/worldmap/ButtonLocationMap.h"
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
#include "support/driver/MapSteps.h"

#include <gmock/gmock.h>

#include <algorithm>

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

// A map of a thousand places and five hundred events makes the parts of the buttons that the camera comes to, and
// takes the player to the farthest.
TEST(LargeContent, AMapAtItsBoundsMakesTheButtonsInViewAndGoesToTheFarthest)
{
    const auto content = grownContent(GameFixture::sampleContent(), ContentGrowth::atTheBounds());
    const ContentFolder folder(content, "map");
    Driver game(folder.path());
    game.start("mid");
    game.runFor(1000);

    const auto layer = game.find<ButtonLocationMap>();
    ASSERT_NE(layer, nullptr);
    const auto& buttons = layer->battleLocationButtons();
    const auto built = [&] {
        return std::ranges::count_if(buttons, [](const auto& button) { return button->isBuilt(); });
    };
    ASSERT_GT(buttons.size(), 1000U);
    EXPECT_GT(built(), 0);
    EXPECT_LT(built(), 100);

    const auto& farthest = *std::ranges::max_element(content.locations, {}, [](const proto::LocationTO& location) {
        return location.locationType == "special_location" ? -1.0 : location.x + location.y;
    });
    showOnMap(game, farthest.id);
    game.runFor(1000);
    EXPECT_TRUE(layer->findLocationButton(farthest.id)->isBuilt());
    EXPECT_LT(built(), 200);
    game.screenshot("large-content-map");
    tapMapLocation(game, farthest.id);
    game.waitFor<GoToBattleContent>();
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
