/*
 * Tests popups from opening to disposal: stacking and dimming, closing, errors during play, and
 * what lies around them, such as the bars and the tutorial layer. Most popups are opened directly
 * through the popup manager, while one error goes through the presenter used for requests. The
 * tests keep shared pointers to the popups, so they can still ask about disposal after a popup has
 * left the stage. Waits are chosen to fall during or after an animation.
 */
#include "engine/display/Stage.h"
#include "engine/ui/controls/ImageLoader.h"
#include "game/features/startup/PreloaderScene.h"
#include "game/shell/GameMenuScene.h"
#include "game/shell/navbar/BottomNavBar.h"
#include "game/shell/tutorial/Tutorial.h"
#include "game/ui/GlobalParticleLayer.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/controls/ParticleAnimation.h"
#include "game/ui/popups/ConfirmOrCancelPopup.h"
#include "game/ui/popups/ConfirmWithCloseButton.h"
#include "game/ui/popups/CustomPopUpManager.h"
#include "game/ui/popups/ErrorPopup.h"
#include "game/ui/popups/RpcPopupPresenter.h"
#include "game/ui/popups/VersionUpgradePopup.h"
#include "platform/AddressOpener.h"
#include "platform/Platform.h"
#include "support/driver/Journey.h"

namespace tarrowind {
namespace {

// Builds the popup and adds it to the manager in one step; the pointer returned keeps the object
// readable after it closes.
template <class T, class... Args>
std::shared_ptr<T> openPopup(Args&&... args)
{
    return PopUpManager::instance().addPopUp(make<T>(std::forward<Args>(args)...));
}

// Its own dimming of 0.9 sets it apart from the 0.6 expected for the ordinary question beneath it.
struct DarkPopup : ConfirmWithCloseButton {
    DarkPopup() : ConfirmWithCloseButton({}, "Skip the tutorial?", "You can't take it again.") { setModalAlpha(0.9); }
};

using PopupJourney = Journey;
using PopupsOnEachScreen = JourneyOnEachScreen;
INSTANTIATE_TEST_SUITE_P(Screens, PopupsOnEachScreen, EACH_SCREEN);

TEST_P(PopupsOnEachScreen, StackedPopupsEachDimAndTheBarsReturnAfterTheLast)
{
    game.start();
    const auto lower =
        openPopup<ConfirmOrCancelPopup>("Sell Rusty Rain?", Callback<>{}, Callback<>{}, "For 120 coins.");
    game.runFor(500);
    screenshot("popup-question");
    const auto upper = openPopup<DarkPopup>();
    game.runFor(500);
    screenshot("popup-stacked");

    EXPECT_EQ(PopUpManager::instance().overlayOf(*lower)->alpha(), 0.6);
    EXPECT_EQ(PopUpManager::instance().overlayOf(*upper)->alpha(), 0.9);

    game.tap("closeButton");
    game.runFor(800);
    EXPECT_TRUE(upper->isDisposed());
    // The lower question is still open, so closing the upper one must not bring the bars back yet.
    EXPECT_FALSE(game.find<BottomNavBar>());

    game.tap("No");
    game.runFor(800);
    EXPECT_TRUE(touchablePoint(*game.waitFor("button_team")));
}

TEST_P(PopupsOnEachScreen, AnErrorDialogWorksWithOnlyTheEmbeddedPack)
{
    game.errors.expect("server error for request");
    game.installAccount("mid");
    // The fault has to be in place before the launch, because the player's sync is part of the
    // start.
    game.addFault({.operation = proto::ReqRepType::SyncPlayer, .serverStatus = proto::ServerStatus::SERVER_ERROR});
    game.launch();
    const auto popup = game.waitFor<ErrorPopup>();
    game.runFor(500);
    screenshot("popup-error");

    // Proves that the lobby's pack is not loaded at this point, so the picture found next cannot
    // have come from it.
    EXPECT_FALSE(LobbyAssets::manager().textureExists("divider"));
    EXPECT_TRUE(game.find<ImageLoader>(popup.get())->isLoaded());
    game.tap("confirmButton");
    game.waitForScene("GAME_MENU");
}

TEST_F(PopupJourney, OnlyTheFirstCloseCountsAndItsCallbackPrecedesTheEvent)
{
    game.start();
    Scope owner;
    std::string order;
    const auto popup = openPopup<ConfirmOrCancelPopup>("Sure?", Callback<>{owner, [&] { order += "yes "; }});
    popup->addEventListener(PopupBase::POP_UP_CLOSE, owner, [&] { order += "closed"; });
    EXPECT_FALSE(popup->touchable());
    // Measured as the popup opens and again 150 ms into its closing. The centre has to stay put
    // while the popup animates.
    const Point center = popup->bounds().center();

    game.tap("Yes");
    game.runFor(150);
    EXPECT_NEAR(distance(popup->bounds().center(), center), 0, 1e-6);
    // A second close while the first is running: its callback is dropped, so "again " must not
    // show up in the order.
    popup->close([&] { order += "again "; });
    game.runFor(500);

    EXPECT_EQ(order, "yes closed");
}

TEST_F(PopupJourney, TheTutorialLayerReturnsOnlyAfterTheLastErrorPopup)
{
    game.start();
    const auto first = openPopup<ErrorPopup>("First");
    const auto second = openPopup<VersionUpgradePopup>();
    // This one is not an error popup and stays open to the end. The tutorial layer returns in
    // spite of it, once both error popups are gone.
    openPopup<DarkPopup>();

    PopUpManager::instance().removePopUp(*second, true);
    EXPECT_FALSE(game.find<Tutorial>());
    PopUpManager::instance().removePopUp(*first, true);
    EXPECT_TRUE(game.find<Tutorial>());
}

TEST_F(PopupJourney, TwoErrorPopupsReloadTheGameOnce)
{
    game.start();
    openPopup<RpcErrorPopup>("First", "Failure");
    openPopup<RpcErrorPopup>("Second", "Failure");
    game.tap("confirmButton");
    game.waitFor<PreloaderScene>();
    game.waitForScene("GAME_MENU");
    // Leaves time for a second reload to show itself, which the counts below would then reveal.
    game.runFor(5000);

    EXPECT_EQ(game.errors.linesWith("Closed all popups"), 1);
    EXPECT_EQ(game.errors.linesWith("Switch to the same scene"), 0);
    EXPECT_TRUE(touchablePoint(*game.waitFor("button_team")));
}

TEST_F(PopupJourney, AnErrorThatStopsPlayStaysAboveThePopupsOpenedAfterIt)
{
    game.start();
    Scope owner;
    bool retried = false;
    RpcPopupPresenter().showErrorPopup({"No connection", "Check your network.", "Retry", ErrorPopup::DEFAULT_IMAGE},
                                       {owner, [&] { retried = true; }});
    // The newest popup is the last in the manager's list.
    const auto error = std::dynamic_pointer_cast<ErrorPopup>(PopUpManager::instance().popUps().back());
    ASSERT_TRUE(error);
    const auto later = openPopup<ConfirmOrCancelPopup>("Sell Rusty Rain?", Callback<>{});
    game.runFor(500);
    game.screenshot("popup-error-over-a-later-one");

    const auto& manager = PopUpManager::instance();
    // The layer is fetched while the error is still on the stage, since its parent can't be asked
    // for once it has been removed.
    const Container& layer = *error->parent();
    // From bottom to top the order is the later popup's dim, the later popup, then the error's
    // dim. If the first has index 0, the others have 1 and 2, although the later popup was opened
    // last.
    EXPECT_EQ(layer.getChildIndex(*manager.overlayOf(*later)) + 1, layer.getChildIndex(*later));
    EXPECT_EQ(layer.getChildIndex(*later) + 1, layer.getChildIndex(*manager.overlayOf(*error)));
    EXPECT_FALSE(touchablePoint(*game.find("Yes", later.get())));
    // Compared after the error has gone, to show that reordering the layer does not move the popup
    // below.
    const Rect box = later->boundsIn(nullptr);

    game.tap("Retry");
    game.waitUntil("the error's end", [&] { return error->isDisposed(); });
    EXPECT_TRUE(retried);
    EXPECT_EQ(layer.children().back(), later);
    EXPECT_EQ(*(layer.children().end() - 2), manager.overlayOf(*later));
    EXPECT_EQ(later->boundsIn(nullptr), box);
    game.tap("Yes");
    game.waitUntil("the later one's end", [&] { return later->isDisposed(); });
}

TEST_F(PopupJourney, TheUpgradeButtonOpensTheStoreAndTheDialogStays)
{
    game.errors.allow("Attribution is not supported");
    // The device and the store's address are set before the start, so the game comes up with them.
    game.settings.device.manufacturer = "Android Linux";
    game.settings.services["playStoreUrl"] = "https://store.example/tarrowind";
    game.start();
    openPopup<VersionUpgradePopup>();
    game.tap("confirmButton");
    game.runFor(1000);
    game.screenshot("popup-upgrade");

    EXPECT_THAT(game.platform().addressOpener().opened(), testing::ElementsAre("https://store.example/tarrowind"));
    EXPECT_TRUE(game.find<VersionUpgradePopup>());
}

TEST_F(PopupJourney, ACoinShowerPlaysAndGoes)
{
    game.start();
    GlobalParticleLayer::addOneShotAnimation("coinShower", LobbyAssets::manager(), {568, 320}, 1.5);
    game.runFor(500);
    game.screenshot("coin-shower");
    // With a duration of 1.5 seconds the shower is still there after 500 + 900 = 1400 ms and gone
    // after another 200, at 1600 ms. The layer itself remains, without children.
    game.runFor(900);
    EXPECT_TRUE(game.find<OneShotParticleAnimation>());
    game.runFor(200);
    EXPECT_EQ(game.find<GlobalParticleLayer>()->numChildren(), 0);
}

} // namespace
} // namespace tarrowind
