/*
 * Tours the tutorials, daily reward, mail, leaderboards, news, story video, settings and
 * languages, all on one fixture that runs for every entry of EACH_SCREEN. Tutorials, the daily
 * reward, news and the video are turned on by flags on the game, which each test sets before it
 * starts a session. The tutorial tests seed the account with the tokens of earlier progress, so
 * that one particular tutorial comes next. Guided steps are waited for by id, looked at and then
 * tapped, and the server or platform is steered where an outcome must not be left to chance.
 */
#include "engine/display/DisplayEngine.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/display/VideoPlane.h"
#include "engine/ui/PopUpManager.h"
#include "engine/web/WebView.h"
#include "game/events/DialogueEvent.h"
#include "game/features/battle/BattleService.h"
#include "game/features/draws/CallToArmsCard.h"
#include "game/features/guidance/intro/BufferingPopup.h"
#include "game/features/guidance/tutorial/TutorialDialogue.h"
#include "game/features/guidance/tutorial/TutorialStep.h"
#include "game/features/guidance/tutorial/popups/BattleBasicsTutorial.h"
#include "game/features/guidance/tutorial/popups/SkillAttackTutorial.h"
#include "game/features/guidance/tutorial/popups/TapAnywhereTutorials.h"
#include "game/features/news/NewsPopUp.h"
#include "game/features/rewards/daily/DailyRewardCalendarPopUp.h"
#include "game/features/rewards/daily/DailyRewardPopUp.h"
#include "game/features/rewards/daily/DayRewardItemRenderer.h"
#include "game/features/rewards/daily/GambleChests.h"
#include "game/features/rewards/mail/MailBoxPopup.h"
#include "game/features/rewards/mail/MailContentPopup.h"
#include "game/features/settings/account/ChangeUserNamePopup.h"
#include "game/features/settings/account/ResetUserWarningPopUp.h"
#include "game/features/settings/credits/CreditsPopUp.h"
#include "game/features/settings/language/LanguageChangePopUp.h"
#include "game/features/settings/rules/GameBiblePopUp.h"
#include "game/model/content/Localization.h"
#include "game/model/player/PlayerProfile.h"
#include "game/shell/banner/Notification.h"
#include "game/shell/tutorial/Tutorial.h"
#include "journeys/guidance/TutorialSteps.h"
#include "journeys/leaderboards/LeaderboardSteps.h"
#include "journeys/rewards/RewardSteps.h"
#include "journeys/settings/SettingsSteps.h"
#include "journeys/tour/Tour.h"
#include "platform/AddressOpener.h"
#include "platform/Platform.h"
#include "support/driver/BattleRoadSteps.h"
#include "support/driver/MapSteps.h"
#include "support/driver/SessionSteps.h"

namespace tarrowind {
namespace {

/// The tutorials, rewards, mail, leaderboards, news, the story video and the settings, in each language.
struct ServicesTour : Tour {
    /// Waits for a popup of that class, looks at it once its opening is over, and closes it with that button.
    template <class T>
    void lookAtPopUp(const std::string& name, const std::string& button = "closeButton")
    {
        game.waitFor<T>();
        look(name);
        game.tap(button);
        game.waitUntilGone<T>();
        game.runFor(500);
    }

    /// Takes a confirmed language change through the reload, back to the game menu.
    void changeLanguage(const std::string& code)
    {
        // Expects to start on the game menu with nothing open over it. The change is confirmed
        // twice, once in the language panel and once in the question after it.
        openSettings(game);
        go(game, "languageButton");
        go(game, "lang_" + code);
        go(game, "confirmLanguageButton");
        go(game, "confirmButton");
        // The preloader has to be awaited first: the game menu is the scene being left, so a wait
        // for it alone could be met before the reload has begun.
        game.waitForScene("PRELOADER");
        game.waitForScene("GAME_MENU");
        game.runFor(1500);
    }

    /// Looks at a screen in the player's language: the texts of these ids are there, and every text in view is seen
    /// whole.
    void lookInLanguage(const std::string& name, std::initializer_list<const char*> textIds, double after = 1000)
    {
        // The ids are turned into text at the time of the call, so one list of ids serves
        // whichever language is active.
        look(name, after);
        for (const char* id : textIds)
            EXPECT_TRUE(game.shows(Localization::getText(id))) << name << ": " << id;
        // Covers every text in view and not only the listed ids, so a call with an empty list
        // still checks something.
        EXPECT_THAT(game.cutTexts(), testing::IsEmpty()) << name;
    }
};

INSTANTIATE_TEST_SUITE_P(, ServicesTour, EACH_SCREEN, [](const auto& info) { return info.param; });

TEST_P(ServicesTour, TheTutorialsOfTheFirstBattle)
{
    // Set before the helper starts the game, so the session runs with its tutorials from the first
    // step.
    game.playsTutorials = true;
    reachTheFirstBattle(game, [&](const std::string& step) { look("tutorial-" + step, 500); });
    // The first of the battle's explanations, the second layer's or the first ready skill's.
    game.waitUntil(
        "a battle tutorial",
        [&] {
            // This condition acts as well as asks: on each poll it skips the running dialogue and
            // finishes the pause menu's step by hand, so that neither holds up the battle on its
            // way to the explanation.
            game.dispatch(DialogueEvent(DialogueEvent::SKIP_DIALOG));
            if (Tutorial::isInTutorialState("pauseMenu", "firstTimePauseDialogue") && game.find<TutorialDialogue>())
                Tutorial::completeStepManual("firstTimePauseDialogue");
            // Which of the two comes first depends on how the fight goes, so either one ends the
            // wait. The limit of 240'000 leaves room for a long stretch of battle.
            return game.find<BattleBasicsTutorial>() || game.find<SkillAttackTutorial>();
        },
        240'000);
    look("tutorial-battle");
}

TEST_P(ServicesTour, TheTeamTutorialForTheFirstNewHero)
{
    game.playsTutorials = true;
    game.start("lantern");
    tapAnywhere(game, "newCharacterCard");
    // The ids must stay in the order in which the tutorial runs through them, since each tap on a
    // focus brings up the next step.
    for (const std::string step : {"editGoToTeam", "editGoToSwapTeamMembers", "editTeamSelectEmptySlot"}) {
        waitForStep(game, step);
        look("tutorial-" + step, 1100);
        tapFocus(game, step);
    }
    tapFocus(game, "editTeamSelectLantern");
    waitForStep(game, "editTeamShowCharacterDetails");
    look("tutorial-hero-details", 1100);
    tapAnywhere(game, "editTeamShowCharacterDetails");
    tapFocus(game, "editTeamAddLantern");
    waitForStep(game, "editTeamAddLanternEnd");
    look("tutorial-lantern-end", 2100);
    tapAnywhere(game, "editTeamAddLanternEnd");
    // The steps carry ids of their own, while completion is kept under one key for the whole
    // tutorial. The next tests write that same key into the account to count this tutorial as
    // done.
    EXPECT_TRUE(hasFinished(game, "addLantern"));
}

TEST_P(ServicesTour, TheEnchantTutorialAfterTheSecondLocation)
{
    game.playsTutorials = true;
    // The earned ghastlands1 token brings the player to the second location, and the two
    // onboarding keys mark the earlier tutorials as finished, so the enchant tutorial is the one
    // that starts.
    startEdited(game, "lantern", [](proto::PlayerStateTO& state) {
        state.playerTokens->earnedTokens.push_back({.refId = "ghastlands1"});
        for (const char* key : {"addLantern", "characterInfo"})
            state.playerTokens->onboardingTokens.emplace_back(key);
    });
    waitForStep(game, "enoughResourcesStep");
    game.waitFor<InfoTutorialPopUp>();
    look("tutorial-enough-resources");
    tapAnywhere(game, "enoughResourcesStep");
    // The look has to happen between the step's appearance and its tap. Both lie inside tapStep,
    // so it is passed in as a callback.
    for (const std::string step :
         {"allHeroesStep", "allHeroesAllTabStep", "allHeroesRainSelectStep", "characterInfoEnchantSelectStep"})
        tapStep(game, step, [&] { look("tutorial-" + step, 0); });
    tapStep(game, "enchantCard", [&] { look("tutorial-enchant", 0); });
    game.tap("confirmButton");
    game.runFor(3000);
    EXPECT_TRUE(hasFinished(game, "activateEnchantTutorial"));
}

TEST_P(ServicesTour, TheDrawTutorialAfterTheThirdLocation)
{
    game.playsTutorials = true;
    // One location and one finished tutorial more than in the enchant test, plus 600 gems, so that
    // the step about having enough for a draw can come up.
    startEdited(game, "lantern", [](proto::PlayerStateTO& state) {
        for (const char* id : {"ghastlands1", "ghastlands2"})
            state.playerTokens->earnedTokens.push_back({.refId = id});
        for (const char* key : {"addLantern", "characterInfo", "activateEnchantTutorial"})
            state.playerTokens->onboardingTokens.emplace_back(key);
        state.profile->gems = 600;
    });
    // Counted before the draw, as the measure for the hero that it adds.
    const auto heroes = game.profile().getCharacters().size();
    waitForStep(game, "ctaEnoughCrystals");
    look("tutorial-cta-enough");
    tapAnywhere(game, "ctaEnoughCrystals");
    tapStep(game, "ctaButton", [&] { look("tutorial-cta-button", 0); });
    tapStep(game, "ctaCrystalSelect", [&] { look("tutorial-cta-gems", 0); });
    waitForStep(game, "ctaCardSelect");
    look("tutorial-cta-card", 1100);
    // Which card is tapped does not matter here, so the first one found will do.
    game.tap(*game.find<CallToArmsCard>());
    waitUntilStepGone(game, "ctaCardSelect");
    EXPECT_TRUE(hasFinished(game, "ctaStepByStep"));
    // The tutorial counts as finished before the hero is necessarily in the profile, so the count
    // is waited for and not checked at once.
    game.waitUntil("the new hero", [&] { return game.profile().getCharacters().size() > heroes; });
}

TEST_P(ServicesTour, TheDailyRewardItsClaimAndAGamble)
{
    game.showsDailyReward = true;
    constexpr int BOTH_STAKES_DAY = 6;
    startHavingClaimed(game, BOTH_STAKES_DAY);
    auto& calendar = waitForCalendar(game);
    look("daily-calendar", 0);
    // Every day lies within the painted frame, however wide the screen.
    const Rect frame = calendar.getChildAt(0)->boundsIn(nullptr);
    // Compares both rectangles in stage coordinates, so the scaling of a given screen applies to
    // frame and tile alike. The frame is the calendar's first child, so a child added below it
    // would change what is measured.
    for (const auto& day : game.findAll<DayRewardItemRenderer>()) {
        const Rect tile = day->boundsIn(nullptr);
        // Half a unit of slack on each side absorbs rounding: with the frame's left edge at 100, a
        // tile at 99.6 passes and one at 99.4 fails. The message adds 1 because the index counts
        // from 0.
        EXPECT_TRUE(tile.x >= frame.x - 0.5 && tile.right() <= frame.right() + 0.5 && tile.y >= frame.y - 0.5 &&
                    tile.bottom() <= frame.bottom() + 0.5)
            << "day " << day->index() + 1;
    }
    // Told to the server before the claim is opened, so the gamble is won whichever chest is
    // tapped.
    game.server().forceGamble(true);
    openTodaysClaim(game);
    // The chests exist before they can be touched, and a tap in between would go nowhere.
    game.waitUntil("the chests", [&] { return game.find<GambleChests>() && game.find<GambleChests>()->touchable(); });
    look("daily-chests");
    game.tap("chest2");
    game.waitFor("gambleWon");
    look("daily-gamble-won", 800);
    // Nothing is tapped here: after the win both popups have to close by themselves.
    game.waitUntilGone<DailyRewardPopUp>();
    game.waitUntilGone<DailyRewardCalendarPopUp>();
    look("daily-after");

    game.tap("button_dailyReward");
    waitForCalendar(game);
    look("daily-tomorrow", 0);
    game.tap("closeButton");
    game.waitUntilGone<DailyRewardCalendarPopUp>();
}

TEST_P(ServicesTour, TheMailBoxAndALetterClaimedFromItsBanner)
{
    using proto::NotificationTypeTO;
    game.start("mid");
    sendLetter(game, NotificationTypeTO::GemsReward, "A gift", "The keepers of the tower send you their thanks.", 40);
    fetchLetters(game);
    // Taken early, because the banner stays up only for a while and is itself tapped next.
    look("mail-banner", 200);
    game.tap("notificationBanner");
    game.waitFor<MailContentPopup>();
    look("mail-gift");
    game.tap("letterConfirm");
    game.waitUntilGone<MailContentPopup>();

    openMailBox(game);
    // The gift was the only letter sent so far, and claiming it from the banner has to leave
    // nothing behind in the box.
    look("mail-box-empty");
    game.tap("closeButton");
    game.waitUntilGone<MailBoxPopup>();

    sendLetter(game, NotificationTypeTO::Message, "Roads open",
               "The roads to Reedhaven are open again, and the ferry runs at dawn.");
    fetchLetters(game);
    sendLetter(game, NotificationTypeTO::PvPRankChange, "New rank", "You climbed in the arena.", 3);
    fetchLetters(game);
    // Gives the banners of the two new letters time to pass before the box is looked at.
    game.runFor(5000);
    openMailBox(game);
    look("mail-box");
    game.tap("Roads open");
    game.waitFor<MailContentPopup>();
    look("mail-message");
    game.tap("closeButton");
    game.waitFor<MailBoxPopup>();
    // The letter and the box both have a button named closeButton. The pause lets the box settle,
    // so that the next tap closes the box and not something on its way out.
    game.runFor(600);
    game.tap("closeButton");
    game.waitUntilGone<MailBoxPopup>();
}

TEST_P(ServicesTour, EveryLeaderboardAndPeriodAndAWin)
{
    // The helper names each board and period it reaches, and that name keeps the looks apart.
    visitEveryBoard(game, [&](const std::string& what) { look("leaderboards-" + what, 0); });
}

TEST_P(ServicesTour, TheNews)
{
    game.showsNews = true;
    game.start("mid");
    const auto popup = game.waitFor<NewsPopUp>();
    // The popup stands before its page has loaded, so the wait is for a picture inside the web
    // view.
    game.waitUntil("the page's picture", [&] { return game.find<Image>(popup->webView().get()) != nullptr; });
    look("news");
    // With no handler for addresses, the tap on the link stays inside the game and shows what the
    // player sees when a link cannot be opened.
    game.platform().addressOpener().setHandlerMissing(true);
    game.tap("rules");
    look("news-link-unopened", 300);
    // Takes the button from the popup itself, so that another closeButton on the stage cannot be
    // hit instead.
    game.tap(*popup->getChildByName("closeButton"));
    game.waitUntilGone<NewsPopUp>();
}

TEST_P(ServicesTour, TheStoryVideo)
{
    game.skipsIntroVideo = false;
    game.startAsNewPlayer("Ada");
    askToEnter(game, "theOldTower");
    // The video counts as showing only when the stage is hidden and the overlay's first child is
    // visible. Either one alone could hold while the view is still changing over.
    const auto showing = [] {
        auto& engine = DisplayEngine::current();
        return !engine.stage().visible() && engine.overlay().getChildAt(0)->visible();
    };
    game.waitUntil("the video", showing);
    look("video", 3000);
    // The delay counts on from the look before, so this is about 12'000 into the video.
    look("video-later", 9000);
    // The stage is hidden while the video plays, so the button is looked up and tapped by its
    // place on the screen.
    const auto skip = game.findOnScreen("skipVideoButton");
    // Ends the test here if there is no button, since the next line dereferences the result.
    ASSERT_TRUE(skip);
    game.tapOnScreen(*skip);
    waitForFight(game);
    look("video-after");

    // Nothing in this test makes the video stall, so the buffering popup is put up directly.
    PopUpManager::instance().addPopUp(make<BufferingPopup>());
    look("video-buffering");
}

TEST_P(ServicesTour, EverySettingsPanelAndItsConfirmations)
{
    game.start("mid");
    openSettings(game);
    look("settings", 0);
    // Both switches are tapped again after the look, which leaves sound and music as they were for
    // the rest of the test.
    go(game, "soundSwitch");
    go(game, "musicSwitch");
    look("settings-switched", 0);
    go(game, "soundSwitch");
    go(game, "musicSwitch");
    // Holds only for the forum button; the handler is given back right after its look.
    game.platform().addressOpener().setHandlerMissing(true);
    go(game, "forumButton");
    look("settings-forum-unopened", 0);
    game.platform().addressOpener().setHandlerMissing(false);

    go(game, "languageButton");
    // Chosen but not kept: the question that follows is cancelled, so no reload interrupts the
    // tour of the panels.
    go(game, "lang_th");
    look("settings-language", 0);
    go(game, "confirmLanguageButton");
    look("settings-language-confirm");
    // Two layers to leave: cancelButton answers the question, closeButton closes the language
    // panel beneath it.
    go(game, "cancelButton");
    go(game, "closeButton");

    go(game, "creditsButton", 3000);
    look("settings-credits", 0);
    // The credits move on by themselves, so a second look much later shows another part of them.
    look("settings-credits-later", 8000);
    go(game, "closeButton");

    go(game, "gameRulesButton");
    look("settings-rules", 0);
    // Topics count from 0 and the panel opens on the first, already seen above, so the loop taps 1
    // to 5.
    for (int topic = 1; topic < 6; ++topic) {
        go(game, "ruleTopic" + std::to_string(topic));
        look("settings-rules-" + std::to_string(topic), 0);
    }
    go(game, "closeButton");

    go(game, "changeNameButton");
    look("settings-name", 0);
    game.tap("nameInput");
    game.type("Wilhelmina");
    look("settings-name-typed", 300);
    go(game, "confirmButton", 1000);
    look("settings-renamed", 0);
    EXPECT_EQ(game.profile().name(), "Wilhelmina");

    // The reset comes last because it throws away the account that the other panels were shown
    // with.
    go(game, "resetAccountButton");
    look("settings-reset", 0);
    game.tap("codeInput");
    // The code is read from the popup, so the test does not depend on which one it asks for.
    game.type(game.find<ResetUserWarningPopUp>()->securityCodeText());
    look("settings-reset-code", 300);
    go(game, "resetButton");
    game.waitForScene("PRELOADER");
    game.waitForScene("GAME_MENU");
    look("settings-reset-done", 1500);
    // The "mid" account is gone only if the player is back at the first level after the reload.
    EXPECT_EQ(game.profile().level(), 1);
}

TEST_P(ServicesTour, EachLanguageOnTheMenuTheMapAndAPopup)
{
    game.start("mid");
    // Every round ends with its popups closed on the game menu, where changeLanguage has to begin
    // the next one.
    for (const std::string code : {"ja", "ko", "th", "zh-cn", "zh-tw", "en"}) {
        // Adds the language to every failure inside the round, including those raised in the
        // helpers.
        SCOPED_TRACE(code);
        changeLanguage(code);
        EXPECT_EQ(game.profile().lang(), code);
        // No particular text is expected on the bare map, so this only checks that none is cut
        // off.
        lookInLanguage("language-map-" + code, {}, 0);
        showOnMap(game, "reedhaven");
        lookInLanguage("language-city-" + code, {"reedhaven"});
        openSettings(game);
        lookInLanguage("language-settings-" + code,
                       {"settings", "settingsLanguageButtonText", "settingsCreditButtonText"}, 0);
        go(game, "gameRulesButton");
        lookInLanguage("language-rules-" + code, {"rulesArenaTitle"}, 0);
        // The first closes the rules, the second the settings beneath them.
        go(game, "closeButton");
        go(game, "closeButton");
        game.tap("button_leaderboard");
        game.waitFor("leaderBoardTabs");
        lookInLanguage("language-leaderboards-" + code, {"leaderBoardMenuTitle", "leaderBoardWeeklyTab", "playerInfo"});
        game.tap("close");
        // Lets the leaderboard go before the next round opens the settings.
        game.runFor(600);
    }
}

} // namespace
} // namespace tarrowind
