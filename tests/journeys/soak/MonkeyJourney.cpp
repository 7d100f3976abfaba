#include "journeys/soak/Monkey.h"
#include "journeys/soak/SoakSettings.h"
#include "journeys/soak/Walk.h"
#include "support/driver/Journey.h"

#include <fmt/format.h>

namespace tarrowind {

using Soak = Journey;

TEST_F(Soak, AMonkeyMeetsNoErrorAndNoDeadEnd)
{
    constexpr int ACTIONS_BETWEEN_CHECKS = 1000;
    const auto linesShown = static_cast<std::size_t>(soakSetting("SOAK_LOG_LINES", 1000));
    const int actions = soakSetting("SOAK_ACTIONS", 600);
    const int seed = soakSeed();
    const DeviceFacts screens[] = {Driver::PHONE, Driver::TABLET, Driver::WIDE_PHONE};
    const char* const presets[] = {"new", "mid", "all", "mid"};
    game.settings.seed = seed;
    game.settings.device = screens[seed % std::size(screens)];
    game.installAccount(presets[seed % std::size(presets)]);
    game.server().editAccount([&](proto::StoredAccount& account) {
        auto& profile = *account.progress->state->profile;
        if (!profile.tarotIds.empty())
            profile.equippedTarotId = profile.tarotIds[Random(seed).index(profile.tarotIds.size())];
    });
    game.start();
    // Of a slow reply, when the monkey leaves meanwhile.
    game.errors.allow("request timeout for");
    game.errors.allow("Tried AllInOneLoginCommand in all ports");
    allowReportsOfPlay(game);

    Monkey monkey(game, seed);
    for (int action = 1; action <= actions && !HasFailure(); ++action) {
        SCOPED_TRACE(fmt::format("action {}", action));
        monkey.act();
        // The server's objections are shown at the end anyway; here the log still holds what led to one.
        EXPECT_THAT(game.server().problems(), testing::IsEmpty());
        if (action % ACTIONS_BETWEEN_CHECKS == 0 || action == actions)
            settleOnTheMap(game);
    }

    if (HasFailure()) {
        const std::span log(game.errors.log());
        fmt::print("The log ends:\n{}\n", fmt::join(log.last(std::min(linesShown, log.size())), "\n"));
    }
    // Summed over the runs, these show where the monkey goes, and where it never gets to.
    const auto& reached = monkey.actionsByPlace();
    for (const auto& [place, count] : reached)
        fmt::print("tally: {} actions in {}\n", count, place);
    for (const auto& place : Monkey::everyPlace())
        fmt::print("tally: {} runs reaching {}\n", reached.contains(place) ? 1 : 0, place);
}

} // namespace tarrowind
