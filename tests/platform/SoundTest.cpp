/*
 * Checks how sounds are decoded, kept in memory, timed and mixed, without a sound device. Small
 * WAV and MP3 files are built in memory, some with headers that claim more than they hold, to test
 * the bounds on size. Where loudness matters, the mixer renders into memory and the mean level of
 * each side is compared with a reference taken earlier in the same test. Playing only asks for a
 * sound, so the loop has to run before its samples are there to be heard.
 */
#include "platform/PlatformFixture.h"
#include "platform/Timers.h"
#include "platform/sound/Mixer.h"
#include "platform/sound/SoundOutput.h"
#include "support/HeldWorkers.h"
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
    // Rendered and thrown away, so that a change of volume or pan has finished fading before
    // anything is measured.
    mixer.render(100);
    const std::vector<float> samples = mixer.render(100);
    std::array<double, 2> levels{};
    // Samples alternate between left and right, so each side has half of them and the factor 2
    // makes the sum a mean. Samples 0.5, 0.1, -0.5, 0.1 give 0.5 on the left and 0.1 on the right.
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
            // Most significant byte first: 1800 becomes 0, 0, 7, 8.
            const char count[] = {static_cast<char>(claimed >> 24), static_cast<char>(claimed >> 16),
                                  static_cast<char>(claimed >> 8), static_cast<char>(claimed)};
            // Overwrites twelve bytes in place, so the frame keeps its size. The explicit length 8
            // keeps the zero bytes that would otherwise end the literal.
            frame.replace(XING_AT, 12, std::string("Xing\0\0\0\1", 8) + std::string(count, 4));
        }
        file += frame;
    }
    return file;
}

/// A WAV of 8-bit mono samples at any rate, with a chunk of `padding` bytes that no reader looks at after them.
std::string wavOf(unsigned samples, unsigned rate, std::size_t padding = 0)
{
    const auto word = [](std::size_t value) { return sample::littleEndian(value, 4); };
    const std::size_t extra = padding > 0 ? 8 + padding : 0;
    // The first size counts all that follows it: 36 bytes of format and chunk headers, the samples
    // and the padding chunk. For 800 samples without padding that is 836, in a file of 844 bytes.
    std::string file = "RIFF" + word(36 + samples + extra) + "WAVEfmt " + word(16) + word(0x10001) + word(rate) +
                       word(rate) + word(0x80001) + "data" + word(samples);
    // A square wave, eight samples low and eight high, each 32 away from the middle value of 128.
    for (unsigned sample = 0; sample < samples; ++sample)
        file += static_cast<char>(sample % 16 < 8 ? 96 : 160);
    if (padding > 0)
        file += "JUNK" + word(padding) + std::string(padding, '\0');
    return file;
}

} // namespace

using SoundTest = PlatformFixture;

TEST(SoundFile, TakesTheMemoryThatItsSamplesNeedWhateverItsHeaderClaims)
{
    const Sound honest(toBytes(mp3Claiming(40, 40)));
    // The same 40 frames under a claim of 1800, which would be 4,147,200 samples. The result may
    // differ by one frame at most.
    const Sound claimingMore(toBytes(mp3Claiming(40, 1800)));
    const std::size_t heard = honest.decode().size();
    EXPECT_GT(heard, 30U * 1152 * 2);
    EXPECT_LE(claimingMore.decode().size(), heard + 1152 * 2);
}

// At two bytes a sample a frame decodes to 4,608 bytes, so 1,820 frames still fit and 1,821 make
// 8,391,168. The files hold only 40 frames, so it is the claim that gets them refused, before any
// decoding.
TEST(SoundFile, IsRefusedWhenItsSamplesWouldTakeMoreThanTheirBound)
{
    // 1821 frames of 1152 stereo samples pass 8 MiB; twenty minutes of them once passed nothing.
    for (const std::uint32_t claimed : {1821U, 20U * 60 * 44'100 / 1152})
        EXPECT_THROW(Sound(toBytes(mp3Claiming(40, claimed))), std::runtime_error) << claimed;
}

TEST(SoundFile, IsRefusedWhenItsFilePassesItsBound)
{
    // The header and the data chunk take 44 bytes, and the padding's own header 8.
    const std::size_t padding = Sound::MAX_FILE_BYTES - 44 - 8 - 800;
    // Exactly at the bound, which is still allowed. The sound lasts only a tenth of a second, so
    // the bound on samples plays no part.
    EXPECT_NO_THROW(Sound(toBytes(wavOf(800, 8000, padding))));
    EXPECT_THROW(Sound(toBytes(wavOf(800, 8000, padding + 1))), std::runtime_error);
}

TEST(SoundOnRealTime, NoSoundIsDecodedOrCopiedOnTheGameThreadHoweverShortItsHeaderMakesIt)
{
    Platform platform(Settings{.timeMode = TimeMode::Real});
    Mixer& mixer = platform.sound().mixIntoMemory();
    const auto effect = beep(300);
    // A second at 192 kHz: 384 KB of samples.
    const auto fast = std::make_shared<Sound>(toBytes(wavOf(192'000, 192'000)));
    // Short in time but large in memory, so its length alone would not show how much work decoding
    // it is.
    ASSERT_LT(fast->length(), 3000);

    // With the workers held, a sound that turns up in the mixer before the release must have been
    // decoded on the game thread.
    HeldWorkers held(platform.workers());
    platform.sound().play(effect);
    platform.sound().play(fast);
    Scope owner;
    bool turned = false;
    setTimeout(owner, 1, [&] { turned = true; });
    EXPECT_TRUE(platform.loop().runUntil([&] { return turned; }, 30'000));
    EXPECT_FALSE(mixer.holds(effect) || mixer.holds(fast));
    // Their room is held meanwhile, as much as their headers claim.
    EXPECT_EQ(mixer.heldBytes(), effect->decodedBytes() + fast->decodedBytes());

    held.release();
    EXPECT_TRUE(platform.loop().runUntil([&] { return mixer.holds(effect) && mixer.holds(fast); }, 30'000));
}

TEST_F(SoundTest, ChannelsThatWaitForOneSoundAreAllHeardOnceItIsDecodedOnce)
{
    Mixer& mixer = platform.sound().mixIntoMemory();
    const auto music = beep(5000);
    // A quarter of the volume gives the reference level of one channel and leaves room for two to
    // add up.
    platform.sound().play(music, {.volume = 0.25});
    loop.settle();
    const double alone = listenTo(mixer)[0];
    platform.sound().stopAll();

    const auto other = beep(5000);
    platform.sound().play(other, {.volume = 0.25});
    platform.sound().play(other, {.volume = 0.25});
    // Two channels wait for the same sound, but its room is counted once. The stopped music still
    // takes up its own.
    EXPECT_EQ(mixer.heldBytes(), music->decodedBytes() + other->decodedBytes());
    loop.settle();
    EXPECT_NEAR(listenTo(mixer)[0] / alone, 2, 0.1);
}

TEST_F(SoundTest, TheSamplesOfAllSoundsKeepToTheirBudgetLettingGoOfThoseLeastRecentlyStartedThatAreNotHeard)
{
    // Three one-second beeps fit, of 16,000 bytes each.
    Mixer mixer(Mixer::Target::Memory, 3 * 16'000);
    std::vector<std::shared_ptr<Sound>> sounds{beep(1000), beep(1000), beep(1000), beep(1000)};
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(mixer.add(sounds[i], sounds[i]->decode()));
    const auto heardFirst = mixer.makeVoice(sounds[0]);
    // Started and let go again: no longer heard, but used more recently than the third sound,
    // which was never started.
    auto startedLast = mixer.makeVoice(sounds[1]);
    startedLast.reset();

    // A fourth sound would make 64,000 bytes of the 48,000 allowed, so the third has to go.
    ASSERT_TRUE(mixer.add(sounds[3], sounds[3]->decode()));
    EXPECT_FALSE(mixer.holds(sounds[2]));
    EXPECT_EQ(mixer.heldBytes(), 3 * 16'000);

    const auto heardToo = mixer.makeVoice(sounds[3]);
    ASSERT_TRUE(mixer.add(sounds[2], sounds[2]->decode()));
    EXPECT_FALSE(mixer.holds(sounds[1]));
    const auto heardAsWell = mixer.makeVoice(sounds[2]);
    // All three sounds in the mixer now have a voice, so none can make way. The new one is refused
    // and the total stays.
    EXPECT_FALSE(mixer.add(sounds[1], sounds[1]->decode()));
    EXPECT_EQ(mixer.heldBytes(), 3 * 16'000);
}

TEST_F(SoundTest, ChannelsKeepTimeWithoutADevice)
{
    const auto sound = beep(1000);
    // Starts at 400, so the first pass takes 600 and the one repeat 1000: complete at 1600.
    const auto looping = platform.sound().play(sound, {.start = 400, .loops = 1});
    const auto endless = platform.sound().play(sound, {.loops = INT32_MAX});
    looping->complete.add(owner, note("looping"));
    endless->complete.add(owner, note("endless"));
    platform.sound().play(sound)->complete.add(owner, note("not kept"));

    loop.runFor(1599);
    // The channel that nobody kept still played to its end at 1000.
    EXPECT_THAT(takeLog(), ElementsAre("not kept"));
    // 400 + 1599 is 1999, which is 999 into the second pass.
    EXPECT_NEAR(looping->position(), 999, 0.01);
    loop.runFor(1);
    EXPECT_THAT(takeLog(), ElementsAre("looping"));

    platform.sound().stopAll();
    loop.runFor(5000);
    // Stopped at 1600, which is 600 into its second pass. The position stays there, and stopping
    // is not told as complete.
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

    // Fifty milliseconds repeated, so listening spans several passes. The music is panned to the
    // left, so the right side is only loud if both sounds are mixed.
    platform.sound().play(beep(50), {.loops = 100, .pan = 1});
    loop.settle();
    EXPECT_THAT(listenTo(mixer), testing::Each(testing::Gt(full / 2)));

    platform.sound().stopAll();
    EXPECT_THAT(listenTo(mixer), testing::Each(testing::Lt(full / 100)));
}

} // namespace tarrowind
