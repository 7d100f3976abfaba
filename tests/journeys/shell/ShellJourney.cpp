#include "engine/context/EventBus.h"
#include "engine/display/Stage.h"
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
    const auto objects = liveObjectsByClass();

    game.launch();
    int starts = 0;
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

} // namespace tarrowind
