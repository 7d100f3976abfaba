/*
 * Declares the game's constants and the accessors for values known only at run time. The accessors
 * are static and work on one shared environment and the platform's settings, so no Constants
 * object is needed. The rest are compile-time values, mostly texts used as keys and names.
 * ROMAN_NUMERAL_MAP is read a digit at a time: 1994 takes M, CM, XC and IV from rows 3, 2, 1 and
 * 0. Digit 0 gives an empty text, and row 3 holds null pointers for 4 to 9, so 3999 is the highest
 * number.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tarrowind {

/// One entry of the client configuration: where a client version finds its server.
struct Gateway {
    // Held as text, like CLIENT_APP_VERSION. Text order is not version order: "1.10.0" sorts
    // before "1.9.0".
    std::string version;
    std::string environmentName;
    std::string url;
};

/// What the game knows about its build and its environment, and the names that it shares with the server.
struct Constants {
    // The build.
    /// The descriptor's version, unless a developer's preference overrides it.
    static std::string& CLIENT_APP_VERSION();
    // The name that isProductionBuild and isDevBuild compare, so renaming the application can
    // change the answer of both.
    static std::string CLIENT_APP_FILENAME();
    // Not the opposite of isDevBuild: both are false for a file name that neither of them knows.
    static bool isProductionBuild();
    static bool isDevBuild();

    // The environment, which the client configuration chooses at start-up.
    static constexpr char ENVIRONMENT_DEV[] = "dev";
    // Stores both values and logs them with the application's id and file name. A null host is
    // stored as an empty one but logged as null. Calling it again replaces both values.
    static void setEnvironment(const std::string& name, const std::optional<std::string>& host);
    /// Throws before it is set.
    static const std::string& environment();
    /// Empty when no gateway serves this version.
    static const std::string& host();
    // Starts as 8080 and then 80. The reference is not const, so a caller can change the list for
    // everyone.
    static std::vector<int>& serverPorts();
    // Empty until a caller fills it through the reference.
    static std::vector<Gateway>& gateways();

    // Outside addresses and ids. All are settings.
    static std::string CONFIG_FILE_URL();
    // Uses the same file host setting as CONFIG_FILE_URL, so moving that host moves both.
    static std::string MAINTENANCE_FILE_URL();
    // Built from the collector's address, which falls back to the file host, a token and the
    // environment's name.
    static std::string logglyURL();
    static std::string GOOGLE_PLAY_CLIENT_ID();
    static std::string SUPPORT_EMAIL();
    /// The game forum's web page.
    static std::string GAME_FORUM();

    // The connection.
    static constexpr std::size_t FRAME_LENGTH_SIZE = 4;
    static constexpr std::size_t LENGTH_MSG_SIZE = 4;
    /// The most bytes that one reply may have; a setting.
    static std::size_t maxReplySize();

    // Times, in milliseconds.
    static constexpr double SOCKET_TIMEOUT = 10'000;
    static constexpr double AUDIT_INTERVAL = 7000;
    // One hour, written out on its own: a change here leaves ONE_HOUR_IN_MILLISECONDS as it is,
    // though the two are equal.
    static constexpr double DEACTIVE_RELOAD_TIME = 3'600'000;
    // 24 times 60 times 60 times 1000. Like the other times it is a double, so dividing by it
    // keeps the fraction: 43,200,000 gives 0.5.
    static constexpr double TWENTY_FOUR_HOURS_IN_MILLISECONDS = 86'400'000;
    static constexpr double ONE_HOUR_IN_MILLISECONDS = 3'600'000;
    static constexpr double ONE_MINUTE_IN_MILLISECONDS = 60'000;

    static constexpr int MAX_TEAM_CREWS = 4;

    // Storage keys and cookies.
    static constexpr char KEY_CINTA[] = "joc_zyzet";
    static constexpr char GAME_CONTENT[] = "1818";
    // The text has its words in another order than the name, so search for both when tracing a
    // stored value.
    static constexpr char LAST_LOCATION_UNLOCKED[] = "lastUnlockedLocation";
    // A text and not a bool: compare it as a string, since the array by itself counts as true in a
    // condition.
    static constexpr char TRUE[] = "true";

    // Kinds of location.
    static constexpr char CITY[] = "city";
    // Begins with the whole text of CITY, so a kind has to be compared in full; a test for the
    // prefix would take a boss for a plain city. SIDE_LOCATION_BOSS is alike.
    static constexpr char CITY_BOSS[] = "city_boss";
    static constexpr char SIDE_LOCATION[] = "side_location";
    static constexpr char SIDE_LOCATION_BOSS[] = "side_location_boss";
    static constexpr char SPECIAL_LOCATION[] = "special_location";
    static constexpr char PVP[] = "pvp";

    /// By power of ten, then by digit. There are no thousands above three.
    static constexpr const char* ROMAN_NUMERAL_MAP[4][10] = {
        {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"},
        {"", "X", "XX", "XXX", "XL", "L", "LX", "LXX", "LXXX", "XC"},
        {"", "C", "CC", "CCC", "CD", "D", "DC", "DCC", "DCCC", "CM"},
        {"", "M", "MM", "MMM"},
    };

    // Each tutorial's key, which is also the token that marks it finished, and its steps.
    static constexpr char TUTORIAL_ACTIVATE_OLD_TOWER[] = "theOldTower";
    static constexpr char TUTORIAL_STEP_REACH_OLD_TOWER[] = "reachOldTower";
    static constexpr char TUTORIAL_STEP_LOCATION_BUTTON[] = "locationButton";
    static constexpr char TUTORIAL_STEP_ENTER_LOCATION[] = "enterLocation";
    static constexpr char TUTORIAL_STEP_ENTER_BATTLE[] = "enterBattle";

    // Also the start of the step's text below, so a prefix test cannot tell the tutorial from its
    // step.
    static constexpr char TUTORIAL_ACTIVATE_CALL_TO_ARMS[] = "tutorial_call_to_arms";
    static constexpr char TUTORIAL_STEP_CALL_TO_ARMS_DESCRIPTION[] = "tutorial_call_to_arms_description";

    // The name says forced but the text does not. Its counterpart is
    // TUTORIAL_ACTIVATE_ENCHANT_OPTIONAL, which has a separate key, so finishing one does not mark
    // the other.
    static constexpr char TUTORIAL_ACTIVATE_ENCHANT_FORCED[] = "activateEnchantTutorial";
    static constexpr char TUTORIAL_STEP_ENOUGH_RESOURCES[] = "enoughResourcesStep";
    static constexpr char TUTORIAL_STEP_ALL_HEROES[] = "allHeroesStep";
    static constexpr char TUTORIAL_STEP_ALL_HEROES_ALL_TAB[] = "allHeroesAllTabStep";
    static constexpr char TUTORIAL_STEP_ALL_HEROES_RAIN_SELECT[] = "allHeroesRainSelectStep";
    static constexpr char TUTORIAL_STEP_CHARACTER_INFO_ENCHANT_SELECT[] = "characterInfoEnchantSelectStep";
    static constexpr char TUTORIAL_STEP_ENCHANT_CARD[] = "enchantCard";

    static constexpr char TUTORIAL_ACTIVATE_PVP_LOCATION[] = "tutorial_PvPLocation";
    static constexpr char TUTORIAL_STEP_PVP_INFO[] = "pvpInfo";

    static constexpr char TUTORIAL_ACTIVATE_FIRST_BATTLE[] = "firstBattle";
    static constexpr char TUTORIAL_STEP_FIRST_BATTLE_DIALOGUE[] = "firstBattleDialogue";
    static constexpr char TUTORIAL_STEP_FIRST_BATTLE_COOLDOWN_BAR[] = "firstBattleCooldownBar";

    static constexpr char TUTORIAL_ACTIVATE_PAUSE_MENU[] = "pauseMenu";
    static constexpr char TUTORIAL_STEP_FIRST_TIME_PAUSE_DIALOGUE[] = "firstTimePauseDialogue";
    static constexpr char TUTORIAL_STEP_TARGET_SELECTION[] = "firstTimePauseTargetSelection";

    static constexpr char TUTORIAL_ACTIVATE_ENCHANT_OPTIONAL[] = "activateEnchantOptionalTutorial";
    static constexpr char TUTORIAL_STEP_ENCHANT_POPUP[] = "enchantPopUpStep";

    static constexpr char TUTORIAL_ACTIVATE_ADD_LANTERN[] = "addLantern";
    static constexpr char TUTORIAL_STEP_NEW_CARD[] = "newCharacterCard";
    static constexpr char TUTORIAL_STEP_GOTO_EDIT_TEAM[] = "editGoToTeam";
    static constexpr char TUTORIAL_STEP_GOTO_SWAP_TEAM_MEMBERS[] = "editGoToSwapTeamMembers";
    static constexpr char TUTORIAL_STEP_SELECT_EMPTY_SLOT[] = "editTeamSelectEmptySlot";
    static constexpr char TUTORIAL_STEP_SELECT_LANTERN[] = "editTeamSelectLantern";
    static constexpr char TUTORIAL_STEP_SHOW_CHARACTER_DETAILS[] = "editTeamShowCharacterDetails";
    // The next step's text begins with this one, so the two have to be compared whole.
    static constexpr char TUTORIAL_STEP_ADD_LANTERN[] = "editTeamAddLantern";
    static constexpr char TUTORIAL_STEP_ADD_LANTERN_END[] = "editTeamAddLanternEnd";

    static constexpr char TUTORIAL_ACTIVATE_CHARACTER_INFO[] = "characterInfo";
    static constexpr char TUTORIAL_STEP_CHARACTER_INFO_START_DIALOGUE[] = "tutorialCharacterInfoStartDialogue";
    static constexpr char TUTORIAL_STEP_CHARACTER_INFO_CLASS_HIGHLIGHT[] = "tutorialCharacterInfoClassHighlight";
    static constexpr char TUTORIAL_STEP_CHARACTER_INFO_RACE_HIGHLIGHT[] = "tutorialCharacterInfoRaceHighlight";

    static constexpr char TUTORIAL_ACTIVATE_SKILL_ATTACK[] = "skillAttack";
    static constexpr char TUTORIAL_STEP_SKILL_ATTACK_POP_UP[] = "skillAttackPopUp";

    // A tutorial apart from TUTORIAL_ACTIVATE_CALL_TO_ARMS, with its own key and steps. The texts
    // shorten the name to cta, so a search for call_to_arms misses them.
    static constexpr char TUTORIAL_ACTIVATE_CALL_TO_ARMS_STEP_BY_STEP[] = "ctaStepByStep";
    static constexpr char TUTORIAL_STEP_CALL_TO_ARMS_STEP_BY_STEP_ENOUGH_CRYSTALS[] = "ctaEnoughCrystals";
    static constexpr char TUTORIAL_STEP_CALL_TO_ARMS_STEP_BY_STEP_BUTTON[] = "ctaButton";
    static constexpr char TUTORIAL_STEP_CALL_TO_ARMS_STEP_BY_STEP_CRYSTAL_SELECT[] = "ctaCrystalSelect";
    static constexpr char TUTORIAL_STEP_CALL_TO_ARMS_STEP_BY_STEP_CARD_SELECT[] = "ctaCardSelect";

    // Steps that belong to no tutorial.
    static constexpr char TUTORIAL_STEP_FIRST_BATTLE_RESUME[] = "firstBattleResume";
    static constexpr char TUTORIAL_STEP_COMPLETE_LOCATION[] = "completeLocation";

    // Usage events.
    static constexpr char EVENT_TUTORIAL_STEP_COMPLETE[] = "tutorial_step_complete";
    static constexpr char EVENT_TUTORIALS_SKIPPED[] = "tutorials_skipped";
    static constexpr char EVENT_TUTORIAL_COMPLETE[] = "tutorial_complete";
    static constexpr char EVENT_ENTER_BATTLE[] = "enter_battle";
    static constexpr char EVENT_EXIT_BATTLE[] = "exit_battle";
    static constexpr char EVENT_BUY_CARD[] = "buy_card";
    static constexpr char EVENT_BUY_RESOURCE[] = "buy_resource";
    static constexpr char EVENT_GAIN_GEM[] = "gain_gem";
    static constexpr char EVENT_GAIN_COINS[] = "gain_coins";
    static constexpr char EVENT_GAIN_CHARACTER[] = "gain_character";
    static constexpr char EVENT_GAIN_TAROT[] = "gain_tarot";
    static constexpr char EVENT_GAIN_RESOURCE[] = "gain_resource";
    static constexpr char EVENT_SPEND_GEM[] = "spend_gem";
    static constexpr char EVENT_SPEND_COINS[] = "spend_coins";
    // The same text as SOURCE_ENCHANT. This one names an event and that one where a gain or a
    // spend comes from, so use the constant that fits the role.
    static constexpr char EVENT_ENCHANT[] = "enchant";
    static constexpr char EVENT_EVOLVE[] = "evolve_character";
    static constexpr char EVENT_DISENCHANT[] = "disenchant_character";
    static constexpr char EVENT_SKILL_GESTURE_SCORE[] = "skill_gesture_score";
    // The capitals are part of the text, though the other usage events are in lower case.
    static constexpr char EVENT_REFRESH_PVP_GROUP[] = "refresh_PVP_group";
    static constexpr char EVENT_RESTART_BATTLE[] = "restart_battle";
    static constexpr char EVENT_DAILY_REWARD_CLAIMED[] = "daily_reward_claimed";
    static constexpr char EVENT_GAME_CENTER_LOGGED_IN[] = "game_center_logged_in";
    static constexpr char EVENT_BATTLE_RESUME[] = "battle_resumed";
    static constexpr char EVENT_LEVEL_UP[] = "level_up";
    static constexpr char EVENT_RATE_POPUP_SHOWED[] = "rate_popup_showed";
    static constexpr char EVENT_RATE_POPUP_RATE_CLICKED[] = "rate_popup_rate_clicked";
    static constexpr char EVENT_RATE_POPUP_LATER_CLICKED[] = "rate_popup_later_clicked";
    static constexpr char EVENT_DOWNLOADING_ASSETS_START[] = "downloading_assets_start";
    static constexpr char EVENT_DOWNLOADING_ASSETS_FINISHED[] = "downloading_assets_finished";
    static constexpr char EVENT_DOWNLOADING_ASSETS_ERROR[] = "downloading_assets_error";
    static constexpr char EVENT_INTRO_VIDEO_SKIPPED[] = "intro_video_skipped";
    static constexpr char EVENT_LEADERBOARD_MONTH_WIN_CLAIM[] = "leaderboard_month_win_claim";
    static constexpr char EVENT_LEADERBOARD_WEEK_WIN_CLAIM[] = "leaderboard_week_win_claim";
    static constexpr char EVENT_BUY_QUICK_COMBAT_PACKAGE[] = "buy_quick_combat_package";
    static constexpr char EVENT_BUY_STAMINA_PACKAGE[] = "buy_stamina_package";

    // Where a gain or a spend comes from.
    static constexpr char SOURCE_DAILY_REWARD[] = "dailyReward";
    static constexpr char SOURCE_ARCANA_COLLECTION_REWARD[] = "arcanaCollectionReward";
    static constexpr char SOURCE_SHOP[] = "shop";
    static constexpr char SOURCE_BATTLE_REWARD[] = "battleReward";
    // SOURCE_BATTLE_REWARD is a separate source whose text begins with this one.
    static constexpr char SOURCE_BATTLE[] = "battle";
    // All in lower case, as is SOURCE_INVENTORY_RESOURCE, while the other sources of several words
    // are in camel case. The text cannot be derived from the constant's name.
    static constexpr char SOURCE_CALL_TO_ARMS[] = "calltoarms";
    static constexpr char SOURCE_INVENTORY_RESOURCE[] = "inventoryresource";
    static constexpr char SOURCE_ENCHANT[] = "enchant";
    static constexpr char SOURCE_BUY_CONTINUE[] = "buyContinue";
    static constexpr char SOURCE_BUY_ENERGY[] = "buyEnergy";
    static constexpr char SOURCE_LEVEL_UP[] = "levelUp";
    static constexpr char SOURCE_NOTIFICATION[] = "notification";
    static constexpr char SOURCE_QUICK_COMBAT[] = "quickCombat";
    static constexpr char SOURCE_EVOLUTION[] = "evolution";
    static constexpr char SOURCE_DEBUG_COMMAND[] = "debugCommand";
    static constexpr char SOURCE_REFILL_TAROT[] = "refillTarot";
    // Written with a capital B, unlike the leaderboard in the two win-claim events.
    static constexpr char SOURCE_LEADERBOARD_REWARD[] = "leaderBoardReward";

    /// The attribution token of the finished card-draw tutorial.
    static constexpr char ADJUST_EVENT_TUTORIAL[] = "x2ojdn";
};

} // namespace tarrowind
