#include "journeys/soak/Walk.h"

#include "base/Files.h"
#include "devserver/Lists.h"
#include "devserver/Periods.h"
#include "devserver/World.h"
#include "game/core/Constants.h"
#include "game/core/Debug.h"
#include "game/features/arena/harvest/DailyGems.h"
#include "game/model/content/GameContent.h"
#include "game/model/player/GamePlayer.h"
#include "game/rpc/RequestManager.h"
#include "game/services/notifications/NotificationManager.h"
#include "game/services/notifications/ProcessableNotification.h"
#include "journeys/soak/Ledger.h"
#include "journeys/soak/SoakSettings.h"
#include "journeys/soak/WayToTheMap.h"
#include "platform/Loop.h"
#include "platform/Platform.h"
#include "proto/PlayerState.h"
#include "rules/Progression.h"
#include "support/driver/SyncCheck.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace tarrowind {

namespace {

int winsTold = 0;
int winsLost = 0;
/// The periods that the server had settled as the request now on its way left, or as the last reply came.
std::ptrdiff_t settledAsTheRequestLeft = 0;

/// Whether a closing took the reply to the request on its way, which `settledAsTheRequestLeft` is of.
bool isReplyLostAtAClosing = false;

/// None before the first login has made the account.
std::ptrdiff_t settledPeriods(Driver& game)
{
    try {
        const auto account = game.server().account();
        return std::ranges::count_if(account.progress->honour, [](const auto& period) { return period.settled; });
    } catch (const devserver::Refusal&) {
        return 0;
    }
}

/// Counts what the lost reply paid, now that the server has answered it.
void countTheLostReply(std::ptrdiff_t settled)
{
    // An account reset since then starts a new account with nothing settled.
    if (std::exchange(isReplyLostAtAClosing, false))
        winsLost += static_cast<int>(std::max<std::ptrdiff_t>(0, settled - settledAsTheRequestLeft));
}

/// The layers held now and before, and what the server keeps of their harvests, their honour and their mail. A
/// length of time goes in as the gems that the player is told it is worth, as the time that a walk takes varies.
std::string arenaLedger(const proto::StoredAccount& account)
{
    const auto& progress = *account.progress;
    const auto& state = *progress.state;
    std::string text;
    for (const auto& held : state.profile->pvpOccupyTO) {
        const auto* start =
            devserver::findRow(progress.occupations, &proto::OccupationStart::locationId, held.locationId);
        // A harvest moves the time on from the start of the holding.
        const bool harvested = !start || held.lastHarvestingTime > start->time;
        text += fmt::format("holds {} layer {}{}\n", held.locationId, held.layerNumber, harvested ? " harvested" : "");
    }
    for (const auto& location : state.pvpPreviousOccupiedLocations) {
        for (const auto& layer : location.previouslyOccupiedLayers) {
            const double share = std::clamp(static_cast<double>(layer.occupationLength) / devserver::DAY, 0.0, 1.0);
            const int gems = static_cast<int>(dailyGemsOf(location.locationId, layer.layer).value_or(0) * share);
            text += fmt::format("held {} layer {} worth {} gems\n", location.locationId, layer.layer, gems);
        }
    }
    int weekly = 0;
    int monthly = 0;
    for (const auto& period : progress.honour)
        (period.monthly ? monthly : weekly) += period.points;
    return text +
           fmt::format("honour {} a week {} a month\nletters waiting {}\n", weekly, monthly, progress.mail.size());
}

/// The arena layers held, as the client's player knows them and as the server keeps them: a line each, by location.
std::string heldLayers(std::span<const proto::PvPOccupyTO> layers)
{
    std::vector<std::string> lines;
    for (const auto& held : layers)
        lines.push_back(fmt::format("holds {} layer {} harvested at {}\n", held.locationId, held.layerNumber,
                                    held.lastHarvestingTime));
    std::ranges::sort(lines);
    std::string text;
    for (const auto& line : lines)
        text += line;
    return text;
}

std::string heldLayers(GamePlayer& player)
{
    std::vector<proto::PvPOccupyTO> layers;
    for (const auto& [id, location] : GameContent::instance().getAllNormalLocations()) {
        if (const auto* held = player.profile().getOccupiedLocation(id))
            layers.push_back(*held);
    }
    return heldLayers(layers);
}

void respondTo(const Interruption& interruption, Driver& game)
{
    const auto watcher = std::exchange(game.betweenTurns, nullptr);
    // A finger may still be down.
    game.platform().input().sendPointer({.phase = PointerInput::Phase::Ended, .x = -1, .y = -1});
    interruption.response();
    game.betweenTurns = watcher;
}

void walkStep(Driver& game, const RoadStep& step, const std::function<void(const std::string&)>& onAttempt)
{
    SCOPED_TRACE(step.name);
    for (bool isFirstAttempt = true;; isFirstAttempt = false) {
        try {
            if (onAttempt)
                onAttempt(step.name);
            if (!isFirstAttempt) {
                if (step.takeUp)
                    step.takeUp(game);
                settleTheStep(game);
            }
            if (isFirstAttempt || !step.isDone(game)) {
                step.play(game);
                settleTheStep(game);
            }
            if (!step.isDone(game))
                throw std::runtime_error("The step had no effect: " + step.name);
            return;
        } catch (const Interruption& interruption) {
            respondTo(interruption, game);
        }
    }
}

} // namespace

void settleOnTheMap(Driver& game)
{
    findTheMap(game);
    // The last changes may meet a fault too. A change made during the wait, such as the claim of a letter that a
    // reply brought and whose banner leaves meanwhile, waits in the batch for seconds: only a queue with nothing
    // batched behind it is done.
    game.waitUntil(
        "the last reply",
        [&game] {
            game.loop().turn([] { RequestManager::instance().flushAudits(); });
            return RequestManager::instance().isIdle();
        },
        LONGEST_WAIT);
    // Each side times the return of energy from when it spent it, so a slow request sets the two a little apart.
    // No entry costs so little that a second charge would pass.
    const auto server = game.server().playerState();
    expectSamePlayer(game.player(), server, /*energyTolerance=*/1);
    EXPECT_EQ(heldLayers(game.player()), heldLayers(server.profile->pvpOccupyTO));
    expectSameClaimsAndLetters(game);
}

void settleTheStep(Driver& game)
{
    constexpr double ROUND = 500;
    constexpr double A_BANNERS_LIFE = 10'000;
    const auto awaitsItsBanner = [] {
        return std::ranges::any_of(NotificationManager::instance().notifications(),
                                   [](const auto& held) { return held.second->getNotificationTO().autoClaim; });
    };
    settleOnTheMap(game);
    if (!awaitsItsBanner())
        return;
    for (double waited = 0; awaitsItsBanner() && waited < A_BANNERS_LIFE; waited += ROUND)
        game.runFor(ROUND);
    settleOnTheMap(game);
}

std::span<const RoadStep> stepsToSoak()
{
    const std::span road(mainRoad());
    return road.first(std::min<std::size_t>(soakSetting("SOAK_STEPS", 1), road.size()));
}

void walk(Driver& game, std::span<const RoadStep> steps, const std::function<void(const std::string&)>& onAttempt)
{
    // A win's popup has nothing but its claim, which is what the player is told of it.
    winsTold = 0;
    winsLost = 0;
    settledAsTheRequestLeft = 0;
    isReplyLostAtAClosing = false;
    Scope listening;
    Debug::lineLogged.add(listening, [&game](const std::string& line) {
        // Logged before the request reaches the server, which settles the periods that have ended as it answers, and
        // as the reply arrives, which the game then reads in the same turn. A request that waits for its connection
        // has not been sent: nothing since the last reply is on its way.
        if (line.starts_with("sending request ") || line.starts_with("Received response for ")) {
            expectNothingBelowZero("as the game logged \"" + line + '"');
            const auto settled = settledPeriods(game);
            countTheLostReply(settled);
            settledAsTheRequestLeft = settled;
        }
        if (line == fmt::format("Logging event '{}'", Constants::EVENT_LEADERBOARD_WEEK_WIN_CLAIM) ||
            line == fmt::format("Logging event '{}'", Constants::EVENT_LEADERBOARD_MONTH_WIN_CLAIM))
            ++winsTold;
    });
    walkStep(game, {"first start", [](Driver& game) { game.launch(); }, [](Driver&) { return true; }}, onAttempt);
    for (const auto& step : steps)
        walkStep(game, step, onAttempt);
}

int winsToldInTheWalk()
{
    return winsTold;
}

void countWinsLostWithTheirReply(int count)
{
    winsLost += count;
}

void countWinsLostWithTheReplyOnItsWay()
{
    // The game reads a reply in the turn that it arrives in, and a closing comes between turns: a request still
    // waiting is one whose reply the closed game never reads. The server paid what it settled as it answered, and
    // hears nothing back, so neither the device nor the next sync can tell of it. The server answers on a thread of
    // its own, maybe after the closing, so the count waits for the next request to leave.
    if (!RequestManager::instance().isIdle())
        isReplyLostAtAClosing = true;
}

int winsLostInTheWalk()
{
    return winsLost;
}

std::string ledger(Driver& game)
{
    countTheLostReply(settledPeriods(game));
    const auto state = game.server().playerState();
    const auto player = make<GamePlayer>(state, GamePlayer::Role::Display);
    auto& profile = player->profile();
    // A level-up whose report was lost is made up for after the next win.
    while (rules::reachesLevel(profile.xp(), GameContent::instance().getPlayerNextLevelTemplate(profile.level())))
        profile.levelUp();
    auto text = fmt::format("level {}\nxp {}\ncoins {}\ngems {}\n", profile.level(), profile.xp(), profile.coins(),
                            profile.gems());
    for (const auto& resource : profile.resources())
        text += fmt::format("{} {}\n", resource.resourceId, resource.amount);
    for (const auto& [id, card] : profile.getCharacters())
        text += fmt::format("card {} {} level {}\n", id, card->getRefId(), card->getLevel());
    const auto& kept = *state.profile;
    text += fmt::format("language {}\ntarot {}\ndaily rewards {}\n", kept.lang.value_or(""),
                        kept.equippedTarotId.value_or(""), kept.lastClaimedRewardId);
    // Not the uses of tarot cards: a battle's audits that meet a refusal are dropped with the uses among them.
    // The server pays a period's prizes as it sends the win, and hears nothing back: so what the player was told
    // stands beside what was paid. The device keeps a win that it has read until the player has seen it; one whose
    // reply never reached the game in a form it could read is beyond it, and only that is counted apart.
    const auto account = game.server().account();
    const auto settled =
        std::ranges::count_if(account.progress->honour, [](const auto& period) { return period.settled; });
    text += fmt::format("leaderboard wins told, or lost with an unread reply, {} of {} periods settled\npackages {}\n",
                        winsTold + winsLost, settled, state.shopProductExpirations.size());
    for (const auto& collection : state.claimedRewardCollectionIds)
        text += fmt::format("collection {}\n", collection);
    return text + arenaLedger(account);
}

std::string ledgerAfter(std::span<const RoadStep> steps, const std::function<void(Driver&)>& install)
{
    Driver game;
    game.installArt();
    if (install)
        install(game);
    walk(game, steps);
    return ledger(game);
}

void allowReportsOfPlay(Driver& game)
{
    for (const char* report : {
             "0 targets to chose from!",
             "Used skill attack on dead enemy!",
             "Death Tarot: Everyone is dead, Death card failed.",
             "AI tried to use High Priestess, but doesn't have anyone who can use skill!",
             // The desktop has no game services to link an account with.
             "Couldn't check for linked account conflicts. User couldn't be authenticated or platform is unsupported.",
         })
        game.errors.allow(report);
    // A where-to-find row of a timed location leads to the map even while its event is not on it; the map then stays
    // where it is, and says so.
    const devserver::World world(executableDirectory() / "content");
    for (const auto& timed : world.content().timedLocations)
        game.errors.allow("Location not found " + timed.id);
}

} // namespace tarrowind
