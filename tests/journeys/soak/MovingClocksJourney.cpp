#include "base/Random.h"
#include "devserver/Periods.h"
#include "game/clocks/GameClock.h"
#include "game/core/Debug.h"
#include "game/core/GameMonitor.h"
#include "game/core/Globals.h"
#include "game/events/DailyRewardAvailabilityEvent.h"
#include "game/features/arena/harvest/DailyGems.h"
#include "game/features/leaderboards/popups/LeaderBoardWinResultPopup.h"
#include "game/features/rewards/daily/DailyRewardCommands.h"
#include "game/features/rewards/daily/DailyRewardPopUp.h"
#include "game/features/rewards/daily/DailyRewardRules.h"
#include "game/features/shop/ShopEvents.h"
#include "game/features/shop/purchase/FlashSaleModel.h"
#include "game/model/cards/TarotCard.h"
#include "game/model/content/GameContent.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/GamePlayer.h"
#include "game/model/player/PlayerProfile.h"
#include "game/model/player/Stamina.h"
#include "game/model/timed/TimedLocationModel.h"
#include "game/rpc/RequestManager.h"
#include "game/ui/popups/currency/NotEnoughCurrencyPopup.h"
#include "game/ui/tiles/CharacterProfileItemRenderer.h"
#include "journeys/soak/MainRoad.h"
#include "journeys/soak/Monkey.h"
#include "journeys/soak/Operations.h"
#include "journeys/soak/SoakSettings.h"
#include "journeys/soak/Walk.h"
#include "journeys/soak/WayToTheMap.h"
#include "platform/Loop.h"
#include "support/driver/BattleRoadSteps.h"
#include "support/driver/MapSteps.h"
#include "support/driver/SessionSteps.h"
#include "support/driver/TeamSteps.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

namespace tarrowind {

namespace {

/// Thrown between turns when an action has taken longer than any can.
struct GaveUp {};

/// Thrown by a timed play that finds, on the map, that the game does not offer it at this time: no sale runs, the
/// daily reward is claimed, the energy is too low for the fight.
struct NotOffered {
    std::string why;
};

/// Of the server's clock, after `now`: the first moment of the next month, and a little more.
devserver::Time pastTheMonthsEnd(devserver::Time now, Random& random)
{
    using namespace std::chrono;
    const year_month_day today{floor<days>(sys_time<milliseconds>(milliseconds(now)))};
    const sys_days first{(today.year() / today.month() / 1) + months(1)};
    const auto start = duration_cast<milliseconds>(first.time_since_epoch()).count();
    return start - now + static_cast<devserver::Time>(random.index(120)) * devserver::MINUTE;
}

/// Plays at random, and often plays what keeps time: energy and its refill, timed packages, flash sales, the daily
/// reward and its gamble, the leaderboards' periods, the fair, the mail and the news. Meanwhile the clocks move:
/// the server's on and back, the server restarts with its accounts, with or without its moved clock, and the
/// device's clock moves apart from the server's. After each of these, and each timed play, game and server must
/// agree on every balance, card, claim and letter, and nothing may fall below zero.
class MovingClocks : public testing::Test {
protected:
    MovingClocks()
    {
        game.settings.seed = soakSeed();
        const DeviceFacts screens[] = {Driver::PHONE, Driver::TABLET, Driver::WIDE_PHONE};
        game.settings.device = screens[soakSeed() % std::size(screens)];
        game.showsNews = true;
        game.showsDailyReward = true;
        game.errors.allow("request timeout for");
        game.errors.allow("Tried AllInOneLoginCommand in all ports");
        // A restarting server closes every connection, also under a request.
        game.errors.allow("Server closed connection for");
        // A request that leaves before the game has heard of a move of the server's clock was judged by the time
        // before it. The server refuses it and the game reloads; the server counts it as a problem only when its
        // reply had told the game the time.
        for (const char* byTheClock : {"is not running", "today's reward has been claimed", "is not on sale"})
            game.errors.allow(byTheClock);
        allowReportsOfPlay(game);
    }

    void play()
    {
        const int actions = soakSetting("SOAK_ACTIONS", 60);
        game.installArt();
        game.installAccount("mid");
        // What the operations need once: a layer held, the priestess's power spent, a letter.
        for (const char* name : {"PvPHarvest", "TarotRefill", "MailClaim"})
            operationNamed(name).prepare(game);
        game.server().editAccount([](proto::StoredAccount& account) {
            auto& profile = *account.progress->state->profile;
            profile.equippedTarotId = TAROT;
            profile.gems = RICH_IN_GEMS;
        });
        game.launch();
        settleTheStep(game);
        Monkey monkey(game, static_cast<std::uint64_t>(soakSeed()));
        for (int action = 1; action <= actions && !testing::Test::HasFailure(); ++action) {
            const auto roll = _random.index(100);
            if (roll < CLOCK_SHARE)
                act(action, moveAClock());
            else if (roll < CLOCK_SHARE + TIMED_SHARE)
                act(action, playSomethingTimed());
            else
                act(action, {"a random action", [&] { monkey.act(); }, false, false});
        }
        if (!testing::Test::HasFailure())
            settleTheStep(game);
        for (const auto& [what, count] : _tallies)
            fmt::print("tally: {} {}\n", count, what);
        if (testing::Test::HasFailure()) {
            const std::span log(game.errors.log());
            fmt::print("The log ends:\n{}\n", fmt::join(log.last(std::min<std::size_t>(400, log.size())), "\n"));
        }
    }

    Driver game;

private:
    static constexpr int CLOCK_SHARE = 6;
    static constexpr int TIMED_SHARE = 14;
    static constexpr const char* ARENA = "crownArena";
    static constexpr const char* FAIR = "foundersFair";
    static constexpr const char* FAIRS_FIGHT = "fairEasy";
    static constexpr const char* QUICK_COMBATS_PLACE = "ghastlands2";
    static constexpr const char* SALE_OF_CARDS = "cardsGoldSale";
    /// The fair's fight plays her, and the tarot refill pays for her uses.
    static constexpr const char* TAROT = "theHighPriestess";
    /// Enough for every purchase of a long run, so that the plays that spend gems are played; a player who cannot
    /// pay is shown only that.
    static constexpr int RICH_IN_GEMS = 200'000;
    /// Longer than any action takes when what it plays is there.
    static constexpr double LONGEST_ACTION = 90'000;

    struct Action {
        std::string name;
        std::function<void()> run;
        /// Whether game and server are compared after it; a random tap is compared only now and then.
        bool isChecked = true;
        /// Whether it may find that what it plays is not there at this time. A random action never gives up.
        bool mayGiveUp = true;
        /// Whether it begins by finding the map, as a timed play is played from there: a random action leaves the
        /// game anywhere, under a popup or on another screen.
        bool startsOnTheMap = false;
    };

    /// A failed check names the action that led to it.
    void act(int number, const Action& action)
    {
        SCOPED_TRACE(fmt::format("action {}: {}", number, action.name));
        // In the log too, so that what led to a failure can be read off beside it.
        if (action.isChecked)
            Debug::log(fmt::format("The trial's action {}: {}", number, action.name));
        ++_tallies[action.name];
        // Outside the watch of what is not there: no way to the map is a dead end of the game.
        if (action.startsOnTheMap) {
            try {
                findTheMap(game);
            } catch (const std::runtime_error& failure) {
                ADD_FAILURE() << "No way to the map before the play: " << failure.what();
                return;
            }
        }
        if (!action.mayGiveUp) {
            action.run();
        } else {
            const double start = game.loop().now();
            game.betweenTurns = [&] {
                if (game.loop().now() - start > LONGEST_ACTION)
                    throw GaveUp{};
            };
            // What is not there is no failure, and needs no picture; a settling that fails keeps its own.
            game.picturesFailures = false;
            try {
                action.run();
            } catch (const NotOffered& absence) {
                ++_tallies[action.name + " not offered: " + absence.why];
            } catch (const GaveUp&) {
                ++_tallies[action.name + " given up"];
                fmt::print("action {}, {}, was given up\n", number, action.name);
            } catch (const std::runtime_error& failure) {
                if (game.find<NotEnoughCurrencyPopup>()) {
                    ++_tallies[action.name + " not offered: too little to pay"];
                } else {
                    // The game did not show what it offers; a true dead end shows at the next settling.
                    ++_tallies[action.name + " not there"];
                    const std::string_view what = failure.what();
                    fmt::print("action {}, {}, was not there: {}\n", number, action.name,
                               what.substr(0, what.find('\n')));
                }
            }
            game.betweenTurns = nullptr;
            game.picturesFailures = true;
        }
        // After the settling, which sends the changes that the action left in the batch.
        if (action.isChecked || number % CHECKS_EVERY == 0)
            settleTheStep(game);
        EXPECT_THAT(game.server().problems(), testing::IsEmpty());
    }

    static constexpr int CHECKS_EVERY = 200;

    Action moveAClock()
    {
        auto& server = game.server();
        const auto span = [&](devserver::Time unit, std::size_t most) {
            return unit * static_cast<devserver::Time>(1 + _random.index(most));
        };
        const auto serverMoves = [&](std::string name, devserver::Time by) {
            // A quarter of the moves are seen by a game that starts again.
            const bool restarts = _random.index(4) == 0;
            return Action{name + (restarts ? ", and the game restarts" : ""), [this, &server, by, restarts] {
                              server.moveClock(by);
                              restartOrHearTheServer(restarts);
                          }};
        };
        switch (_random.index(12)) {
        case 0: return serverMoves("the server's clock moves on by minutes", span(devserver::MINUTE, 59));
        case 1: return serverMoves("the server's clock moves on by hours", span(devserver::HOUR, 12));
        case 2:
            return serverMoves("the server's clock moves on by a day", devserver::DAY + span(devserver::MINUTE, 30));
        case 3: return serverMoves("the server's clock moves on by a week", 7 * devserver::DAY);
        case 4:
            return serverMoves("the server's clock moves past the month's end",
                               pastTheMonthsEnd(server.now(), _random));
        case 5: return serverMoves("the server's clock goes back by minutes", -span(devserver::MINUTE, 59));
        case 6: return serverMoves("the server's clock goes back by hours", -span(devserver::HOUR, 12));
        case 7: return serverMoves("the server's clock goes back by days", -span(devserver::DAY, 6));
        case 8:
            return {"the server restarts", [this] {
                        game.host().restart(false);
                        restartOrHearTheServer(_random.index(2) == 0);
                    }};
        case 9:
            return {"the server restarts with its clock reset", [this] {
                        game.host().restart(true);
                        restartOrHearTheServer(_random.index(2) == 0);
                    }};
        case 10: {
            const double by =
                static_cast<double>(_random.index(2) == 0 ? span(devserver::HOUR, 30) : -span(devserver::HOUR, 30));
            return {by > 0 ? "the device's clock moves on" : "the device's clock goes back", [this, by] {
                        game.quit();
                        game.moveDeviceClock(by);
                        game.launch();
                    }};
        }
        default: return {"the game reloads", [this] { forceReload(game); }};
        }
    }

    /// A game learns of the server's clock from its next reply, so the next request comes before any comparison:
    /// a new start's, or a change of team's. A change of team that is the same as the last one, sent first on a
    /// connection that a restart made anew, is taken for a resend of the last and answered as that was first, at the
    /// time it was, when the clock has gone back since; a second one, on that same connection, is answered now.
    void restartOrHearTheServer(bool restarts)
    {
        if (restarts) {
            game.launch();
            return;
        }
        if (!AccountManager::instance().player() || GameMonitor::currentSceneName() == "PRELOADER")
            return;
        for (int changes = 0; changes < 2 && (changes == 0 || !knowsTheServersTime()); ++changes) {
            game.player().saveTeamSwitch();
            game.loop().turn([] { RequestManager::instance().flushAudits(); });
            game.waitUntil("the reply to a change of team", [] { return RequestManager::instance().isIdle(); });
        }
    }

    bool knowsTheServersTime()
    {
        constexpr double CLOSE = 10'000;
        return std::abs(GameClock::instance().serverTime() - static_cast<double>(game.server().now())) < CLOSE;
    }

    Action playSomethingTimed()
    {
        static const char* const OPERATIONS[] = {
            "PackagePurchase",  "FlashSalePurchase", "QuickCombat", "StaminaRefill",
            "DailyRewardClaim", "DailyRewardGamble", "MailClaim",   "MailBannerClaim",
            "PvPHarvest",       "TarotRefill",       "Draw",        "CoinPurchase",
        };
        const auto timed = [](std::string name, std::function<void()> run) {
            return Action{.name = std::move(name), .run = std::move(run), .startsOnTheMap = true};
        };
        const auto chosen = _random.index(std::size(OPERATIONS) + 3);
        if (chosen == std::size(OPERATIONS))
            return timed("a look at the leaderboards", [this] { lookAtTheLeaderboards(); });
        if (chosen == std::size(OPERATIONS) + 1)
            return timed("a fight at the fair", [this] { fightAtTheFair(); });
        if (chosen == std::size(OPERATIONS) + 2)
            return {"the game restarts, and the news may show", [this] { game.launch(); }};
        const std::string name = OPERATIONS[chosen];
        return timed(name, [this, name] { playOperation(name); });
    }

    void playOperation(const std::string& name)
    {
        const auto operation = operationNamed(name);
        if (name == "MailClaim")
            operation.prepare(game);
        if (name == "StaminaRefill" && game.player().isCurrentEnergyFull())
            throw NotOffered{"the energy is full"};
        if (name.starts_with("DailyReward")) {
            game.dispatch(DailyRewardAvailabilityEvent(DailyRewardAvailabilityEvent::UPDATE_AVAILABILITY));
            if (!global<DailyRewardAvailabilityModel>().isAvailable)
                throw NotOffered{"claimed today"};
            // The calendar offers the gamble only on a day that has one, to a player who can pay its stake.
            if (name == "DailyRewardGamble" && !offersTheGamble())
                throw NotOffered{"no gamble today, or too little to stake"};
        }
        if (name == "QuickCombat") {
            needEnergyFor(QUICK_COMBATS_PLACE);
            fillAnEmptyTeam();
        }
        if (name == "PvPHarvest")
            needAHarvest();
        if (name == "TarotRefill" && !hasUsesMissing())
            spendTheTarotCard();
        if (name == "FlashSalePurchase" && !sellsCardsOnSale())
            throw NotOffered{"no sale of cards runs"};
        operation.step.play(game);
    }

    bool offersTheGamble()
    {
        const PlayerProfile& profile = game.profile();
        const auto& days = GameContent::instance().dailyRewards();
        const int claimed = DailyRewardRules::claimedThisMonth(profile);
        return claimed < std::ssize(days) &&
               DailyRewardPopUp::gambleAllowed(days[std::size_t(claimed)], profile.coins(), profile.gems());
    }

    /// An entry that the player cannot pay for offers a refill of energy, which is a play of its own.
    void needEnergyFor(const std::string& locationId)
    {
        if (!canPayStamina(game.player(), GameContent::instance().getAllNormalLocations().at(locationId)->energyCost))
            throw NotOffered{"too little energy"};
    }

    /// Whether the layer held has yielded a whole gem since its last harvest, as the arena's harvest bar counts it.
    void needAHarvest()
    {
        const auto* held = game.profile().getOccupiedLocation(ARENA);
        if (!held)
            throw NotOffered{"no layer of the arena is held"};
        const double sinceTheLast = GameClock::instance().serverTime() - static_cast<double>(held->lastHarvestingTime);
        const double share = std::clamp(sinceTheLast / devserver::DAY, 0.0, 1.0);
        if (dailyGemsOf(ARENA, held->layerNumber).value_or(0) * share < 1)
            throw NotOffered{"nothing has grown since the last harvest"};
    }

    /// A random action may have emptied the team, and a fight needs one: the player puts a card back by touch.
    void fillAnEmptyTeam()
    {
        if (!game.profile().isTeamEmpty())
            return;
        game.tap("button_team");
        game.tap("teamSlot1");
        std::optional<int> cardId;
        game.waitUntil("a card to choose", [&] {
            for (const auto& tile : game.findAll<CharacterProfileItemRenderer>()) {
                if (tile->data().card)
                    cardId = tile->data().card->id();
            }
            return cardId.has_value();
        });
        // The first tap chooses the card and the second swaps it in.
        for (int tap = 0; tap < 2; ++tap) {
            tapCardTile(game, *cardId);
            game.runFrames(2);
        }
        game.waitUntil("a card in the team", [&] { return !game.profile().isTeamEmpty(); });
        findTheMap(game);
    }

    bool hasUsesMissing()
    {
        const auto card = game.profile().getTarotCard(TAROT);
        return card && card->numCardsLeft() < card->maxAmount();
    }

    /// Spends every use of the card, which fights spend one by one and the card has back within hours, so that a refill
    /// has something to buy; a new start learns of it.
    void spendTheTarotCard()
    {
        const auto now = game.server().now();
        game.quit();
        game.server().editAccount([&](proto::StoredAccount& account) {
            auto& uses = account.progress->state->tarotUsedTimes;
            std::erase_if(uses, [](const auto& use) { return use.tarotId == TAROT; });
            uses.push_back({.tarotId = TAROT, .lastUsedTime = now});
        });
        game.launch();
        findTheMap(game);
    }

    /// As the shop learns it: from the server, as it opens.
    bool sellsCardsOnSale()
    {
        game.dispatch(FlashSaleRequestEvent());
        game.waitUntil("the current flash sale", [] { return RequestManager::instance().isIdle(); });
        return game.get<FlashSaleModel>().sells(SALE_OF_CARDS, GameClock::instance().serverTime());
    }

    /// While it runs: the fair is a timed location. Its fight plays the tarot card while it has a use left; the fight
    /// then goes on by itself, and the settling that follows sits it out.
    void fightAtTheFair()
    {
        const auto fair = game.get<TimedLocationModel>().getRunningTimedLocation(FAIR);
        if (!fair || !fair->isRunning())
            throw NotOffered{"the fair is closed"};
        if (fair->getEntriesLeft(FAIRS_FIGHT) == 0)
            throw NotOffered{"no entries are left in this run"};
        needEnergyFor(FAIRS_FIGHT);
        fillAnEmptyTeam();
        const auto card = game.profile().equippedTarotCard();
        const bool playsTheCard = card && card->numCardsLeft() > 0;
        tapMapLocation(game, FAIR);
        game.tap("enterWithStamina");
        game.waitForScene("BATTLE", LONGEST_WAIT);
        waitForFight(game);
        if (playsTheCard)
            game.tap("tarotButton");
    }

    /// Honour in the running week and month now and then, which a later move past their end turns into a win.
    void lookAtTheLeaderboards()
    {
        if (_random.index(3) == 0)
            game.server().addHonour(static_cast<int>(_random.index(100'000)));
        game.tap("button_leaderboard");
        game.runFor(3000);
        if (const auto win = game.find<LeaderBoardWinResultPopup>()) {
            game.waitUntil("the claim button", [&] { return win->getChildByName("claimButton")->touchable(); });
            game.tap(*win->getChildByName("claimButton"));
            game.waitUntilGone<LeaderBoardWinResultPopup>();
        }
    }

    Random _random{static_cast<std::uint64_t>(soakSeed()) * 7919};
    std::map<std::string, int> _tallies;
};

} // namespace

TEST_F(MovingClocks, NothingIsPaidTwiceOrFallsBelowZeroWhateverTheClocksDo)
{
    play();
}

} // namespace tarrowind
