/*
 * Drives the game through the test driver and compares what the menu bars and shared controls show
 * with the player's own state. The tests on stamina, mail and the banner change the player or the
 * clock and then read the texts back. The later tests use a fixture whose constructor starts the
 * game and opens a sheet, so a test body can place controls there at once. Taps then go through
 * the driver, and the results are read from the controls, from callbacks and from the profile.
 */
#include "engine/display/Stage.h"
#include "engine/ui/PopUpManager.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/layout/LayoutData.h"
#include "game/clocks/GameClock.h"
#include "game/events/MenuEvents.h"
#include "game/model/content/GameContent.h"
#include "game/model/player/GamePlayer.h"
#include "game/services/notifications/NotificationManager.h"
#include "game/shell/navbar/InfoBanner.h"
#include "game/shell/navbar/UnreadNotificationButton.h"
#include "game/ui/controls/AmountSelector.h"
#include "game/ui/controls/HonourPoints.h"
#include "game/ui/controls/cards/BigTarotCard.h"
#include "game/ui/controls/cards/RaceStrengthAndWeakness.h"
#include "game/ui/controls/cards/RarityContainer.h"
#include "game/ui/controls/cards/SkillButtons.h"
#include "game/ui/controls/cards/TeamSwitcher.h"
#include "game/ui/controls/currency/CurrencyDisplay.h"
#include "game/ui/controls/currency/SpendCurrencyButton.h"
#include "game/ui/controls/currency/StaminaValueLabel.h"
#include "game/ui/controls/locations/LocationList.h"
#include "game/ui/popups/LeaderSkillInfoPopUp.h"
#include "game/ui/popups/currency/NotEnoughCurrencyPopup.h"
#include "support/driver/Journey.h"

namespace tarrowind {
namespace {

using Bars = JourneyOnEachScreen;
// The prefix is left empty, so the generated names begin with the suite itself; a second
// instantiation of Bars would need a prefix to stay distinct.
INSTANTIATE_TEST_SUITE_P(, Bars, EACH_SCREEN);

TEST_P(Bars, TheStaminaCountdownAndTheMailBadgeRunLive)
{
    game.start("mid");
    // The cap is read from the account, so the expected texts follow it: with a cap of 30,
    // stamina(29) gives "29/30".
    const int cap = static_cast<int>(game.profile().energy().getMaxCap());
    const auto stamina = [cap](int amount) { return std::to_string(amount) + "/" + std::to_string(cap); };
    game.waitFor(stamina(cap));
    EXPECT_FALSE(game.find("staminaCountdown"));

    game.profile().spendEnergy(1, GameClock::instance().serverTime());
    game.dispatch(GameMenuEvent(GameMenuEvent::REFRESH));
    game.server().notify({.notificationType = proto::NotificationTypeTO::Message, .message = "Hello"});
    game.player().saveTeamSwitch();
    game.runFor(1500);
    // Kept for comparison one second later. Testing only that the text differs leaves the
    // countdown's format and the exact time left open.
    const auto countdown = game.texts(game.find("staminaCountdown").get());
    game.runFor(1000);

    EXPECT_NE(game.texts(game.find("staminaCountdown").get()), countdown);
    EXPECT_TRUE(game.shows(stamina(cap - 1)));
    EXPECT_TRUE(game.shows("1", game.find<UnreadNotificationButton>().get()));
    screenshot("menu-bars");

    // One unit was spent, so skipping just the time to the next unit takes the amount from cap - 1
    // back to cap, and the countdown must go.
    game.skipTime(game.player().getNextEnergyRemainingTime());
    NotificationManager::instance().clearAllNotificationsWithoutProcessing();
    game.waitFor(stamina(cap));
    EXPECT_FALSE(game.find("staminaCountdown"));
    EXPECT_THAT(game.texts(game.find<UnreadNotificationButton>().get()), testing::IsEmpty());
}

/// Hidden ones too.
std::shared_ptr<DisplayObject> findNamed(DisplayObject& root, std::string_view name)
{
    // The root is tested before its children, and the children in order, so the first match in
    // depth-first order wins. Visibility is not consulted, which lets the caller find a countdown
    // and then assert that it is hidden.
    if (root.name() == name)
        return shared(root);
    // Only a container has children to search; another kind of object that does not match ends in
    // null.
    if (const auto* container = dynamic_cast<Container*>(&root)) {
        for (const auto& child : container->children()) {
            if (auto found = findNamed(*child, name))
                return found;
        }
    }
    return nullptr;
}

struct InfoBannerJourney : Journey {};

TEST_F(InfoBannerJourney, AFullStoreShowsNoCountdownFromTheFirstFrame)
{
    game.start("mid");
    // With less than full stamina a visible countdown would be right, so the test stops here if
    // the account does not fit.
    ASSERT_TRUE(game.player().isCurrentEnergyFull());
    const auto banner = game.stage().addChild(make<InfoBanner>());
    // Validating by hand brings the banner up to date without running a frame, so the checks see
    // it as it first appears.
    banner->validate();

    // The search starts at this banner, so a countdown elsewhere on the stage cannot be taken for
    // it.
    const auto countdown = findNamed(*banner, "staminaCountdown");
    ASSERT_TRUE(countdown);
    EXPECT_FALSE(countdown->visible());
    game.stage().removeChild(*banner, true);
}

/// The shared controls side by side, on a popup of their own.
struct SharedControls : Journey {
    struct Sheet : PopupBase {
        Sheet() : PopupBase(1100, 620) { setBackground(); }
    };

    SharedControls()
    {
        game.start("mid");
        sheet = PopUpManager::instance().addPopUp(make<Sheet>());
    }

    // Returns the control so that a test can go on to configure it; the arguments after the
    // position go to its constructor.
    template <class T, class... Args>
    std::shared_ptr<T> place(Point position, Args&&... args)
    {
        auto control = sheet->addChild(make<T>(std::forward<Args>(args)...));
        control->setPosition(position);
        return control;
    }

    std::shared_ptr<Sheet> sheet;
};

TEST_F(SharedControls, APriceOutOfReachOpensTheShortfallPopupInsteadOfPaying)
{
    // The price sits on the boundary: with 50 gems, a price of 50 still triggers the button and 51
    // opens the popup. The callback only counts and spends nothing, so the balance is the same for
    // both taps.
    const int gems = game.profile().gems();
    const auto button = place<SpendCurrencyButton>({40, 40}, proto::Currency::CurrencyGems, gems, "Fight");
    int payments = 0;
    button->onTriggered.add(*sheet, [&] { ++payments; });

    game.tap(*button);
    button->setAmount(gems + 1);
    game.tap(*button);

    game.waitFor<NotEnoughCurrencyPopup>();
    EXPECT_EQ(payments, 1);
}

TEST_F(SharedControls, ShowWhatTheyAreGivenAndAnswerTaps)
{
    const auto& content = GameContent::instance();
    const auto selector = place<AmountSelector>({40, 40}, 160, 4);
    // The two taps on "increase" below have to end at exactly this maximum.
    selector->setMaximumAmount(6);
    const auto places = place<LocationList>({800, 40});
    places->setSize(260, 540);
    places->setDataProviderAsCard(content.getCard("lantern"));
    std::string tapped;
    places->itemTriggered.add(*sheet, [&](const auto& renderer) { tapped = renderer.data().name; });
    place<LeaderSkillImageButton>({40, 120})->setSkill("warBanner");
    place<SkillImageButton>({160, 120})->setSkill("mendingLight");
    place<RarityContainer>({280, 130})->setFromCardTemplateTO(content.getCard("rustyRain"));
    place<HonourPoints>({280, 170})->setHonourPoints(25);
    place<StaminaValueLabel>({420, 130})->setAmount(5);
    place<CurrencyDisplay>({420, 40}, CurrencyDisplay::GEMS, true);
    place<SpendCurrencyButton>({40, 250}, proto::Currency::CurrencyCoins, 1200, "Fight");
    place<SpendCurrencyButton>({300, 250}, proto::Currency::CurrencyStamina, 5, "Fight")->setEnabled(false);
    place<TeamSwitcher>({40, 340});
    place<BigTarotCard>({620, 40});
    place<RaceStrengthAndWeakness>({40, 430}, "human");

    game.tap("increase");
    game.tap("increase");
    // The names count teams from one and the profile counts from zero, so "team3" becomes index 2.
    game.tap("team3");
    game.tap(places->items().at(0).name);
    // Taken before the next tap, whose popup would otherwise be in the picture of the controls.
    game.screenshot("shared-controls");
    game.tap(*game.find<LeaderSkillImageButton>());

    EXPECT_EQ(selector->currentAmount(), 6);
    EXPECT_EQ(tapped, places->items().at(0).name);
    EXPECT_TRUE(std::ranges::is_sorted(places->items(), {}, &EnchantMonsterLocation::name));
    EXPECT_EQ(game.profile().activeTeamIndex(), 2);
    game.waitFor<LeaderSkillInfoPopUp>();
    game.runFor(1000);
    game.screenshot("leader-skill");
    game.expectInSyncWithServer();
}

} // namespace
} // namespace tarrowind
