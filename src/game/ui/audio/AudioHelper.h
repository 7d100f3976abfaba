#pragma once

#include "game/core/SingletonBase.h"
#include "game/ui/audio/AudioParameter.h"

#include <initializer_list>
#include <optional>

namespace tarrowind {

class Audio;
class Sound;

/// Plays, stops and fades all music and sound effects by their catalogue names, under the player's two
/// switches. Fades are in seconds.
class AudioHelper final : public SingletonBase<AudioHelper> {
public:
    static constexpr std::string_view CATEGORY_MUSIC = "music";
    static constexpr std::string_view CATEGORY_SFX = "sfx";

    static constexpr std::string_view MUSIC_LOADING = "mus_loading";
    static constexpr std::string_view MUSIC_GAME_BG = "mus_map";
    static constexpr std::string_view MUSIC_BATTLE_BOSS = "mus_boss";
    static constexpr std::string_view MUSIC_BATTLE_NORMAL = "mus_battle_normal";
    static constexpr std::string_view MUSIC_PVP = "mus_pvp";

    static constexpr std::string_view BACK = "ui_back";
    static constexpr std::string_view SELECT = "ui_select";

    static constexpr std::string_view STING_BATTLE_LOSE = "sting_battle_lose";
    static constexpr std::string_view STING_BATTLE_WIN = "sting_battle_win";
    static constexpr std::string_view STING_LEVEL_UP = "sting_level_up";
    static constexpr std::string_view STING_UNLOCK_LEVEL = "sting_unlock_level";
    static constexpr std::string_view STING_DRAW_CARD = "sting_draw_card";
    static constexpr std::string_view STING_ENCHANTMENT = "sting_enchantment";
    static constexpr std::string_view STING_PURCHASE = "sting_purchase";

    static constexpr std::string_view SFX_SKILL_MELEE = "sfx_skill_melee";
    static constexpr std::string_view SFX_SLICE_START = "sfx_slice_start";
    static constexpr std::string_view SFX_COUNTDOWN = "sfx_countdown";
    static constexpr std::string_view SFX_MAGIC = "sfx_magic";
    static constexpr std::string_view SFX_SLICE_HIT = "sfx_slice_hit";
    static constexpr std::string_view SFX_SHOOT_START = "sfx_shoot_start";
    static constexpr std::string_view SFX_SHOOT_HIT = "sfx_shoot_hit";
    static constexpr std::string_view SFX_EXPLOSION = "sfx_explosion";
    static constexpr std::string_view SFX_PUNCH = "sfx_punch";
    static constexpr std::string_view SFX_SKILL_HEALING = "sfx_skill_healing";
    static constexpr std::string_view SFX_SKILL_MAGIC = "sfx_skill_magic";
    static constexpr std::string_view SFX_SKILL_SHAKE = "sfx_skill_shake";

    /// Reads the catalogue.
    AudioHelper();

    /// The factor on a sound's volume when it starts or is unmuted; lowered during a dialogue.
    static double masterVolume() { return _masterVolume; }
    /// The loading music, which comes with the program, for `MUSIC_LOADING`.
    static std::shared_ptr<const Sound> loadingMusic();
    /// The program's own copy of a click's file (`SELECT` and `BACK` with their numbers), for the taps that come
    /// before the art has loaded; null for any other file.
    std::shared_ptr<const Sound> builtInClick(std::string_view file);

    /// Music that is playing starts over; an effect overlaps itself. Gives the live sound, or null.
    std::shared_ptr<Audio> playAudio(std::string_view name, std::optional<double> fade = {});
    void playEmbeddedAudio(std::shared_ptr<const Sound> sound, std::string_view name, std::optional<double> fade = {});
    /// Lowers the other sounds for as long as it lasts.
    void playSting(std::string_view name);

    /// With a fade, `onFinish` runs once, whatever ends the sound; without one, only if the sound was not live.
    void stopSound(std::string_view name, std::optional<double> fade = {}, Callback<> onFinish = {});
    void stopSoundCategory(std::string_view category);
    void crossFade(std::string_view fromName, std::string_view toName, int seconds);

    void audioDuckingStart(double seconds, double volume);
    void audioDuckingEnd(double seconds);

    /// Keeps the sounds live between plays, until they are deleted.
    void loadSounds(std::initializer_list<std::string_view> names);
    void deleteSound(std::string_view name);
    void deleteSounds(std::initializer_list<std::string_view> names);
    void deleteAllSounds(bool keepResumePosition = false);
    /// Goes on from where `deleteAllSounds(true)` stopped it.
    void resumeBackgroundMusic();

    void muteAllSounds();
    void unmuteAllSounds();

    /// With its switch off a sound still runs, silently.
    bool soundOn() const { return _soundOn; }
    void setSoundOn(bool on);
    bool musicOn() const { return _musicOn; }
    void setMusicOn(bool on);

private:
    struct LiveSound {
        std::shared_ptr<Audio> audio;
        /// It is fading out for good, and these are waiting for it.
        bool isStopping = false;
        std::vector<Callback<>> onStopped{};
    };

    void onDispose() override;

    std::shared_ptr<Audio> findLive(std::string_view name) const;
    std::vector<std::shared_ptr<Audio>> liveSounds() const;
    std::shared_ptr<Audio> makeLive(std::string_view name);
    void keepLive(const std::shared_ptr<Audio>& audio);
    void stopIfPlayingMusic(std::string_view name);
    void start(Audio& audio, std::optional<double> fade);
    void forgetBackgroundMusic();

    bool isSwitchedOn(const Audio& audio) const;
    void toggleCategory(std::string_view category, bool on);
    void fadeSound(Audio& audio, double seconds, double volume, Callback<> onComplete = {});
    void fadeUnlessStopping(Audio& audio, double seconds, double volume);
    void finishStop(Audio& audio);

    static inline double _masterVolume = 1;

    AudioParameterList _audioParams;
    std::map<std::string, LiveSound, std::less<>> _audioDictionary;
    std::map<std::string, std::shared_ptr<const Sound>, std::less<>> _builtInClicks;
    bool _soundOn = false;
    bool _musicOn = false;
    std::optional<std::string> _currentBackgroundMusic;
    /// In milliseconds.
    double _backgroundMusicResumePosition = 0;
};

} // namespace tarrowind
