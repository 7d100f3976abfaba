/*
 * Checks that a reply lost while the player is away is still applied once, for a table of commands
 * that change the player. Each table entry knows how to prepare the account and how to play up to
 * its request; one parameterised test then drops the reply, spends time away and lets the game ask
 * again. Player and server are compared under the error popup and once more after the reload. A
 * separate test covers a quick combat whose reply did arrive but whose rewards were still waiting
 * for the fight to be shown.
 */
#include "devserver/Periods.h"
#include "game/core/GameMonitor.h"
#include "game/events/BuyEnergyEvent.h"
#include "game/events/DialogueEvent.h"
#include "game/features/draws/CallToArmsContentView.h"
#include "game/features/draws/CardsSelectionContainer.h"
#include "game/features/rewards/daily/DailyRewardEvents.h"
#include "game/model/player/GamePlayer.h"
#include "game/model/player/PlayerProfile.h"
#include "game/model/player/Stamina.h"
#include "game/rpc/RequestManager.h"
#include "game/ui/popups/ErrorPopup.h"
#include "journeys/arena/ArenaSteps.h"
#include "journeys/growth/GrowthFixture.h"
#include "journeys/soak/Ledger.h"
#include "proto/Account.h"
#include "proto/Operations.h"
#include "proto/PlayerState.h"
#include "support/driver/BattleRoadSteps.h"
#include "support/driver/Journey.h"
#include "support/driver/MapSteps.h"
#include "support/driver/SessionSteps.h"

namespace tarrowind {

namespace {

using proto::ReqRepType;

/// A command whose reply changes the player, and how the player sends it.
struct PaidCommand {
    // Becomes the last part of the test's name, so it has to be unique in the table and made of
    // letters and digits.
    std::string name;
    // Selects the reply to drop and the requests to count. The command must cause exactly one
    // request of this kind, as the test waits for a count of 1 and later of 2.
    ReqRepType operation;
    /// Plays up to the tap that sends the request.
    std::function<void(Driver&)> send;
    /// Makes the account ready for it on the server, before the start. May be empty.
    std::function<void(Driver&)> prepare = {};
    // The stored account to install; an entry overrides it when it needs another one.
    std::string account = "mid";
};

// GoogleTest finds this by the argument's type and prints the name in its messages in place of the
// struct's raw bytes.
void PrintTo(const PaidCommand& command, std::ostream* out)
{
    *out << command.name;
}

void waitForTheCallToArms(Driver& game, CallToArmsContentView::State state)
{
    // The state alone is not enough: the view must also have faded in fully, and it may not exist
    // yet when the wait begins.
    game.waitUntil("the call to arms in its state", [&] {
        const auto view = game.find<CallToArmsContentView>();
        return view && view->state() == state && view->alpha() == 1;
    });
    game.runFor(400);
}

/// Draws with that button, and picks the first card on the table.
void draw(Driver& game, const std::string& button)
{
    game.tap("button_cta");
    waitForTheCallToArms(game, CallToArmsContentView::State::Main);
    game.tap(button);
    waitForTheCallToArms(game, CallToArmsContentView::State::Choosing);
    // The choosing state can begin before the table is ready, so the tap waits for three cards
    // that accept touches.
    game.waitUntil("cards to pick", [&] {
        const auto& table = game.named<CardsSelectionContainer>("ctaCardsSelection");
        return table.touchable() && table.cards().size() == 3;
    });
    game.tap("ctaCard0");
}

/// Fights there until the battle's end reaches the server.
void winUntilTheExitLeaves(Driver& game, const std::string& locationId, ReqRepType exit)
{
    enterLocation(game, locationId);
    // Moves on in steps of 100 ms, skipping dialogues that would hold up the battle. The limit of
    // 600,000 ms is ten minutes of game time, or 6000 steps; on reaching it the function simply
    // returns, and the caller's wait for the request is what fails.
    for (double waited = 0; requestsOf(game, exit).empty() && waited < 600'000; waited += 100) {
        game.dispatch(DialogueEvent(DialogueEvent::SKIP_DIALOG));
        game.runFor(100);
    }
}

void buyInTheShop(Driver& game, const std::string& tab, const std::string& product)
{
    game.tap("button_shop");
    // An empty tab means the product is on the tab that the shop opens with, as for the coins.
    if (!tab.empty())
        game.tap(tab);
    game.tap(product);
    game.tap("confirmButton");
}

constexpr const char* ARENA = "crownArena";

std::vector<PaidCommand> paidCommands()
{
    // Entries give name, operation, sending and, where needed, preparation, in that order. The
    // arena's entry names its fields, so that it can set the account without giving a preparation.
    return {
        {"QuickCombat", ReqRepType::QuickCombat,
         [](Driver& game) {
             openQuickCombat(game, "ghastlands2");
             game.tap("quickCombatCoins");
         }},
        {"LocationEntry", ReqRepType::EnterLocation,
         [](Driver& game) {
             tapMapLocation(game, "ghastlands2");
             game.tap("attack");
         }},
        {"BattleExit", ReqRepType::ExitLocation,
         [](Driver& game) { winUntilTheExitLeaves(game, "ghastlands1", ReqRepType::ExitLocation); }},
        {.name = "ArenaExit",
         .operation = ReqRepType::PvPExitLocation,
         .send =
             [](Driver& game) {
                 enterLocation(game, ARENA, proto::Currency::CurrencyGems);
                 game.tap("protectButton");
             },
         .account = "all"},
        {"StaminaRefill", ReqRepType::BuyEnergyByGems,
         [](Driver& game) {
             // Worked out from the player when the command is sent, so the energy and price in the
             // event match the present state.
             const RefillOffer offer = refillOfferFor(game.player());
             game.dispatch(BuyEnergyEvent(BuyEnergyEvent::BUY, offer.energy, offer.gems));
         },
         [](Driver& game) {
             // Moves the last harvest to the start of the session, so that no time before it
             // counts towards regained stamina.
             game.server().editAccount([&](proto::StoredAccount& account) {
                 account.progress->state->profile->energy->lastHarvestTime =
                     static_cast<std::int64_t>(game.settings.virtualStartTime);
             });
         }},
        {"CoinPurchase", ReqRepType::BuyShopProduct, [](Driver& game) { buyInTheShop(game, "", "coinsBronze"); }},
        {"PackagePurchase", ReqRepType::BuyShopProduct,
         [](Driver& game) { buyInTheShop(game, "stamina", "staminaBronze"); }},
        {"CardDraw", ReqRepType::BuyRandomCardByResource, [](Driver& game) { draw(game, "COINS"); }},
        {"BulkDraw", ReqRepType::BuyRandomBulkCardByResource, [](Driver& game) { draw(game, "BULK_COINS"); }},
        {"Evolution", ReqRepType::EvolveCharacter,
         [](Driver& game) {
             openEnchant(game, RUSTY_RAIN);
             game.tap("evolve");
             game.waitFor<SelectEvolveCardsView>();
             game.runFor(800);
             // Picks both materials by id, with two frames after each tap for the view to take in
             // the choice before the next one.
             for (const int material : {HEDGE_ARCHER, SECOND_HEDGE_ARCHER}) {
                 game.tap("candidate" + std::to_string(material));
                 game.runFrames(2);
             }
             game.tap("evolveForCoins");
         }},
        {"TarotRefill", ReqRepType::RefillTarot,
         [](Driver& game) {
             game.tap("button_team");
             game.tap("tarotCard");
             game.runFor(800);
             game.tap("theHighPriestessThumb");
             game.tap("refillTarot");
             game.tap("refillButton");
         },
         [](Driver& game) {
             // An hour before the session's start, so the tarot card counts as recently used and
             // there is something to refill.
             const auto lastUse = static_cast<std::int64_t>(game.settings.virtualStartTime) - devserver::HOUR;
             game.server().editAccount([&](proto::StoredAccount& account) {
                 account.progress->state->tarotUsedTimes.push_back(
                     {.tarotId = "theHighPriestess", .lastUsedTime = lastUse});
             });
         }},
        {"PvPHarvest", ReqRepType::ClaimPvPHarvest,
         [](Driver& game) {
             showOnMap(game, ARENA);
             game.waitFor("harvestReady");
             game.tap(ARENA);
             game.waitFor("harvestBar");
             game.runFor(800);
             game.tap("harvest");
         },
         [](Driver& game) {
             // The occupation is dated twelve hours back, so that a harvest is ready. The same
             // time goes into the player's profile and into the server's own list, which have to
             // agree.
             const auto halfADayAgo = static_cast<std::int64_t>(game.settings.virtualStartTime) - 12 * devserver::HOUR;
             game.server().editAccount([&](proto::StoredAccount& account) {
                 account.progress->state->profile->pvpOccupyTO = {{ARENA, 0, halfADayAgo}};
                 account.progress->occupations = {{ARENA, halfADayAgo}};
             });
         }},
        {"CollectionClaim", ReqRepType::CardCollectionRewardCollected,
         [](Driver& game) {
             game.tap("button_arcana");
             game.tap("firstCompanyRewards");
         }},
        {"DailyRewardClaim", ReqRepType::DailyRewardClaimed,
         [](Driver& game) {
             game.dispatch(DailyRewardClaimEvent(DailyRewardClaimEvent::CLAIM_DAILY_REWARD, false, false));
         }},
    };
}

/// Each command is sent, and its reply is lost while the game is away for more than an hour. As the game comes
/// back it asks again, under the popup that offers only a reload, and the server answers with what it did the
/// first time.
struct ReplyUnderTheReload : Journey, testing::WithParamInterface<PaidCommand> {};

TEST_P(ReplyUnderTheReload, IsAppliedThereAndTheReloadFindsThePlayerAsTheServerHasHim)
{
    const PaidCommand& command = GetParam();
    game.installAccount(command.account);
    // An empty std::function throws when called, so entries without a preparation are skipped. The
    // preparation edits the stored account and must therefore run before the start.
    if (command.prepare)
        command.prepare(game);
    game.start();
    game.errors.allow("request timeout for ");

    // Added after the start, just before the command, so that it is the command's reply that gets
    // lost.
    game.addFault({.operation = command.operation, .drop = true});
    command.send(game);
    // The request has to have left before the time away begins; otherwise there would be no answer
    // to lose.
    game.waitUntil("the request", [&] { return requestsOf(game, command.operation).size() == 1; });
    // 61 minutes in milliseconds, 3,660,000, which is one minute more than an hour.
    spendTimeAway(game, 61 * 60'000);
    game.waitFor<RpcErrorPopup>();
    // The count reaches 2 as soon as the request goes out again. Waiting for the manager to be
    // idle as well makes sure that the answer has been dealt with before the comparison.
    game.waitUntil("the answer to the request asked again", [&] {
        return requestsOf(game, command.operation).size() == 2 && RequestManager::instance().isIdle();
    });
    // Compared before the reload: afterwards the player is fetched anew, which would hide a reply
    // that had not been applied.
    game.expectInSyncWithServer();
    expectSameClaimsAndLetters(game);

    game.tap("confirmButton");
    // Without this wait the next one could succeed at once, as the scene from before the reload is
    // not the preloader either.
    game.waitForScene("PRELOADER");
    game.waitUntil("the game after the reload", [&] {
        // There may be no current scene during the change, so this is tested before the name is
        // read.
        const auto& scene = GameMonitor::currentSceneName();
        return scene && *scene != "PRELOADER" && RequestManager::instance().isIdle();
    });
    game.runFor(2000);
    game.expectInSyncWithServer();
    expectSameClaimsAndLetters(game);
    // Still two after the reload, so the command was not sent a third time.
    EXPECT_EQ(requestsOf(game, command.operation).size(), 2U) << "asked once, and once again for the lost answer";
}

/// The verdict has come, and the fighting screen still shows it when the game goes away: no fight is shown after the
/// reload's popup, so its rewards are added there.
TEST_F(Journey, AQuickCombatLeftOnItsFightingScreenPaysUnderTheReload)
{
    game.start("mid");
    openQuickCombat(game, "ghastlands2");
    // Read before the fight is paid for, as the base for both comparisons below.
    const int xp = game.profile().xp();
    game.tap("quickCombatCoins");
    game.waitUntil("the verdict", [&] {
        return requestsOf(game, ReqRepType::QuickCombat).size() == 1 && RequestManager::instance().isIdle();
    });
    // If the rewards were already in, the later increase would prove nothing, so the test ends
    // here.
    ASSERT_EQ(game.profile().xp(), xp) << "the rewards wait for the fight";

    spendTimeAway(game, 61 * 60'000);
    game.waitFor<RpcErrorPopup>();
    // Gives the rewards time to be added while the popup is still open, before anything is
    // reloaded.
    game.runFor(5000);
    EXPECT_GT(game.profile().xp(), xp);
    game.expectInSyncWithServer();
    EXPECT_NE(GameMonitor::currentSceneName(), "BATTLE_COMPLETE") << "the chain ended";

    game.tap("confirmButton");
    game.waitForScene("GAME_MENU");
    game.expectInSyncWithServer();
}

// The last argument names each case after its command instead of its index, so a failing or
// filtered test can be told by a name ending in "/CardDraw", for example.
INSTANTIATE_TEST_SUITE_P(EachPaidCommand, ReplyUnderTheReload, testing::ValuesIn(paidCommands()),
                         [](const auto& info) { return info.param.name; });

} // namespace

} // namespace tarrowind
