/*
 * Signs a small player in against a scripted server and checks the model from both sides: what the
 * player then holds, and which audit changes reach the server. Changes made on the player or
 * profile are flushed by reported(), which collects the batches and answers them, so a test acts
 * first and asks for the reports afterwards. The later tests add the notification manager, whose
 * letters wait for the menu scene, pay when processed and are remembered once claimed. Clock,
 * request manager and notification manager are singletons, and a new sign-in replaces the player
 * that later calls see.
 */
#include "base/Numbers.h"
#include "engine/context/EventBus.h"
#include "game/clocks/GameClock.h"
#include "game/core/Constants.h"
#include "game/core/GameMonitor.h"
#include "game/events/SceneTransferCompleteEvent.h"
#include "game/model/RuleErrors.h"
#include "game/model/SmallWorld.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/GamePlayer.h"
#include "game/model/player/PlayerStateBounds.h"
#include "game/model/shop/TimeProductPackage.h"
#include "game/rpc/RequestManager.h"
#include "game/rpc/ScriptedServer.h"
#include "game/services/notifications/NotificationManager.h"
#include "game/services/notifications/ProcessableNotification.h"
#include "platform/net/Network.h"
#include "support/GameFixture.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <ranges>

namespace tarrowind {
namespace {

using proto::AuditChangeType;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;

// Owner is a base so that a test can register signal listeners with *this, as the package test
// does.
struct Player : testing::Test, GameFixture, Owner {
    Player()
    {
        // The server member is constructed before this body runs, so its port is known here.
        // Environment and port are set ahead of the sign-in, which may already talk to the server.
        Constants::setEnvironment("dev", "127.0.0.1");
        Constants::serverPorts() = {server.port()};
        // The scripted server is driven from inside the network's own idle check, so a test has to
        // run neither a thread nor a pump loop for it.
        platform.network().setPeerIdleCheck([this] {
            server.pump();
            return true;
        });
        signIn(smallworld::content(), smallworld::player());
    }

    // Asked anew on each call instead of kept as a reference, because several tests sign in a
    // second time and must then see the new player.
    static GamePlayer& player() { return signedInPlayer(); }
    static PlayerProfile& profile() { return signedInProfile(); }
    static double now() { return GameClock::instance().serverTime(); }

    /// The audit changes that have reached the server since the last call.
    std::vector<proto::BaseAuditChange> reported()
    {
        RequestManager::instance().flushAudits();
        std::vector<proto::BaseAuditChange> audits;
        // Settling lets the client send what it has. A round empties the request list, reads the
        // front request and answers it, then settles again in case the answer releases a further
        // batch. The loop ends when a settle leaves no request. The front request has to be an
        // audit request, since its body is dereferenced unchecked.
        for (loop().settle(); !server.requests.empty(); loop().settle()) {
            const auto batch = std::exchange(server.requests, {}).front().body.reqAuditChange->auditChanges;
            audits.insert(audits.end(), batch.begin(), batch.end());
            // The reply carries the game's own current time, so answering a batch does not move
            // the clock under a test.
            server.reply({.serverTime = toInt64(now())});
        }
        return audits;
    }

    // Uses the reports up just as reported() does: a second call in the same test sees only what
    // was made in between.
    std::vector<AuditChangeType> reportedKinds()
    {
        std::vector<AuditChangeType> kinds;
        for (const auto& audit : reported())
            kinds.push_back(audit.type);
        return kinds;
    }

    ScriptedServer server;
};

TEST_F(Player, TwoLevelsAtOnceAreReportedEachWithItsOwnValues)
{
    // Level 2 takes 100 of the 350 xp and pays 10 coins, which leaves 250 and 110. Level 3 takes
    // 200 and pays 2 gems, which leaves 50 and 7. One call climbs both levels, so the second finds
    // nothing to do.
    profile().setXp(350);

    EXPECT_TRUE(player().levelUp());
    EXPECT_FALSE(player().levelUp());

    std::vector<std::vector<int>> values;
    for (const auto& audit : reported())
        values.push_back({*audit.levelBefore, *audit.levelAfter, *audit.xpAfter, *audit.coinsAfter, *audit.gemsAfter});
    // The first report must show the state between the two levels, with 5 gems and 250 xp. Reading
    // the final profile for both would give 7 gems and 50 xp twice.
    EXPECT_THAT(values, ElementsAre(ElementsAre(1, 2, 250, 110, 5), ElementsAre(2, 3, 50, 110, 7)));
    EXPECT_EQ(profile().energy().getMaxCap(), 22U);
}

TEST_F(Player, ReportsQuoteWhatTheServerHasPaidUntilItIsAddedAndOnlyItsHolderLetsItGo)
{
    const int xp = profile().xp();
    // Credit held back is what the server has already paid but the game does not show yet. Reports
    // made meanwhile add it to their figures, while the profile's own amounts stay unchanged.
    const auto ticket = profile().holdBackCredit({.xp = 20, .coins = 30, .gems = 2});
    player().saveProfileName("Ada");
    // A second player built from the same state. Both tickets are the first this test asks of
    // their profile, so a plain count per profile would let one pass for the other.
    const auto other = std::make_shared<GamePlayer>(smallworld::player(), GamePlayer::Role::Display);
    EXPECT_FALSE(other->profile().releaseCredit(ticket));
    EXPECT_FALSE(profile().releaseCredit(other->profile().holdBackCredit({.coins = 1})));
    EXPECT_TRUE(profile().releaseCredit(ticket));
    EXPECT_FALSE(profile().releaseCredit(ticket)) << "let go already";
    player().saveProfileName("Bea");

    std::vector<std::vector<int>> values;
    for (const auto& audit : reported())
        values.push_back({*audit.xpBefore, *audit.coinsBefore, *audit.gemsBefore, *audit.gemsAfter});
    // Saving a name costs nothing, so gems before and after agree within a report: 5 + 2 = 7 while
    // the credit is held, and 5 once it is released. Coins go from 100 + 30 back to 100 in the
    // same way.
    EXPECT_THAT(values, ElementsAre(ElementsAre(xp + 20, 130, 7, 7), ElementsAre(xp, 100, 5, 5)));
    EXPECT_EQ(std::pair(profile().coins(), profile().gems()), std::pair(100, 5)) << "shown as they were";
}

TEST_F(Player, ABrokenRuleSpendsAndReportsNothing)
{
    // One more than the 100 coins held. The negative amounts below are refused too, as a negative
    // spend would otherwise add and a negative top-up would take away.
    EXPECT_THROW(profile().spendCoins(101, "shop"), InvalidResourceSpendingException);
    EXPECT_THROW(profile().spendGems(-1, "shop"), InvalidResourceSpendingException);
    EXPECT_THROW(profile().topupCoins(-1, "shop"), PlayerTopupNegativeCoins);
    EXPECT_THROW(player().disenchantCard(9), PlayerNotOwnCard);
    // Setting the team accepts card 9, which the player does not own. The ownership rule is
    // applied when the team is saved, so the throw is expected there and before a report is
    // queued.
    profile().setCurrentTeamCharacterIds({1, 9});
    EXPECT_THROW(player().saveTeamCards(), PlayerNotOwnCard);

    EXPECT_EQ(std::pair(profile().coins(), profile().gems()), std::pair(100, 5));
    EXPECT_THAT(reported(), IsEmpty());
}

TEST_F(Player, AnEnchantGainsByTheLevelLeftAndCostsByTheLevelReached)
{
    const auto card = profile().getCharacterById(1);
    // The clone previews the next level without touching the card: 10 + 2 = 12, while the card
    // itself still has 10.
    EXPECT_EQ(card->enchantedCardStatsClone()->getAttack(), 12);

    player().enchantCard(1);
    player().enchantCard(1);

    // Both gains come from the pattern of the level being left, 1 and then 2, which is the early
    // one. Its formula yields the level reached, hence 2 and 3. The late pattern would have added
    // 100.
    EXPECT_EQ(card->getAttack(), 10 + 2 + 3);
    // The cost follows the level reached: level 2 falls in the early pattern and costs 1 dust,
    // level 3 in the late one and costs 6. That uses up the 7 dust exactly.
    EXPECT_EQ(profile().getResource("dust")->amount, 7 - 1 - 6);
    EXPECT_THAT(reportedKinds(), ElementsAre(AuditChangeType::EnchantCard, AuditChangeType::EnchantCard));
    // The card is at level 3 and the template ends at 4, so 5 is refused. Going to 4 is still
    // allowed, and from there a further enchant throws.
    EXPECT_THROW(card->enchantToLevel(5), CardReadyMaxLevelled);
    card->enchantToLevel(4);
    EXPECT_THROW(card->enchant(), CardReadyMaxLevelled);
}

TEST_F(Player, AnEnchantThatCannotBePaidChangesNothing)
{
    const auto card = profile().getCharacterById(1);
    player().enchantCard(1);
    player().enchantCard(1);
    // The two enchants have used up the 7 dust. Reaching level 4 costs 6 again, so a top-up of 5
    // falls short by one.
    profile().topupResource(5, "dust");

    EXPECT_THROW(player().enchantCard(1), InvalidResourceSpendingException);

    // Level, dust and reports must all be as they were before the throw: the payment has to be
    // checked before the card is raised or a change is queued.
    EXPECT_EQ(card->getLevel(), 3);
    EXPECT_EQ(profile().getResource("dust")->amount, 5);
    EXPECT_THAT(reportedKinds(), ElementsAre(AuditChangeType::EnchantCard, AuditChangeType::EnchantCard));
}

TEST_F(Player, EvolvingPaysInOneCurrencyAndUsesUpTheMaterials)
{
    // Card 3 is the material; it is in no team of the small player. The template offers 100 coins
    // or 3 gems, and choosing gems must leave the coins alone: 5 - 3 = 2 gems, still 100 coins.
    player().evolveCard(1, std::vector{3}, proto::Currency::CurrencyGems);

    EXPECT_EQ(profile().getCharacterById(1)->getRefId(), "squire_2");
    EXPECT_EQ(profile().getCharactersByStringId("squire").size(), 2U);
    EXPECT_EQ(std::pair(profile().coins(), profile().gems()), std::pair(100, 2));
    // Evolving queues no audit change, unlike enchanting, which reports once per level.
    EXPECT_THAT(reported(), IsEmpty());
}

TEST_F(Player, SpeedsKeepTheirFractionsAndNothingIsAlwaysEnough)
{
    // Two team members at 1.5 make 3. Rounding each down before adding would make 2.
    EXPECT_EQ(profile().getTotalSpeed(), 3);
    // The player's state lists no Pearl, yet needing 0 of it counts as having enough. Dust is
    // tested at its exact amount, 7, and one above.
    EXPECT_TRUE(player().hasEnoughResources(std::vector<Resource>{{"Pearl", 0}, {"dust", 7}}));
    EXPECT_FALSE(player().hasEnoughResources(std::vector<Resource>{{"dust", 8}}));
}

TEST_F(Player, APackageMakesEntryFreeUntilItEnds)
{
    using enum proto::ProductType;
    player().setExpirationProduct({"endless", toInt64(now() + 1500)});
    player().setExpirationProduct({"quick", toInt64(now() + 1500)});
    // Empty until the signal fires, so the check below tells "never fired" apart from "fired while
    // the package was still held".
    std::optional<bool> heldAtTimeUp;
    player().getTimeProduct(ProductType_Stamina)->timeUpSignal.add(*this, [&] {
        heldAtTimeUp = player().hasTimeProduct(ProductType_Stamina);
    });

    profile().spendEnergy(5, now());
    // Far more than the 5 gems held, so without the quick combat package this would throw. The
    // waiver depends on the source that is named here.
    profile().spendGems(500, Constants::SOURCE_QUICK_COMBAT);
    EXPECT_TRUE(player().isCurrentEnergyFull());
    EXPECT_EQ(profile().gems(), 5);

    // Moves past the 1500 ms of both packages. Energy grows by one in 360 s, so these two seconds
    // add nothing and the next spend gives exactly 20 - 5 = 15.
    loop().runFor(2000);
    profile().spendEnergy(5, now());
    // The package is already gone when its signal fires, so a listener that asks the player gets
    // the new answer.
    EXPECT_EQ(heldAtTimeUp, false);
    EXPECT_EQ(player().getCurrentEnergyAmount(), 15);
}

TEST_F(Player, AStaminaSpendTakesWhatTheStoreHeldWhenTheServerMadeIt)
{
    // In milliseconds. At 360 s for one energy, three hours grow 30, more than the 20 the store
    // can hold.
    constexpr double HOURS = 3 * 3'600'000.0;
    ASSERT_EQ(player().getCurrentEnergyAmount(), 20);
    // The server's clock has moved on since the last reply: the store has been full for hours when the spend
    // reaches it, and holds 15 afterwards, not 15 and what grew in those hours.
    const double later = now() + HOURS;
    // Counted from the earlier moment, the spend would leave 15 and the hours would fill the store
    // up to 20 again. Settling moves the spend to the server's time, when the store was full, so
    // 15 remains.
    profile().spendEnergy(5, now());
    GameClock::instance().syncWithServerTime(later);
    profile().settleEnergySpend(later);
    EXPECT_EQ(player().getCurrentEnergyAmount(), 15);

    // A store that is not full when the server spends loses the same either way.
    profile().spendEnergy(5, now());
    // A minute is less than the 360 s that one energy takes, so nothing grows in between: 15 - 5 =
    // 10.
    GameClock::instance().syncWithServerTime(later + 60'000);
    profile().settleEnergySpend(later + 60'000);
    EXPECT_EQ(player().getCurrentEnergyAmount(), 10);
}

TEST_F(Player, ASpendThatAPackageWaivedIsMadeWhenTheServerTookItAtThePackagesEndOrLater)
{
    ASSERT_EQ(player().getCurrentEnergyAmount(), 20);
    const double end = now() + 60'000;
    player().setExpirationProduct({"endless", toInt64(end)});

    profile().spendEnergy(5, now());
    // One millisecond before the end the package still covers the spend. The same spend settled at
    // the end itself is charged, so the end does not belong to the package's time.
    profile().settleEnergySpend(end - 1);
    EXPECT_EQ(player().getCurrentEnergyAmount(), 20) << "the package still ran when the server took it";

    // Its end has come by the server's clock, which the game hears only from the reply.
    profile().spendEnergy(5, now());
    // The clock is moved before settling, as when a reply brings its time. The spend was waived
    // when it was made and is charged only now: 20 - 5 = 15, since a minute grows no energy.
    GameClock::instance().syncWithServerTime(end);
    profile().settleEnergySpend(end);
    EXPECT_EQ(player().getCurrentEnergyAmount(), 15);
}

TEST_F(Player, GuaranteesCountTheBattlesSinceTheirRewardCame)
{
    std::vector<int> progress;
    for (const auto& rewards : std::vector<std::vector<std::string>>{{"dust"}, {"Pearl"}, {"dust"}}) {
        player().updateRewardGuaranteeChanceData("tower", rewards);
        progress.push_back(player().getBattleRewardGuaranteeChanceProgressData("tower", "dust")->progress);
    }
    // The first battle leaves 1 although it brought dust; the second, with Pearl, makes it 2; the
    // third brings dust and sets the running count back to 0.
    EXPECT_THAT(progress, ElementsAre(1, 2, 0));
    // The tower lists Pearl without a guarantee chance, so no count is kept for it, although one
    // of the battles brought it.
    EXPECT_EQ(player().getBattleRewardGuaranteeChanceProgressData("tower", "Pearl"), nullptr);
}

TEST_F(Player, OnlyTheSignedInPlayerReportsItsMissingCookies)
{
    auto state = smallworld::player();
    // Replaces the tokens with empty ones, which drops the cookie that the small player normally
    // carries. The tokens themselves must be present, or the state would be refused.
    state.playerTokens.emplace();
    state.ongoingBattle = proto::BattleTO{.locationId = "tower"};

    // Even an explicit change of team on a displayed player must stay unreported, not just its
    // construction.
    make<GamePlayer>(state, GamePlayer::Role::Display)->profile().setActiveTeam(3, true);
    EXPECT_THAT(reported(), IsEmpty());

    signIn(smallworld::content(), state);
    const auto audits = reported();
    ASSERT_EQ(audits.size(), 2U);
    EXPECT_EQ(audits[0].setCookieAuditChange->name, "tower");
    EXPECT_EQ(audits[1].setCookieAuditChange->value, "theOldTower");
}

TEST_F(Player, AnIncompleteStateIsRefusedAndOddEntriesAreSkipped)
{
    auto state = smallworld::player();
    // Energy and tokens are parts a player cannot be built without, so their absence throws. Odd
    // entries, as below, are logged and passed over.
    state.profile->energy.reset();
    EXPECT_THROW(make<GamePlayer>(state), proto::MissingPartError);
    state = smallworld::player();
    state.playerTokens.reset();
    EXPECT_THROW(make<GamePlayer>(state), proto::MissingPartError);

    state = smallworld::player();
    state.profile->activeTeam = -1;
    // Team 0 keeps card 2 and loses card 9, which is not owned. Because active team -1 does not
    // exist, team 0 is the one in use afterwards.
    state.profile->teamEntries = {{5, {1}}, {0, {9, 2}}};
    state.shopProductExpirations = {{"withdrawn"}};
    for (const char* report : {"no team -1", "no team 5", "card 9", "withdrawn"})
        errors.expect(report);
    signIn(smallworld::content(), state);

    EXPECT_THAT(profile().currentTeamCharacterIds(), ElementsAre(2));
    EXPECT_THAT(player().timedPackages(), IsEmpty());
}

TEST_F(Player, AStateThatHoldsMoreThanAPlayerCanIsRefusedBeforeAnythingIsBuilt)
{
    using State = proto::PlayerStateTO;
    // Ids run from 1 up to the count, so the cards are all distinct and the refusal comes from
    // their number, not from doubled ids.
    const auto cards = [](int count) {
        proto::List<proto::CharacterCardTO> list;
        for (int id = 1; id <= count; ++id)
            list.push_back({id, "squire", 1});
        return list;
    };
    // The same text over and over: the bounds count entries as they come, not the distinct ones
    // among them.
    const auto texts = [](std::size_t count) { return proto::List<proto::Text>(count, "death"); };
    const auto ids = [](std::size_t count, int id) { return proto::List<std::int32_t>(count, id); };
    // The small world has a tarot, two resources and two card templates: room for 66, 68 and 68.
    const std::pair<const char*, std::function<void(State&)>> cases[] = {
        {"20001 cards, more than 20000", [&](State& state) { state.profile->cards = cards(20'001); }},
        {"17 heroes in a team, more than 16",
         [&](State& state) {
             // The two entries for team 0 hold 9 and 8 heroes, 17 together, though either alone
             // would fit within 16. The entry of team 1 between them must not be added in.
             state.profile->teamEntries = {{0, ids(9, 1)}, {1, {1}}, {0, ids(8, 2)}};
         }},
        {"21 team entries", [](State& state) { state.profile->teamEntries = proto::List<proto::TeamEntriesTO>(21); }},
        {"67 unlocked tarot cards, more than 66", [&](State& state) { state.profile->tarotIds = texts(67); }},
        {"69 resources", [](State& state) { state.profile->resources = proto::List<proto::ResourceTO>(69); }},
        {"67 tarot use times", [](State& state) { state.tarotUsedTimes = proto::List<proto::TarotUsedTimeTO>(67); }},
        {"69 card templates ever owned", [&](State& state) { state.playerTokens->ownedCardRefId = texts(69); }},
        {"257 leaderboard wins",
         [](State& state) { state.leaderboardWins = proto::List<proto::LeaderboardWinDataTO>(257); }},
        {"17 fighters", [&](State& state) { state.ongoingBattle = proto::BattleTO{.playerCharacters = cards(17)}; }},
        {"20001 cards in all, more than 20000",
         [&](State& state) {
             // No single list is over the bound here: 19,990 owned cards and arena enemies of 6
             // and 5 add up to 20,001.
             state.profile->cards = cards(19'990);
             state.pvpMaps = {{.refId = "arena", .layers = {{.enemies = cards(6)}, {.enemies = cards(5)}}}};
         }},
    };
    // Each case edits a fresh state, so one oversized part cannot hide behind another. The text of
    // the refusal is compared as well, which proves that the intended bound was the one that
    // refused.
    for (const auto& [refusal, edit] : cases) {
        auto state = smallworld::player("bea");
        edit(state);
        try {
            make<GamePlayer>(state, GamePlayer::Role::Display);
            ADD_FAILURE() << "built a player of " << refusal;
        } catch (const PlayerStateTooLarge& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(refusal));
        }
    }

    // At the bounds a player is built; a later amount of a resource wins.
    auto state = smallworld::player("bea");
    state.profile->tarotIds = texts(66);
    // Dust comes twice and ends at 9. Pearl is known to the content but not listed, so it reads as
    // 0; gold is unknown to the content and gives no resource.
    state.profile->resources = {{"dust", 7}, {"dust", 9}, {"gold", 3}};
    // Again two entries for one team, this time 8 + 8 = 16, exactly the bound.
    state.profile->teamEntries = {{0, ids(8, 1)}, {0, ids(8, 2)}};
    const auto bea = make<GamePlayer>(state, GamePlayer::Role::Display);
    EXPECT_TRUE(bea->profile().isTarotCardUnlocked("death"));
    EXPECT_EQ(bea->profile().getResource("dust")->amount, 9);
    EXPECT_EQ(bea->profile().getResource("Pearl")->amount, 0);
    EXPECT_EQ(bea->profile().getResource("gold"), nullptr);
    EXPECT_EQ(player().clide(), "ada") << "the signed-in player stays";
}

TEST_F(Player, SetsNoMoreCookiesThanItsStateMayHold)
{
    // One short of the bound, the mark of the first location among them.
    auto state = smallworld::player();
    state.playerTokens->cookies = proto::CookiesTO{};
    auto& cookies = state.playerTokens->cookies->cookies;
    cookies.push_back({Constants::LAST_LOCATION_UNLOCKED, "theGate"});
    // Numbering starts at the size after the first cookie, so "seen1" exists and can be removed
    // below.
    while (cookies.size() < MAX_STATE_TOKENS - 1)
        cookies.push_back({fmt::format("seen{}", cookies.size()), "1"});
    signIn(smallworld::content(), state);
    // Drains whatever the sign-in itself reported, so that the list compared at the end holds this
    // test's cookies alone.
    reported();

    // "last" takes the one free place, so "past" is refused twice. Changing "last" still works at
    // the bound, because it adds no entry. Removing "seen1" frees a place, and the third try for
    // "past" succeeds.
    player().setCookie("last", "1");
    player().setCookie("past", "1");
    player().setCookie("past", "2");
    player().setCookie("last", "2");
    player().removeCookie("seen1");
    player().setCookie("past", "3");

    const auto& tokens = player().playerTokens();
    EXPECT_EQ(tokens.cookieCount(), MAX_STATE_TOKENS);
    EXPECT_EQ(tokens.getCookie("last"), "2");
    EXPECT_EQ(tokens.getCookie("past"), "3");
    std::vector<std::string> told;
    // A removal is reported without a value and is written here as "-". The two refused settings
    // must not appear, as the server would otherwise hold cookies that the player does not.
    for (const auto& audit : reported())
        told.push_back(audit.setCookieAuditChange->name + "=" + audit.setCookieAuditChange->value.value_or("-"));
    EXPECT_THAT(told, ElementsAre("last=1", "last=2", "seen1=-", "past=3"));
    // Two refusals of the same name leave a single line in the log.
    EXPECT_EQ(errors.linesWith("Not setting cookie past"), 1);
}

TEST_F(Player, HoldsArenaMatchesOfAsManyOpponentsAsAStateMayTheOldestLetGo)
{
    const auto match = [](std::string location, std::size_t opponents) {
        proto::PvPMapMatchTO made{.refId = std::move(location)};
        // Layers of 64, as a reply brings them.
        for (std::size_t left = opponents; left > 0; left -= std::min<std::size_t>(left, 64))
            made.layers.push_back(
                {.enemies = proto::List<proto::CharacterCardTO>(std::min<std::size_t>(left, 64), {1, "squire", 1})});
        return made;
    };
    // Lists the held ones in the order asked, which says nothing about the order in which they
    // were stored.
    const auto held = [&](std::initializer_list<const char*> locations) {
        std::vector<std::string> found;
        for (const char* location : locations) {
            if (player().isPvPLocationMatchAvailable(location))
                found.emplace_back(location);
        }
        return found;
    };
    constexpr std::size_t QUARTER = MAX_STATE_CARDS / 4;

    // At the bound all are held, a location's new match replacing its old one's opponents.
    for (const char* location : {"a", "b", "c", "d"})
        player().addPvPLocationMatch(match(location, QUARTER));
    // Storing "a" again also makes it the newest, which leaves "b" as the oldest and the first to
    // go below.
    player().addPvPLocationMatch(match("a", QUARTER));
    EXPECT_THAT(held({"a", "b", "c", "d"}), ElementsAre("a", "b", "c", "d"));
    // One more lets go those stored longest ago, as many as make room.
    player().addPvPLocationMatch(match("e", 1));
    EXPECT_THAT(held({"a", "b", "c", "d", "e"}), ElementsAre("a", "c", "d", "e"));
    // Held are three quarters and one opponent; a quarter and one more would pass the bound by
    // two. Letting "c" go, now the oldest, is enough, so "d" stays.
    player().addPvPLocationMatch(match("f", QUARTER + 1));
    EXPECT_THAT(held({"a", "c", "d", "e", "f"}), ElementsAre("a", "d", "e", "f"));
    // A match past the bound alone is the one held.
    player().addPvPLocationMatch(match("g", MAX_STATE_CARDS + 1));
    EXPECT_THAT(held({"a", "d", "e", "f", "g"}), ElementsAre("g"));
    // One line for each arrival that pushed others out, namely "e", "f" and "g", although "g"
    // alone pushed out four.
    EXPECT_EQ(errors.linesWith("Letting the oldest arena matches go"), 3);
    // Cleared, the count starts again.
    player().clearPvPData();
    for (const char* location : {"a", "b", "c", "d"})
        player().addPvPLocationMatch(match(location, QUARTER));
    EXPECT_THAT(held({"a", "b", "c", "d"}), ElementsAre("a", "b", "c", "d"));
}

TEST_F(Player, RecordsLayersHeldBeforeAsAStateMayHoldThem)
{
    const auto layer = [](int number, std::int64_t length = 1) {
        return proto::PVPLayerOccupiedLengthTO{number, length};
    };
    // The bound depends on the loaded content, so it is asked for here instead of being written as
    // a number.
    const std::size_t most = mostLocationRecords(ContentCounts::ofStore());
    for (std::size_t location = 0; location < most; ++location)
        player().updatePreviouslyOccupiedLocations(fmt::format("arena{}", location), layer(1));
    player().updatePreviouslyOccupiedLocations("oneMore", layer(1));
    // A location that is already recorded can still change when no new one fits.
    player().updatePreviouslyOccupiedLocations("arena0", layer(1, 7));
    EXPECT_EQ(player().getPreviouslyOccupiedPvPData("oneMore"), nullptr);
    EXPECT_EQ(player().getPreviouslyOccupiedPvPData(fmt::format("arena{}", most - 1))->previouslyOccupiedLayers.size(),
              1U);
    EXPECT_EQ(errors.linesWith("Not recording layers held before at oneMore"), 1);

    // Past the layers that a location may name, the first recorded goes; one known is changed in its place.
    for (int number = 2; std::cmp_less_equal(number, MAX_STATE_HELD_LAYERS + 1); ++number)
        player().updatePreviouslyOccupiedLocations("arena0", layer(number));
    player().updatePreviouslyOccupiedLocations("arena0", layer(3, 9));
    const auto& layers = player().getPreviouslyOccupiedPvPData("arena0")->previouslyOccupiedLayers;
    ASSERT_EQ(layers.size(), MAX_STATE_HELD_LAYERS);
    // Layer 2 is now in front. Layer 3 keeps its place behind it and takes the new length 9, so a
    // change does not count as a fresh record.
    EXPECT_EQ(std::pair(layers.front().layer, layers.front().occupationLength), std::pair(2, std::int64_t{1}));
    EXPECT_EQ(layers.at(1).occupationLength, 9);
    EXPECT_EQ(layers.back().layer, static_cast<int>(MAX_STATE_HELD_LAYERS) + 1);
}

struct Notifications : Player {
    static proto::NotificationTO gems(std::string id, int amount)
    {
        // The manager keys its store by this sequenced timestamp, so two letters with the same id
        // are the same letter.
        return {.sequencedTimestamp = std::move(id),
                .notificationType = proto::NotificationTypeTO::GemsReward,
                .resourceRewardNotification = proto::ResourceRewardNotificationTO{amount}};
    }

    void switchTo(const std::string& scene)
    {
        // The name is set before the event goes out, so a listener that reads the current scene
        // already finds the new one.
        GameMonitor::currentSceneName() = scene;
        context->viewEventBus().dispatchEvent(SceneTransferCompleteEvent({}, scene));
    }

    void claimAll()
    {
        // Walks a copy, because processing a letter takes it out of the manager's own store and
        // would disturb the loop.
        for (const auto& [id, notification] : NotificationManager::Store(manager.notifications())) {
            manager.processNotification(*notification);
            // Processed a second time on purpose: the sums and report counts in the tests hold
            // only if this one neither pays nor reports.
            manager.processNotification(*notification);
        }
    }

    NotificationManager& manager = NotificationManager::instance();
};

TEST_F(Notifications, WaitForTheMenuAndPayOnceHoweverOftenTheyCome)
{
    switchTo("PRELOADER");
    // Arrives during loading and is held back: the battle scene still counts none. The menu takes
    // it in, and the same letter arriving again there adds no second one.
    manager.handleNotifications({gems("a", 25)});
    switchTo("BATTLE");
    EXPECT_EQ(manager.notificationCount(), 0);
    switchTo("GAME_MENU");
    manager.handleNotifications({gems("a", 25)});
    EXPECT_EQ(player().playerTokens().getCookie("MAILBOX_MESSAGE_2_a_PRE_PROCESSED"), "PRE_PROCESSED");

    claimAll();

    const auto audits = reported();
    // Four changes in all for a letter that came twice and was processed twice. The gems go from 5
    // to 5 + 25 = 30 once.
    ASSERT_EQ(audits.size(), 4U);
    EXPECT_EQ(audits[1].setCookieAuditChange->name, "MAILBOX_MESSAGE_2_a_READ");
    EXPECT_EQ(std::pair(*audits[3].gemsBefore, *audits[3].gemsAfter), std::pair(5, 30));
}

TEST_F(Notifications, AClaimOutlivesAReloadUnlessTheLoadBringsItsLetterAgain)
{
    switchTo("GAME_MENU");
    manager.handleNotifications({gems("taken", 10), gems("lost", 20)});
    claimAll();

    // The load's replies hold what the server still has unclaimed: here the letter whose acknowledgement was lost.
    switchTo("PRELOADER");
    manager.handleNotifications({gems("lost", 20)});
    switchTo("GAME_MENU");
    // A late reply that left before both acknowledgements.
    manager.handleNotifications({gems("taken", 10), gems("lost", 20)});

    // The late reply cannot bring "taken" back, since its claim is still remembered. The claim of
    // "lost" was given up when the load listed that letter again.
    EXPECT_THAT(manager.notifications(), ElementsAre(Key("lost")));
}

TEST_F(Notifications, ADefeatTakesTheLayerOnArrival)
{
    profile().setOccupiedLocation({"arena", 2});

    // Neither a change to the menu nor a claim is made here: a defeat acts as soon as it is
    // handled, and the lost layer moves to the record of layers held before.
    manager.handleNotifications({{.notificationType = proto::NotificationTypeTO::PvPDefeated,
                                  .pvpDefeatedNotification = proto::PvPDefeatedNotificationTO{
                                      0, "arena", proto::PVPLayerOccupiedLengthTO{2, 900}}}});

    EXPECT_EQ(profile().getOccupiedLocation("arena"), nullptr);
    EXPECT_EQ(player().getPreviouslyOccupiedPvPData("arena")->previouslyOccupiedLayers.at(0).occupationLength, 900);
}

TEST_F(Notifications, FaultyOnesPayNothingButAreAcknowledged)
{
    auto bare = gems("bare", 1);
    bare.resourceRewardNotification.reset();
    manager.handleNotifications({bare, gems("negative", -3)});
    errors.expect("lacks its payload");
    errors.expect("-3 gems");

    claimAll();

    EXPECT_EQ(profile().gems(), 5);
    // Acknowledged once each, though claimAll() processes them twice. Without the acknowledgement
    // the server would keep them as unclaimed.
    EXPECT_EQ(std::ranges::count(reportedKinds(), AuditChangeType::ProcessNotification), 2);
}

TEST_F(Notifications, AreHeldAsManyAsOneReplyMayBringTheOldestLetGo)
{
    switchTo("GAME_MENU");
    const auto letters = [](int first, int count) {
        proto::List<proto::NotificationTO> list;
        for (int stamp = first; stamp < first + count; ++stamp) {
            list.push_back(gems(fmt::format("n{}", stamp), 1));
            // The stamp is what decides which letter is oldest; the id merely has to differ.
            list.back().timestamp = stamp;
        }
        return list;
    };
    std::vector<std::int64_t> letGo;
    // Declared after letGo, so the listener's owner is destroyed before the vector that the
    // listener fills.
    Owner listening;
    GameMonitor::notificationMessageRemovedSignal().add(
        listening, [&](ProcessableNotification* gone) { letGo.push_back(gone->getNotificationTO().timestamp); });
    const auto oldestHeld = [&] {
        // Requires at least one held letter, as the minimum of an empty range is undefined.
        return std::ranges::min(manager.notifications() | std::views::values, {},
                                [](const auto& held) { return held->getNotificationTO().timestamp; })
            ->getNotificationTO()
            .timestamp;
    };

    // At the bound all are held; one more lets the oldest go, and one older than all goes itself.
    manager.handleNotifications(letters(1000, NotificationManager::MAX_HELD - 1));
    manager.handleNotifications(letters(1, 1));
    EXPECT_EQ(manager.notificationCount(), NotificationManager::MAX_HELD);
    EXPECT_THAT(letGo, IsEmpty());
    // Letter 5000 pushes out letter 1. Letter 2 is then older than everything held, so it is the
    // one to go and 1000 remains the oldest.
    manager.handleNotifications(letters(5000, 1));
    manager.handleNotifications(letters(2, 1));
    EXPECT_EQ(manager.notificationCount(), NotificationManager::MAX_HELD);
    EXPECT_THAT(letGo, ElementsAre(1, 2));
    EXPECT_EQ(oldestHeld(), 1000);

    // Replies of new letters, each as many as a reply may bring, keep the newest.
    for (int reply = 1; reply <= 20; ++reply)
        manager.handleNotifications(letters(10'000 * reply, static_cast<int>(NotificationManager::MAX_HELD)));
    EXPECT_EQ(manager.notificationCount(), NotificationManager::MAX_HELD);
    EXPECT_EQ(oldestHeld(), 200'000);
    // A full reply of newer letters replaces everything held, so each of the 20 lets go as many as
    // it brings, on top of the two from before.
    EXPECT_EQ(letGo.size(), 2 + 20 * NotificationManager::MAX_HELD);
    // One line for each reply that went over the bound: the two single letters and the 20 full
    // replies.
    EXPECT_EQ(errors.linesWith("Letting the"), 22);
}

TEST_F(Notifications, RememberAsManyClaimsOfARunAsTwoRepliesMayBringTheEarliestLetGo)
{
    switchTo("GAME_MENU");
    // In replies of as many as are held.
    const auto claim = [&](std::size_t first, std::size_t count) {
        // Split so that no reply exceeds what may be held; otherwise letters would be let go
        // before they are claimed. The last reply may be shorter.
        for (std::size_t reply = first; reply < first + count; reply += NotificationManager::MAX_HELD) {
            proto::List<proto::NotificationTO> letters;
            for (std::size_t letter = reply; letter < std::min(reply + NotificationManager::MAX_HELD, first + count);
                 ++letter)
                letters.push_back(gems(fmt::format("c{}", letter), 1));
            manager.handleNotifications(letters);
            claimAll();
        }
    };
    // Claimed again since: it counts from its last claim.
    claim(0, 1);
    // Together with c0 this makes exactly as many claims as are kept, with c0 the earliest so far.
    claim(1, NotificationManager::MAX_CLAIMS_KEPT - 1);
    switchTo("PRELOADER");
    manager.handleNotifications({gems("c0", 1)});
    switchTo("GAME_MENU");
    EXPECT_EQ(manager.notificationCount(), 1) << "brought back by the load";
    claimAll();

    // At the bound a late reply brings none back; one claim more lets the earliest go.
    manager.handleNotifications({gems("c0", 1), gems("c1", 1)});
    EXPECT_EQ(manager.notificationCount(), 0);
    // One claim too many drops the earliest, which is c1, because c0 was claimed again after the
    // load. Only c1 can therefore return, while c2 is still remembered.
    claim(NotificationManager::MAX_CLAIMS_KEPT, 1);
    manager.handleNotifications({gems("c0", 1), gems("c1", 1), gems("c2", 1)});
    EXPECT_THAT(manager.notifications(), ElementsAre(Key("c1")));
}

TEST_F(Notifications, NeverGoToAnotherAccount)
{
    manager.handleNotifications({gems("held", 100)});
    switchTo("PRELOADER");
    manager.handleNotifications({gems("waiting", 100)});
    signIn(smallworld::content(), smallworld::player("ada"));
    // Signing in to the same account again keeps the held letter. The one that waits for the menu
    // is not in the count.
    EXPECT_EQ(manager.notificationCount(), 1);

    manager.handleNotifications({gems("withTheLogin", 1)});
    signIn(smallworld::content(), smallworld::player("bob"));
    switchTo("GAME_MENU");
    claimAll();

    // Bob's 5 gems and the 1 from the letter that came just before his sign-in. Either of Ada's
    // letters would have added 100.
    EXPECT_EQ(profile().gems(), 6);
}

} // namespace
} // namespace tarrowind
