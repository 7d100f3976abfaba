#include "journeys/soak/Monkey.h"
#include "journeys/soak/SoakSettings.h"
#include "journeys/soak/Walk.h"
#include "support/driver/Journey.h"

#include <fmt/format.h>

namespace tarrowind {

namespace {

/// A player's monkey on a seeded screen and account. An exploring one also starts on a bare device at times, and
/// finds a letter in its mail box and its stamina spent. The tutorials stay off: the way to the map cannot follow
/// them.
void playAMonkey(Driver& game, bool explores)
{
    {
        constexpr int ACTIONS_BETWEEN_CHECKS = 1000;
        const auto linesShown = static_cast<std::size_t>(soakSetting("SOAK_LOG_LINES", 1000));
        const int actions = soakSetting("SOAK_ACTIONS", 600);
        const int seed = soakSeed();
        const DeviceFacts screens[] = {Driver::PHONE, Driver::TABLET, Driver::WIDE_PHONE};
        const char* const presets[] = {"new", "mid", "all", "mid"};
        game.settings.seed = seed;
        game.settings.device = screens[seed % std::size(screens)];
        // Of a slow reply, when the monkey leaves meanwhile.
        game.errors.allow("request timeout for");
        game.errors.allow("Tried AllInOneLoginCommand in all ports");
        allowReportsOfPlay(game);
        if (explores && seed % 5 == 0) {
            game.showsNews = true;
            game.showsDailyReward = true;
            game.installArt();
            game.launch();
        } else {
            game.installAccount(presets[seed % std::size(presets)]);
            game.server().editAccount([&](proto::StoredAccount& account) {
                auto& state = *account.progress->state;
                auto& profile = *state.profile;
                if (!profile.tarotIds.empty())
                    profile.equippedTarotId = profile.tarotIds[Random(seed).index(profile.tarotIds.size())];
                if (explores)
                    profile.energy->lastHarvestTime = static_cast<std::int64_t>(game.settings.virtualStartTime);
            });
            if (explores) {
                proto::NotificationTO letter{.notificationType = proto::NotificationTypeTO::GemsReward,
                                             .message = "The keepers of the tower send you their thanks.",
                                             .title = "A gift"};
                letter.resourceRewardNotification = proto::ResourceRewardNotificationTO{.amount = 40};
                game.server().notify(letter);
            }
            game.start();
        }

        Monkey monkey(game, seed);
        if (explores)
            monkey.explore();
        for (int action = 1; action <= actions && !testing::Test::HasFailure(); ++action) {
            SCOPED_TRACE(fmt::format("action {}", action));
            monkey.act();
            // The server's objections are shown at the end anyway; here the log still holds what led to one.
            EXPECT_THAT(game.server().problems(), testing::IsEmpty());
            if (action % ACTIONS_BETWEEN_CHECKS == 0 || action == actions)
                settleOnTheMap(game);
        }

        if (testing::Test::HasFailure()) {
            const std::span log(game.errors.log());
            fmt::print("The log ends:\n{}\n", fmt::join(log.last(std::min(linesShown, log.size())), "\n"));
        }
        // Summed over the runs, these show where the monkey goes, and where it never gets to.
        const auto& reached = monkey.actionsByPlace();
        for (const auto& [place, count] : reached)
            fmt::print("tally: {} actions in {}\n", count, place);
        for (const auto& place : Monkey::everyPlace())
            fmt::print("tally: {} runs reaching {}{}\n", reached.contains(place) ? 1 : 0,
                       explores ? "(exploring) " : "", place);
    }
}

} // namespace

using Soak = Journey;

TEST_F(Soak, AMonkeyMeetsNoErrorAndNoDeadEnd)
{
    playAMonkey(game, false);
}

TEST_F(Soak, AMonkeyThatExploresReachesTheRarelySeen)
{
    playAMonkey(game, true);
}

} // namespace tarrowind
