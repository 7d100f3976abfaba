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

/// Silent MPEG-1 layer III frames, stereo at 44.1 kHz, whose first one says that the file has `claimed` of them.
std::string mp3Claiming(int frames, std::uint32_t claimed)
{
    constexpr std::size_t FRAME_SIZE = 417;
    constexpr std::size_t XING_AT = 4 + 32;
    std::string file;
    for (int i = 0; i < frames; ++i) {
        std::string frame(FRAME_SIZE, '\0');
        frame.replace(0, 4, std::string("\xFF\xFB\x90\x00", 4));
        if (i == 0) {
            const char count[] = {static_cast<char>(claimed >> 24), static_cast<char>(claimed >> 16),
                                  static_cast<char>(claimed >> 8), static_cast<char>(claimed)};
            frame.replace(XING_AT, 12, std::string("Xing\0\0\0\1", 8) + std::string(count, 4));
        }
        file += frame;
    }
    return file;
}

} // namespace

using SoundTest = PlatformFixture;

TEST(SoundFile, TakesTheMemoryThatItsSamplesNeedWhateverItsHeaderClaims)
{
    const Sound honest(toBytes(mp3Claiming(40, 40)));
    const Sound claimingMore(toBytes(mp3Claiming(40, 1800)));
    const std::size_t heard = honest.decode().size();
    EXPECT_GT(heard, 30U * 1152 * 2);
    EXPECT_LE(claimingMore.decode().size(), heard + 1152 * 2);
}

TEST(SoundFile, IsRefusedWhenItsSamplesWouldTakeMoreThanTheirBound)
{
    // 1821 frames of 1152 stereo samples pass 8 MiB; twenty minutes of them once passed nothing.
    for (const std::uint32_t claimed : {1821U, 20U * 60 * 44'100 / 1152})
        EXPECT_THROW(Sound(toBytes(mp3Claiming(40, claimed))), std::runtime_error) << claimed;
}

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
