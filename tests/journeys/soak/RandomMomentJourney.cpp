#include "base/Random.h"
#include "engine/animation/Scheduler.h"
#include "engine/ui/PopUpManager.h"
#include "game/core/GameMonitor.h"
#include "game/features/settings/language/LanguageChangeEvent.h"
#include "journeys/soak/Operations.h"
#include "journeys/soak/SoakSettings.h"
#include "journeys/soak/Walk.h"
#include "platform/Loop.h"
#include "support/driver/SessionSteps.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <map>
#include <set>

namespace tarrowind {

namespace {

/// Walks the main road again and again, and breaks in at random moments.
class RandomMoments : public testing::Test {
protected:
    void breakIn(const std::string& what, const std::function<void(Driver&)>& blow)
    {
        const auto road = stepsToSoak();
        breakIn(
            what, blow, [&] { return std::vector<RoadStep>(road.begin(), road.end()); }, {}, 6);
    }

    /// The same over every operation whose name starts so, one after another, on an account ready for all of them.
    void breakInOnOperations(const std::string& what, const std::function<void(Driver&)>& blow,
                             const std::string& namePrefix = {})
    {
        const auto isChosen = [=](const Operation& operation) { return operation.step.name.starts_with(namePrefix); };
        const auto steps = [=] {
            std::vector<RoadStep> steps;
            std::optional<RoadStep> reset;
            // A day has one daily reward: the plain claim takes it. The reset wipes what the others did, so it comes
            // last.
            for (auto& operation : everyOperation()) {
                if (!isChosen(operation) || operation.step.name == "DailyRewardGamble")
                    continue;
                if (operation.step.name == "AccountReset")
                    reset = std::move(operation.step);
                else
                    steps.push_back(std::move(operation.step));
            }
            if (reset)
                steps.push_back(*reset);
            return steps;
        };
        // A walk over them all is long, so a short run breaks in once.
        breakIn(
            what, blow, steps,
            [=](Driver& game) {
                game.installAccount("mid");
                for (const auto& operation : everyOperation()) {
                    if (isChosen(operation) && operation.prepare)
                        operation.prepare(game);
                }
            },
            1);
    }

    /// Walks over every kind of claim and purchase, and breaks into each once, deliberately: half of the time as one of
    /// its requests leaves or its reply arrives, otherwise at any line that it logs, as an undisturbed walk found them.
    /// Then a late reply brings every letter of the run again. A language change's blow leaves its language behind,
    /// which the ledgers then leave out.
    void breakIntoEveryClaim(const std::string& what, const std::function<void(Driver&)>& blow,
                             bool changesTheLanguage = false)
    {
        // A day has one daily reward, so the gamble has a walk of its own.
        for (const std::vector<std::string>& names : CLAIM_WALKS) {
            if (HasFailure())
                return;
            const auto steps = [&] {
                std::vector<RoadStep> chosen;
                for (const auto& name : names)
                    chosen.push_back(operationNamed(name).step);
                return chosen;
            };
            const auto install = [&](Driver& game) {
                game.installAccount("mid");
                for (const auto& name : names) {
                    if (const auto prepare = operationNamed(name).prepare)
                        prepare(game);
                }
            };
            const auto withoutLanguage = [&](std::string ledger) {
                if (const auto start = ledger.find("language "); changesTheLanguage && start != ledger.npos)
                    ledger.erase(start, ledger.find('\n', start) + 1 - start);
                return ledger;
            };
            std::map<std::string, StepLines> lines;
            const auto expectedLedger = withoutLanguage(undisturbedLedger(steps(), install, lines));

            Driver game;
            game.settings.seed = soakSeed();
            if (_random.index(2) == 0)
                game.installArt();
            install(game);
            std::set<std::string> brokenInto;
            std::optional<std::size_t> dueLine;
            std::string step;
            const auto onAttempt = [&](const std::string& name) {
                step = name;
                dueLine.reset();
                // Not the first start, which is none of them.
                const auto found = lines.find(name);
                if (std::ranges::count(names, name) == 0 || found == lines.end() || !brokenInto.insert(name).second ||
                    found->second.count == 0)
                    return;
                const auto& exchanges = found->second.exchanges;
                dueLine = game.errors.log().size() + (!exchanges.empty() && _random.index(2) == 0
                                                          ? exchanges[_random.index(exchanges.size())]
                                                          : _random.index(found->second.count));
            };
            game.betweenTurns = [&] {
                if (!dueLine || game.errors.log().size() <= *dueLine || !GameMonitor::currentSceneName())
                    return;
                dueLine.reset();
                fmt::print("tally: 1 {} during {}, deliberately\n", what, step);
                throw Interruption{[&] {
                    blow(game);
                    // The reply to a request that left before the claims' acknowledgement.
                    game.server().resendNotifications();
                }};
            };
            walk(game, steps(), onAttempt);
            EXPECT_EQ(withoutLanguage(ledger(game)), expectedLedger);
        }
    }

private:
    inline static const std::vector<std::vector<std::string>> CLAIM_WALKS = {
        {"Draw", "CoinPurchase", "FlashSalePurchase", "PackagePurchase", "StaminaRefill", "Evolution",
         "CollectionClaim", "QuickCombat", "DailyRewardClaim", "MailClaim", "MailBannerClaim", "PvPHarvest",
         "LeaderboardWinClaim"},
        {"DailyRewardGamble"},
    };

    /// Of one step in an undisturbed walk: how many lines it logged, and which of them were a request leaving or a
    /// reply arriving, counted from its start.
    struct StepLines {
        std::size_t count = 0;
        std::vector<std::size_t> exchanges;
    };

    /// As `ledgerAfter`, and tells where each step's lines lay.
    static std::string undisturbedLedger(const std::vector<RoadStep>& steps,
                                         const std::function<void(Driver&)>& install,
                                         std::map<std::string, StepLines>& lines)
    {
        Driver game;
        game.installArt();
        install(game);
        std::vector<std::pair<std::string, std::size_t>> starts;
        walk(game, steps, [&](const std::string& name) { starts.emplace_back(name, game.errors.log().size()); });
        const auto& log = game.errors.log();
        for (std::size_t i = 0; i < starts.size(); ++i) {
            const std::size_t end = i + 1 < starts.size() ? starts[i + 1].second : log.size();
            auto& step = lines[starts[i].first];
            step.count = end - starts[i].second;
            for (std::size_t line = starts[i].second; line < end; ++line) {
                if (log[line].starts_with("sending request ") || log[line].starts_with("Received response for "))
                    step.exchanges.push_back(line - starts[i].second);
            }
        }
        return ledger(game);
    }

    /// `steps` makes the steps anew for each walk, as a step may remember what it found at its start.
    void breakIn(const std::string& what, const std::function<void(Driver&)>& blow,
                 const std::function<std::vector<RoadStep>()>& steps, const std::function<void(Driver&)>& install,
                 int shortMoments)
    {
        const auto expectedLedger = ledgerAfter(steps(), install);
        for (int momentsLeft = soakSetting("SOAK_MOMENTS", shortMoments); momentsLeft > 0 && !HasFailure();) {
            Driver game;
            game.settings.seed = soakSeed();
            // Half of the walks begin with the download.
            if (_random.index(2) == 0)
                game.installArt();
            if (install)
                install(game);
            chooseMoment(game);
            std::string step;
            game.betweenTurns = [&] {
                if (momentsLeft == 0 || !isMomentDue(game))
                    return;
                --momentsLeft;
                const bool hasPopup = PopUpManager::instance().popUpCount() > 0;
                fmt::print("tally: 1 {} in {}{}, during {}\n", what, *GameMonitor::currentSceneName(),
                           hasPopup ? ", popup" : "", step);
                throw Interruption{[&] {
                    blow(game);
                    chooseMoment(game);
                }};
            };

            walk(game, steps(), [&](const std::string& name) { step = name; });

            EXPECT_EQ(ledger(game), expectedLedger);
        }
    }

    /// A load or a reply takes no frames, but writes to the log. So a moment is a frame or a line, whichever is first.
    void chooseMoment(Driver& game)
    {
        constexpr std::size_t MOST_FRAMES = 3000;
        constexpr std::size_t MOST_LINES = 400;
        _dueFrame = game.frameCount() + static_cast<long>(_random.index(MOST_FRAMES));
        _dueLine = game.errors.log().size() + _random.index(MOST_LINES);
    }

    bool isMomentDue(Driver& game) const
    {
        return GameMonitor::currentSceneName() &&
               (game.frameCount() >= _dueFrame || game.errors.log().size() >= _dueLine);
    }

    Random _random{static_cast<std::uint64_t>(soakSeed())};
    long _dueFrame = 0;
    std::size_t _dueLine = 0;
};

} // namespace

TEST_F(RandomMoments, ClosingTheWindowLeavesNothingBehind)
{
    // The one object that lives as long as the process.
    mainScheduler();
    freeReleased();
    const auto objects = liveObjectsByClass();
    breakIn("closings", [&](Driver& game) {
        countWinsLostWithTheReplyOnItsWay();
        game.quit();
        freeReleased();
        EXPECT_EQ(liveObjectsByClass(), objects);
        game.launch();
    });
}

TEST_F(RandomMoments, AForcedReloadLeadsBackIntoTheGame)
{
    breakIn("reloads", [](Driver& game) { forceReload(game); });
}

TEST_F(RandomMoments, ClosingInTheMiddleOfAnOperationLosesAndRepeatsNothing)
{
    breakInOnOperations("closings", [](Driver& game) {
        countWinsLostWithTheReplyOnItsWay();
        game.quit();
        game.launch();
    });
}

TEST_F(RandomMoments, ClosingInTheMiddleOfEveryClaimPaysItOnce)
{
    breakIntoEveryClaim("closings", [](Driver& game) {
        countWinsLostWithTheReplyOnItsWay();
        game.quit();
        game.launch();
    });
}

TEST_F(RandomMoments, AReloadInTheMiddleOfEveryClaimPaysItOnce)
{
    breakIntoEveryClaim("reloads", [](Driver& game) { forceReload(game); });
}

TEST_F(RandomMoments, ALanguageChangeInTheMiddleOfEveryClaimPaysItOnce)
{
    const auto changeTo = [](Driver& game, const std::string& language) {
        constexpr const char* RELOADED = "Language Change Command (2 sequential tasks): All complete.";
        std::size_t read = game.errors.log().size();
        game.dispatch(LanguageChangeEvent(LanguageChangeEvent::LANGUAGE_CHANGED, language));
        game.waitUntil(
            "the reload in the new language",
            [&] {
                const auto& log = game.errors.log();
                for (; read < log.size(); ++read) {
                    if (log[read] == RELOADED)
                        return true;
                }
                return false;
            },
            LONGEST_WAIT);
    };
    // And back, once the reload is over, as the steps find some buttons by their English words.
    breakIntoEveryClaim(
        "language changes",
        [&](Driver& game) {
            const auto before = game.server().playerState().profile->lang.value_or("en");
            changeTo(game, before == "ja" ? "en" : "ja");
            changeTo(game, before.empty() ? "en" : before);
        },
        true);
}

TEST_F(RandomMoments, AReloadInTheMiddleOfAnOperationLosesAndRepeatsNothing)
{
    breakInOnOperations("reloads", [](Driver& game) { forceReload(game); });
}

// The arena's operations come last in a walk over all of them, which the moments seldom reach.

TEST_F(RandomMoments, ClosingInTheMiddleOfAnArenaOperationLosesAndRepeatsNothing)
{
    breakInOnOperations(
        "closings",
        [](Driver& game) {
            countWinsLostWithTheReplyOnItsWay();
            game.quit();
            game.launch();
        },
        "PvP");
}

TEST_F(RandomMoments, AReloadInTheMiddleOfAnArenaOperationLosesAndRepeatsNothing)
{
    breakInOnOperations(
        "reloads", [](Driver& game) { forceReload(game); }, "PvP");
}

} // namespace tarrowind
