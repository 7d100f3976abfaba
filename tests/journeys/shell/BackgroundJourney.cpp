#include "platform/Lifecycle.h"
#include "platform/Platform.h"
#include "platform/sound/SoundChannel.h"
#include "platform/sound/SoundOutput.h"
#include "support/driver/Journey.h"

namespace tarrowind {

TEST_F(Journey, TheMusicStopsInTheBackgroundAndResumesInPlace)
{
    game.start("mid");
    game.runFor(5000);
    const auto& channels = game.platform().sound().channels();
    ASSERT_EQ(channels.size(), 1U);
    const double position = channels[0]->position();
    EXPECT_GT(position, 4000);

    game.platform().lifecycle().setActive(false);
    game.runFor(60'000);
    EXPECT_THAT(channels, testing::IsEmpty());
    game.platform().lifecycle().setActive(true);

    ASSERT_EQ(channels.size(), 1U);
    EXPECT_NEAR(channels[0]->position(), position, 1);
    game.runFor(2000);
    EXPECT_GT(channels[0]->volume(), 0);
}

} // namespace tarrowind
