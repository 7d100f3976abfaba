/*
 * Drives the audio helper on a simulated clock and judges it by what reaches the sound channels. A
 * test registers generated waves under the catalogue's file names, plays by catalogue name, runs
 * the loop and then reads channel volumes, the log or mixed samples. Starting a channel also
 * records its sound's length, so a test can tell which file was chosen. Before a file is
 * registered, a play may fall back to a built-in copy or only log a warning, so the order of
 * registering and playing matters.
 */
#include "game/core/Debug.h"
#include "game/ui/assets/AssetsFixture.h"
#include "game/ui/audio/Audio.h"
#include "game/ui/audio/AudioHelper.h"
#include "platform/sound/Mixer.h"
#include "platform/sound/SoundOutput.h"

namespace tarrowind {

using testing::ElementsAre;

/// Plays the real catalogue, with files that can be told apart by their length.
class AudioTest : public AssetsFixture {
protected:
    static constexpr auto MUSIC = AudioHelper::MUSIC_GAME_BG;
    static constexpr auto STING = AudioHelper::STING_LEVEL_UP;

    AudioTest()
    {
        audio.setMusicOn(true);
        audio.setSoundOn(true);
        // The listener is tied to the fixture's owner scope and notes channels in the order they
        // start, repeats included.
        platform.sound().channelStarted.add(
            owner, [this](SoundChannel& channel) { lengths.push_back(channel.sound()->length()); });
    }

    static void addSound(const std::string& name, const std::string& file)
    {
        LobbyAssets::manager().addSound(name, std::make_shared<Sound>(toBytes(file)));
    }

    // Registers three seconds of music, plays it and returns the channel of that play. A test that
    // keeps the channel can still examine it after the helper has moved on to another one.
    std::shared_ptr<SoundChannel> startMusic(std::optional<double> fade = {})
    {
        addSound("mus_map", sample::wav(3000));
        return audio.playAudio(MUSIC, fade)->currentSoundChannel();
    }

    AudioHelper& audio = AudioHelper::instance();
    // Tests empty this with std::exchange between phases, so that each expectation sees only the
    // plays since the last one.
    std::vector<double> lengths;
};

// The turn is kept across the arrival of the pack: the early play used up variant 1, so five more
// give 2, 3, 4, 1, 2.
TEST_F(AudioTest, VariantsTakeTurnsAlsoWhenTheFirstPlayCameBeforeThePack)
{
    // Before the pack, the click is the program's own copy of the first file, and the next play takes the second.
    audio.playAudio(AudioHelper::SELECT);
    ASSERT_EQ(std::exchange(lengths, {}).size(), 1u);
    for (const int number : {1, 2, 3, 4}) {
        addSound("ui_select0" + std::to_string(number), sample::wav(number));
        addSound("sfx_magic0" + std::to_string(number), sample::wav(number));
    }
    for (int i = 0; i < 5; ++i)
        audio.playAudio(AudioHelper::SELECT);
    EXPECT_THAT(std::exchange(lengths, {}), ElementsAre(2, 3, 4, 1, 2));

    // The order is not fixed here, only that no variant follows itself. Four files are registered,
    // yet just lengths 1 to 3 are heard, so a fourth file alone does not add a variant.
    for (int i = 0; i < 20; ++i)
        audio.playAudio(AudioHelper::SFX_MAGIC);
    EXPECT_EQ(std::ranges::adjacent_find(lengths), lengths.end());
    EXPECT_THAT(std::set(lengths.begin(), lengths.end()), ElementsAre(1, 2, 3));
}

TEST_F(AudioTest, OnlyTheClicksAreHeardBeforeThePack)
{
    for (int i = 0; i < 5; ++i) {
        audio.playAudio(AudioHelper::SELECT);
        audio.playAudio(AudioHelper::BACK);
    }
    // Five rounds of two clicks make the ten starts; the sting adds none and leaves its warning in
    // the log instead.
    audio.playAudio(STING);
    EXPECT_EQ(lengths.size(), 10u);
    EXPECT_THAT(Debug::history(), testing::Not(testing::HasSubstr("ui_select Does not exist")));
    EXPECT_THAT(Debug::history(), testing::Not(testing::HasSubstr("ui_back Does not exist")));
    EXPECT_THAT(Debug::history(), testing::HasSubstr("Sound sting_level_up Does not exist or is not yet available"));
}

// The plays overlap: the first lasts from 0 to 1000 ms, the second from 500 to 1500. At 1200 the
// shared effect still plays through its second channel, and by 1600 it is disposed.
TEST_F(AudioTest, AnOverlappingEffectIsForgottenAfterItsLastChannel)
{
    addSound("sfx_block", sample::wav(1000));
    const auto effect = audio.playAudio("sfx_block");
    loop().runFor(500);
    EXPECT_EQ(audio.playAudio("sfx_block"), effect);
    loop().runFor(700);
    EXPECT_TRUE(effect->isPlaying());
    loop().runFor(400);
    EXPECT_TRUE(effect->isDisposed());
}

TEST_F(AudioTest, MusicDipsUnderAStingAndResumesInPlaceAfterTheBackground)
{
    Mixer& mixer = platform.sound().mixIntoMemory();
    // Runs the loop first so that fades move on, then renders twice and sums only the second
    // block. Levels are meaningful only as ratios to the one taken at full volume.
    const auto levelAfter = [&](double milliseconds) {
        loop().runFor(milliseconds);
        loop().settle();
        mixer.render(50);
        double sum = 0;
        for (const float value : mixer.render(50))
            sum += std::abs(value);
        return sum;
    };
    // The music is twice as loud from its tenth second on; the sting is silent.
    std::string music = sample::wav(20'000, 64);
    // Keeps the 44 header bytes and overwrites the next 80'000, which is ten seconds at 8 bytes a
    // millisecond, with samples of half the amplitude.
    music.replace(44, 80'000, sample::wav(10'000, 32).substr(44));
    addSound("mus_map", music);
    addSound("sting_level_up", sample::wav(2000, 0));

    audio.playAudio(MUSIC);
    const double full = levelAfter(0);
    audio.playSting(STING);
    EXPECT_NEAR(levelAfter(1000) / full, 0.3, 0.02);
    // The level is 1 and not 2 although 12.5 seconds have passed on the loop: the mixer moves
    // through the music only as it renders, and so is still in the quiet part.
    EXPECT_NEAR(levelAfter(11'500) / full, 1, 0.02);

    audio.muteAllSounds();
    audio.deleteAllSounds(true);
    EXPECT_NEAR(levelAfter(60'000) / full, 0, 0.01);
    audio.unmuteAllSounds();
    audio.resumeBackgroundMusic();
    // The resumed channel starts the mixer at 12.5 seconds, in the loud part, hence the 2.
    EXPECT_NEAR(levelAfter(0) / full, 2, 0.05);
    // 1000 and 11'500 ms were played before the mute; the minute in the background does not count.
    EXPECT_NEAR(platform.sound().channels().at(0)->position(), 12'500, 1);

    // A plain play begins at the start again, where the music is quiet.
    audio.playAudio(MUSIC);
    EXPECT_NEAR(levelAfter(0) / full, 1, 0.02);
}

TEST_F(AudioTest, AStingThatIsMissingOrCutShortLeavesTheMusicUp)
{
    const auto music = startMusic();
    audio.playSting(STING);
    loop().runFor(1000);
    // A missing file is only a warning: the pack may not have loaded yet.
    EXPECT_THAT(Debug::history(), testing::HasSubstr("Sound sting_level_up Does not exist or is not yet available"));
    EXPECT_EQ(music->volume(), 1);

    addSound("sting_level_up", sample::wav(9000));
    audio.playSting(STING);
    loop().runFor(1000);
    // The sting would last nine seconds, so the music can be back at full volume a second later
    // only because the stop itself ends the dip.
    audio.stopSound(STING);
    loop().runFor(1000);
    EXPECT_EQ(music->volume(), 1);
}

TEST_F(AudioTest, AStingAndADialogueLowerOnlyWhatPlaysAndLeaveLoadedAndEndedSoundsQuiet)
{
    errors.refuseWarnings();
    const auto music = startMusic();
    // As a battle holds its attack sounds, and an effect that ends while the sting plays.
    audio.loadSounds({"sfx_magic", "sfx_slice_hit"});
    addSound("sfx_block", sample::wav(200));
    audio.playAudio("sfx_block");
    addSound("sting_level_up", sample::wav(2000));
    audio.playSting(STING);
    loop().runFor(1000);
    EXPECT_NEAR(music->volume(), 0.3, 0.01);
    // By now 3.5 seconds have passed since the two-second sting began, which leaves time for the
    // music to rise again.
    loop().runFor(2500);
    EXPECT_EQ(music->volume(), 1);

    audio.audioDuckingStart(1, 0.4);
    loop().runFor(1500);
    EXPECT_NEAR(music->volume(), 0.4, 0.01);
    audio.audioDuckingEnd(0);
    EXPECT_EQ(music->volume(), 1);
}

TEST_F(AudioTest, AStopFadeEndsTheSoundAndCallsBackOnceWhateverInterruptsIt)
{
    // Each interruption comes 200 ms into a 500 ms fade. The callback must not have come before
    // it, and must have come exactly once a second after it.
    const std::pair<const char*, std::function<void()>> interruptions[] = {
        {"nothing", [] {}},
        {"deletion", [&] { audio.deleteAllSounds(); }},
        {"ducking", [&] { audio.audioDuckingEnd(0.1); }},
        {"category stop", [&] { audio.stopSoundCategory(AudioHelper::CATEGORY_MUSIC); }},
        {"second fade", [&] { audio.stopSound(MUSIC, 0.5); }},
        {"restart", [&] { audio.playAudio(MUSIC); }},
    };
    for (const auto& [name, interrupt] : interruptions) {
        int calls = 0;
        const auto music = startMusic();
        audio.stopSound(MUSIC, 0.5, {owner, [&] { ++calls; }});
        loop().runFor(200);
        EXPECT_EQ(calls, 0) << name;
        interrupt();
        loop().runFor(1000);
        EXPECT_EQ(calls, 1) << name;
        // This is the channel from before the interruption; after a restart, another one may be
        // playing.
        EXPECT_FALSE(music->isPlaying()) << name;
    }
}

TEST_F(AudioTest, AStopWithNothingToFadeStillCallsBack)
{
    int calls = 0;
    const Callback<> count{owner, [&] { ++calls; }};
    audio.stopSound(MUSIC, 0.5, count);
    // With no music playing, the callback comes after about 100 ms, neither at once nor after the
    // 500 ms of the fade.
    loop().runFor(99);
    EXPECT_EQ(calls, 0);
    loop().runFor(2);
    EXPECT_EQ(calls, 1);

    audio.setMusicOn(false);
    startMusic();
    audio.stopSound(MUSIC, 0.5, count);
    // With music switched off, the callback comes within the call itself, as the loop has not run
    // since.
    EXPECT_EQ(calls, 2);
}

TEST_F(AudioTest, TheSwitchSilencesMusicEvenInTheMiddleOfAFade)
{
    const auto music = startMusic(1);
    loop().runFor(500);
    EXPECT_NEAR(music->volume(), 0.5, 0.02);
    audio.setMusicOn(false);
    // Runs past the end of the one-second fade, which would bring the volume back if it were still
    // at work.
    loop().runFor(1000);
    EXPECT_EQ(music->volume(), 0);
    audio.setMusicOn(true);
    EXPECT_EQ(music->volume(), 1);
}

TEST_F(AudioTest, ADialogueLowersWhatPlaysAndWhatStartsMeanwhile)
{
    addSound("sfx_block", sample::wav(9000));
    const auto music = startMusic();
    audio.audioDuckingStart(1, 0.4);
    // Started after the ducking began, the effect must still arrive at the same 0.4 as the music.
    const auto effect = audio.playAudio("sfx_block")->currentSoundChannel();
    loop().runFor(1100);
    EXPECT_EQ(std::pair(music->volume(), effect->volume()), std::pair(0.4, 0.4));
    audio.audioDuckingEnd(0);
    EXPECT_EQ(std::pair(music->volume(), effect->volume()), std::pair(1.0, 1.0));

    errors.expect("No parameters for sound yodel found.");
    // A name without parameters is an error and gives no effect, unlike a known name whose file is
    // absent, which is only a warning.
    EXPECT_FALSE(audio.playAudio("yodel"));
}

} // namespace tarrowind
