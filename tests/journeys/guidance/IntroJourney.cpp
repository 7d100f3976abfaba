#include "base/Files.h"
#include "engine/display/DisplayEngine.h"
#include "engine/display/VideoPlane.h"
#include "engine/render/Png.h"
#include "game/features/guidance/intro/BufferingPopup.h"
#include "game/model/player/GamePlayer.h"
#include "game/ui/audio/AudioHelper.h"
#include "journeys/battle/road/RoadFixture.h"
#include "platform/Platform.h"
#include "platform/sound/SoundOutput.h"
#include "platform/video/VideoStream.h"
#include "support/driver/BattleRoadSteps.h"
#include "support/driver/Journey.h"

namespace tarrowind {

namespace {

const VideoPlane& plane()
{
    return dynamic_cast<const VideoPlane&>(*DisplayEngine::current().overlay().getChildAt(0));
}

bool isVideoShowing()
{
    return !DisplayEngine::current().stage().visible() && plane().visible();
}

std::optional<std::string> introCookie(Driver& game)
{
    return game.player().playerTokens().getCookie("theOldTowerIntro");
}

struct Intro : JourneyOnEachScreen {
    Intro() { game.skipsIntroVideo = false; }

    void startNew()
    {
        game.startAsNewPlayer("Ada");
        game.platform().sound().streamOpened.add(scope, [this](SoundStream& stream) { sound = &stream; });
    }

    Scope scope;
    SoundStream* sound = nullptr;
};

} // namespace

TEST_P(Intro, PlaysOnceBeforeTheFirstBattleWithPicturesAndSound)
{
    startNew();
    askToEnter(game, "theOldTower");
    game.waitUntil("the video", isVideoShowing);
    // On virtual time the file comes at once, so the buffering popup is covered as soon as it opens.
    EXPECT_EQ(game.errors.linesWith("Adding popup BufferingPopup"), 1);
    const Rect viewport = plane().viewport();
    const auto& screen = game.settings.device;
    EXPECT_EQ(viewport.width, screen.screenWidth);
    EXPECT_NEAR(viewport.y * 2 + viewport.height, screen.screenHeight, 1);
    EXPECT_NEAR(viewport.height, screen.screenWidth * 540.0 / 960, 1);

    game.runFor(3000);
    screenshot("intro-gathering");
    const Bitmap early = DisplayEngine::current().screenshot();
    game.runFor(12'000);
    screenshot("intro-battle");
    EXPECT_NE(DisplayEngine::current().screenshot().pixels, early.pixels);
    ASSERT_TRUE(sound);
    EXPECT_GT(sound->queuedLength(), 14'000);
    EXPECT_GT(sound->peak(), 0.05);

    waitForFight(game);
    EXPECT_FALSE(isVideoShowing());
    EXPECT_EQ(introCookie(game), "played");
    EXPECT_TRUE(game.findOnScreen("skipVideoButton") == nullptr);
    game.expectInSyncWithServer();

    game.restart("BATTLE");
    EXPECT_TRUE(game.findOnScreen("skipVideoButton") == nullptr);
    EXPECT_FALSE(game.find<BufferingPopup>());
}

TEST_P(Intro, TheBufferingPopupFillsTheScreen)
{
    game.start();
    const auto popup = PopUpManager::instance().addPopUp(make<BufferingPopup>());
    game.runFor(1000);
    screenshot("intro-buffering");
    EXPECT_TRUE(game.shows("The story is on its way"));
    EXPECT_DOUBLE_EQ(popup->width(), game.stage().stageWidth());
    popup->close();
}

TEST_P(Intro, SkipEndsItAtOnceAndSaysWhetherItWasStillBuffering)
{
    startNew();
    AudioHelper::instance().setMusicOn(false);
    askToEnter(game, "theOldTower");
    game.waitUntil("the video", isVideoShowing);
    game.runFor(1000);
    const auto skip = game.findOnScreen("skipVideoButton");
    ASSERT_TRUE(skip);
    screenshot("intro-skip-button");
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->volume(), 0) << "The music switch is off";
    game.tapOnScreen(*skip);
    EXPECT_FALSE(isVideoShowing());
    EXPECT_TRUE(DisplayEngine::current().stage().visible());
    waitForFight(game);

    const auto skipped = usageEvents(game, "intro_video_skipped");
    ASSERT_EQ(skipped.size(), 1u);
    EXPECT_THAT(skipped[0], testing::HasSubstr("\"isVideoBuffering\":false"));
    EXPECT_EQ(introCookie(game), "played");
}

TEST(IntroFailures, ABrokenOrMissingFileEndsWithItsErrorAndTheBattleGoesOn)
{
    struct Case {
        const char* name;
        int status;
        std::string body;
        const char* error;
    };
    const Bytes file = readWholeFile(executableDirectory() / "host/streaming/Tarrowind-TheStory.mp4");
    const std::string intro(asText(file));
    const Case cases[] = {
        {"missing", 404, "", "Video connect IO error 404"},
        {"cut", 200, intro.substr(0, intro.size() / 3), "Video connect Async error"},
        {"damaged", 200, std::string(50'000, 'x'), "Video connect Async error 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Driver game;
        game.skipsIntroVideo = false;
        game.startAsNewPlayer("Ada");
        game.host().overrideHttp("/streaming/", c.status, c.body);
        game.errors.expect(c.error);
        askToEnter(game, "theOldTower");
        waitForFight(game);
        EXPECT_FALSE(isVideoShowing());
        EXPECT_TRUE(game.findOnScreen("skipVideoButton") == nullptr);
        EXPECT_EQ(introCookie(game), "played");
    }
}

TEST(IntroFailures, ADeviceWithoutAVideoPlaneEndsItWithItsErrorAndMarksItSeen)
{
    Driver game;
    game.skipsIntroVideo = false;
    game.startAsNewPlayer("Ada");
    DisplayEngine::current().setHasVideoPlane(false);
    game.errors.expect("No hardware video plane is available");
    askToEnter(game, "theOldTower");
    waitForFight(game);
    EXPECT_TRUE(DisplayEngine::current().stage().visible());
    EXPECT_TRUE(game.findOnScreen("skipVideoButton") == nullptr);
    EXPECT_FALSE(game.find<BufferingPopup>());
    EXPECT_EQ(introCookie(game), "played");
}

TEST(IntroOnAndroid, IsNeverPlayedButStillMarkedAsSeen)
{
    Driver game;
    game.skipsIntroVideo = false;
    game.settings.device.manufacturer = "Android";
    game.errors.allow("Attribution is not supported");
    game.start("new");
    ASSERT_FALSE(introCookie(game));
    askToEnter(game, "theOldTower");
    waitForFight(game);
    EXPECT_EQ(game.errors.linesWith("Adding popup BufferingPopup"), 0);
    EXPECT_EQ(introCookie(game), "played");
}

INSTANTIATE_TEST_SUITE_P(Screens, Intro, testing::Values("phone", "tablet"));

} // namespace tarrowind
