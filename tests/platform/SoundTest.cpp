#include "platform/PlatformFixture.h"
#include "platform/sound/Mixer.h"
#include "platform/sound/SoundOutput.h"
#include "support/SampleAssets.h"

#include <cmath>

namespace tarrowind {

namespace {

std::shared_ptr<Sound> beep(unsigned milliseconds)
{
    return std::make_shared<Sound>(toBytes(sample::wav(milliseconds)));
}

/// The mean level of the left and the right side, once the last change has faded in.
std::array<double, 2> listenTo(Mixer& mixer)
{
    mixer.render(100);
    const std::vector<float> samples = mixer.render(100);
    std::array<double, 2> levels{};
    for (std::size_t index = 0; index < samples.size(); ++index)
        levels.at(index % 2) += 2.0 * std::abs(samples[index]) / static_cast<double>(samples.size());
    return levels;
}

} // namespace

using SoundTest = PlatformFixture;

TEST_F(SoundTest, ChannelsKeepTimeWithoutADevice)
{
    const auto sound = beep(1000);
    const auto looping = platform.sound().play(sound, {.start = 400, .loops = 1});
    const auto endless = platform.sound().play(sound, {.loops = INT32_MAX});
    looping->complete.add(owner, note("looping"));
    endless->complete.add(owner, note("endless"));
    platform.sound().play(sound)->complete.add(owner, note("not kept"));

    loop.runFor(1599);
    EXPECT_THAT(takeLog(), ElementsAre("not kept"));
    EXPECT_NEAR(looping->position(), 999, 0.01);
    loop.runFor(1);
    EXPECT_THAT(takeLog(), ElementsAre("looping"));

    platform.sound().stopAll();
    loop.runFor(5000);
    EXPECT_NEAR(endless->position(), 600, 0.01);
    EXPECT_THAT(log, IsEmpty());
    EXPECT_THAT(platform.sound().channels(), IsEmpty());
    EXPECT_THROW(Sound(toBytes("not a sound")), std::runtime_error);
}

TEST_F(SoundTest, VolumePanAndOverlapAreHeard)
{
    Mixer& mixer = platform.sound().mixIntoMemory();
    const auto music = platform.sound().play(beep(5000));
    loop.settle();
    const double full = listenTo(mixer)[0];
    EXPECT_GT(full, 0.05);

    music->setVolume(0.5);
    EXPECT_NEAR(listenTo(mixer)[0] / full, 0.5, 0.02);
    music->setPan(-1);
    EXPECT_LT(listenTo(mixer)[1], full / 20);

    platform.sound().play(beep(50), {.loops = 100, .pan = 1});
    loop.settle();
    EXPECT_THAT(listenTo(mixer), testing::Each(testing::Gt(full / 2)));

    platform.sound().stopAll();
    EXPECT_THAT(listenTo(mixer), testing::Each(testing::Lt(full / 100)));
}

} // namespace tarrowind
