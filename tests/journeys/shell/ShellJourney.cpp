/*
 * Runs three journeys through the shared driver, game. One launches and quits twice and compares
 * the objects left alive, one replaces a platform kit and reads the stage's size, and one lays
 * texts on a clipped sheet and asks which of them are reported cut. Whatever shapes a launch, such
 * as the kit, has to be in place before launch() runs.
 */
#include "engine/context/EventBus.h"
#include "engine/display/Stage.h"
#include "engine/text/TextBlock.h"
#include "game/events/AppInitEvent.h"
#include "game/utils/DeviceHelper.h"
#include "platform/Platform.h"
#include "platform/kits/PhoneKits.h"
#include "support/driver/Journey.h"

namespace tarrowind {

TEST_F(Journey, TheGameStartsOnceAndLeavesNothingBehind)
{
    game.installAccount("mid");
    game.installArt();
    game.launch();
    game.runFor(5000);
    game.quit();
    // The first round is the baseline: what outlives a quit is already counted here, so a second
    // round that leaves even one more object of a class shows as a difference.
    const auto objects = liveObjectsByClass();

    game.launch();
    int starts = 0;
    // Declared after starts, and so destroyed before the counter that the listener writes to.
    Scope listening;
    game.get<EventBus>().addEventListener(AppInitEvent::INIT_COMPLETE, listening, [&] { ++starts; });
    game.runFor(5000);
    game.quit();

    EXPECT_EQ(starts, 1);
    EXPECT_EQ(liveObjectsByClass(), objects);
}

TEST_F(Journey, TheImmersiveSizeCountsAxisByAxis)
{
    struct KnowsOnlyItsHeight : ImmersiveKit {
        bool isSupported() const override { return true; }
        int fullScreenHeight() const override { return 710; }
    };
    game.preparePlatform = [](Platform& platform) {
        platform.kits().immersive = std::make_shared<KnowsOnlyItsHeight>();
    };

    game.launch();

    EXPECT_EQ(game.stage().stageWidth(), 1024);
}

// What the journeys in other languages rely on to fail on a text that is not seen whole.
TEST_F(Journey, ACutTextIsFoundWhereverItIsCut)
{
    game.start();
    const auto sheet = game.stage().addChild(make<Container>());
    sheet->setName("sheet");
    // The frame spans 100 to 400 across and 100 to 200 down: a text 260 wide from 120 ends at 380,
    // inside, while one that begins at 330 runs past 400.
    sheet->setClipRect(Rect{100, 100, 300, 100});
    const auto place = [&](const std::string& text, double x, double y, std::optional<double> width) {
        const auto block = sheet->addChild(make<TextBlock>(text, TextFormat{.size = 20}));
        block->setStyle({.width = width, .align = TextAlign::Center});
        block->setPosition(x, y);
    };
    place("Whole and centred", 120, 120, 260);
    place("Far wider than the box that holds it", 120, 150, 60);
    place("Half out of its frame", 330, 160, std::nullopt);
    place("Scrolled away", 120, 400, std::nullopt);
    // Scrolled out of its frame and across the screen's edge, as a long list's last row lies: not in view.
    place("Scrolled past the edge", game.stage().stageWidth() - 140, 20, std::nullopt);
    const auto offScreen = game.stage().addChild(make<TextBlock>("Off the edge", TextFormat{.size = 20}));
    offScreen->setPosition(game.stage().stageWidth() - 30, 10);

    EXPECT_THAT(game.cutTexts(), testing::UnorderedElementsAre(testing::StartsWith("\"Far wider"),
                                                               "\"Half out of its frame\" is cut by sheet",
                                                               "\"Off the edge\" runs off the screen"));
}

} // namespace tarrowind
