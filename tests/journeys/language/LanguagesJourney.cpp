/*
 * Plays the map, the team screen and a battle once for each pair of a device language and a
 * screen. The fixture puts the language and the device into the settings before the game starts;
 * the test then expects the profile to have taken the matching language code, and reads the
 * screens for the texts that should be on them.
 */
#include "game/model/player/PlayerProfile.h"
#include "support/driver/BattleRoadSteps.h"
#include "support/driver/Journey.h"
#include "support/driver/MapSteps.h"
#include "support/driver/ScreenReading.h"

namespace tarrowind {
namespace {

// The device's tag and the game's code are kept apart because they can differ in case: a device
// set to zh-CN is expected to give the profile zh-cn.
struct Language {
    std::string device;
    std::string code;
    /// What the team screen calls itself.
    std::string team;
};

const Language LANGUAGES[] = {
    {"en", "en", "Team"}, {"ja", "ja", "チーム"},     {"ko", "ko", "팀"},
    {"th", "th", "ทีม"},   {"zh-CN", "zh-cn", "队伍"}, {"zh-TW", "zh-tw", "隊伍"},
};

/// A player whose device speaks one of the game's languages, on a phone or a tablet.
struct SpokenJourney : Journey, testing::WithParamInterface<std::tuple<Language, std::string>> {
    SpokenJourney()
    {
        // Any screen but the tablet keeps the settings' default device.
        if (screen() == "tablet")
            game.settings.device = Driver::TABLET;
        game.settings.device.language = language().device;
    }

    const Language& language() const { return std::get<0>(GetParam()); }
    const std::string& screen() const { return std::get<1>(GetParam()); }
    void screenshot(const std::string& name, std::initializer_list<const char*> textIds = {})
    {
        // Language and screen go into the name so that the runs do not share one:
        // language-map-ja-tablet, for instance.
        readScreen(game, name + "-" + language().code + "-" + screen(), textIds);
    }
};

TEST_P(SpokenJourney, PlaysTheMapTheTeamAndABattleInTheDevicesLanguage)
{
    game.start("mid");
    EXPECT_EQ(game.profile().lang(), language().code);
    game.runFor(2000);
    screenshot("language-map", {"reedhaven"});

    game.tap("button_team");
    game.runFor(1500);
    EXPECT_TRUE(game.shows(language().team));
    screenshot("language-team", {"activeCard", "leaderSkill", "totalHP"});
    game.tap("close");
    game.runFor(800);

    tapMapLocation(game, "howlingWood");
    game.runFor(800);
    screenshot("language-road", {"howlingWood", "goToBattleFight", "rewards"});
    game.tap("attack");
    waitForFight(game);
    game.runFor(6000);
    screenshot("language-battle");
}

INSTANTIATE_TEST_SUITE_P(, SpokenJourney,
                         testing::Combine(testing::ValuesIn(LANGUAGES), testing::Values("phone", "tablet")),
                         [](const auto& info) {
                             // GoogleTest takes only letters, digits and underscores in these
                             // names, so the hyphen is erased: zh-cn on a phone becomes
                             // zhcn_phone.
                             auto name = std::get<0>(info.param).code + "_" + std::get<1>(info.param);
                             std::erase(name, '-');
                             return name;
                         });

} // namespace
} // namespace tarrowind
