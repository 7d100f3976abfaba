/*
 * Drives the settings and the popups behind them through the running game: language, credits,
 * rules, name, account reset, outside addresses and the sound switches. Apart from the test of the
 * credits parser, each test starts the "mid" player, opens the settings and presses buttons by
 * name. It then compares what the screen shows with what the game holds and with what reached the
 * server. SettingsFixture carries the steps the fixtures share. Where a reload could be asked for
 * twice, the tests count the log lines that open a load, because two loads in a row can end on the
 * same map as one.
 */
#include "base/Numbers.h"
#include "engine/display/DisplayEngine.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ImageLoader.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/controls/ToggleSwitch.h"
#include "engine/ui/scrolling/ScrollBar.h"
#include "engine/ui/scrolling/ScrollContainer.h"
#include "game/features/settings/SettingPopup.h"
#include "game/features/settings/account/AccountResetCommand.h"
#include "game/features/settings/account/ResetUserWarningPopUp.h"
#include "game/features/settings/credits/CreditsPopUp.h"
#include "game/features/settings/language/LanguageChangePopUp.h"
#include "game/features/settings/rules/GameBiblePopUp.h"
#include "game/model/content/GameContent.h"
#include "game/model/player/PlayerProfile.h"
#include "game/ui/audio/AudioHelper.h"
#include "game/ui/popups/ErrorPopup.h"
#include "journeys/settings/SettingsSteps.h"
#include "platform/AddressOpener.h"
#include "platform/Input.h"
#include "platform/Loop.h"
#include "platform/Platform.h"
#include "support/GameFixture.h"
#include "support/driver/BattleRoadSteps.h"
#include "support/driver/BattleSteps.h"
#include "support/driver/Journey.h"
#include "support/driver/MapSteps.h"
#include "support/driver/ScreenReading.h"
#include "support/driver/SessionSteps.h"

namespace tarrowind {
namespace {

using proto::AuditChangeType;
using proto::ReqRepType;
using testing::ElementsAre;
using testing::HasSubstr;

/// Opens the settings from the map of a "mid" player.
template <class Base>
struct SettingsFixture : Base {
    using Base::game;

    // The namespace is needed here and in go: a bare name would find this member, which takes no
    // driver.
    void openSettings() { tarrowind::openSettings(game); }
    void go(const std::string& name, double wait = 600) { tarrowind::go(game, name, wait); }

    // The tap gives the input the focus, and the text then goes in as typed keys. A later
    // game.type without a tap carries on in the same input.
    void typeInto(const std::string& input, const std::string& text)
    {
        game.tap(input);
        game.type(text);
    }

    // The type of game depends on Base, so the compiler needs the word template to read
    // named<Button> as a call.
    bool isEnabled(const std::string& name) { return game.template named<Button>(name).isEnabled(); }

    /// From the open settings to the question whether to reload the game in `code`.
    void chooseLanguage(const std::string& code)
    {
        // Stops with the question still open. The caller answers it with confirmButton or
        // cancelButton, and nothing is changed until then.
        go("languageButton");
        go("lang_" + code);
        go("confirmLanguageButton");
    }
};

/// The first line of each load of the whole game.
constexpr const char* RELOAD_STARTS = "GameLoginAndLoadCommand (23 sequential tasks): Executing Task 1 ";

// For tests whose result does not hang on the screen's size. They run once, while those of
// SettingsOnEachScreen run on a phone and on a tablet.
struct Settings : SettingsFixture<Journey> {};

struct SettingsOnEachScreen : SettingsFixture<JourneyOnEachScreen> {};

TEST_P(SettingsOnEachScreen, OpensEveryPopupAndComesBack)
{
    game.start("mid");
    openSettings();
    screenshot("settings");

    go("languageButton");
    EXPECT_EQ(game.find<LanguageChangePopUp>()->selectedLanguage(), "en");
    screenshot("settings-language");
    go("closeButton");

    go("creditsButton", 3000);
    // The position is taken twice, one second apart, so the difference can be held directly
    // against ROLL_SPEED, give or take 3.
    const double position = game.find<CreditsPopUp>()->rollPosition();
    screenshot("settings-credits");
    game.runFor(1000);
    EXPECT_NEAR(game.find<CreditsPopUp>()->rollPosition() - position, CreditsPopUp::ROLL_SPEED, 3);
    go("closeButton");

    go("gameRulesButton");
    // Topics are counted from 0, so ruleTopic2 below is the third tile.
    EXPECT_EQ(game.find<GameBiblePopUp>()->selectedIndex(), 0);
    EXPECT_EQ(game.named<Label>("ruleHeading").text(), "Battles");
    // Six topics and the first one's text fit, and show no bar.
    EXPECT_FALSE(game.find<ScrollBar>(&game.named<ScrollContainer>("ruleTopics")));
    EXPECT_FALSE(game.find<ScrollBar>(&game.named<ScrollContainer>("ruleTextArea")));
    screenshot("settings-rules");
    go("ruleTopic2");
    EXPECT_EQ(game.named<Label>("ruleHeading").text(), "Races");
    go("closeButton");
    EXPECT_TRUE(game.find("settingsTitle"));

    go("changeNameButton");
    // The settings' title is gone while the name is being changed, and must be back once that
    // popup closes.
    EXPECT_FALSE(game.find("settingsTitle"));
    // The tablet's file has two pixels a point, and shows at its size in points on every screen.
    const auto& tablet = game.named<ImageLoader>("stoneTablet");
    ASSERT_TRUE(tablet.isLoaded());
    EXPECT_EQ(tablet.width(), 560);
    // The texture's width times its scale gives the file's own pixels: 560 points at two pixels
    // each are 1120.
    EXPECT_EQ(tablet.texture()->width() * tablet.texture()->scale(), 1120);
    screenshot("settings-name");
    go("closeButton");
    EXPECT_TRUE(game.find("settingsTitle"));

    go("resetAccountButton");
    screenshot("settings-reset");
    go("cancelResetButton");
    EXPECT_TRUE(game.find("settingsTitle"));
}

TEST_P(SettingsOnEachScreen, AnAddressThatNothingOpensIsSaidUnderItsButtonForAWhile)
{
    game.start("mid");
    openSettings();
    // From here on the opener acts as if no app took the address. Both buttons are tried in that
    // state.
    game.platform().addressOpener().setHandlerMissing(true);
    const auto caption = [&](const std::string& button) { return game.named<Label>(button + "Caption").text(); };
    // The same caption carries the button's label and, for a while, the message. The second half
    // of each pair is the label that has to return.
    for (const auto& [button, label] : {std::pair{"supportMailButton", "SUPPORT"}, std::pair{"forumButton", "FORUM"}}) {
        go(button);
        EXPECT_EQ(caption(button), "No app on this device can open it");
        const Rect popup = game.find<SettingPopup>()->boundsIn(nullptr);
        const Rect said = game.find(std::string(button) + "Caption")->boundsIn(nullptr);
        // An intersection equal to the caption's own box means that the caption lies wholly inside
        // the popup. A message longer than the label could otherwise run over the edge unnoticed.
        EXPECT_EQ(popup.intersection(said), said) << button;
        screenshot(std::string("settings-unopened-") + button);
        // With the 600 ms that go has already waited, the message has had about 4.1 seconds to
        // give way to the label.
        game.runFor(3500);
        EXPECT_EQ(caption(button), label);
    }
    // A failed attempt must not be listed as an opened address.
    EXPECT_TRUE(game.platform().addressOpener().opened().empty());
}

INSTANTIATE_TEST_SUITE_P(, SettingsOnEachScreen, testing::Values("phone", "tablet"));

TEST_P(SettingsOnEachScreen, TheRulesShowABarWhereThereIsMoreToRead)
{
    game.start("mid");
    auto content = GameFixture::sampleContent();
    // A copy, because a vector's insert may not take its range from the vector itself.
    const auto topics = content.gameBibleData;
    content.gameBibleData.insert(content.gameBibleData.end(), topics.begin(), topics.end());
    std::string longText;
    for (int paragraph = 1; paragraph <= 12; ++paragraph)
        longText += "Paragraph " + std::to_string(paragraph) + " of a rule that goes on and on.\n\n";
    // The six topics and their copies fill the places 0 to 11, so this one becomes ruleTopic12. It
    // borrows the title of an existing text and brings only its long body.
    content.gameBibleData.push_back({.id = "rulesArenaTitle", .textId = "rulesLongTest"});
    content.langTexts.push_back({.lang = "en", .texts = {{.id = "rulesLongTest", .text = longText}}});
    // Comes before the rules are opened, so that the popup is built from the longer list.
    GameContent::instance().updateContent(content);
    openSettings();
    go("gameRulesButton");

    const auto topicBar = game.find<ScrollBar>(&game.named<ScrollContainer>("ruleTopics"));
    ASSERT_TRUE(topicBar);
    EXPECT_TRUE(topicBar->touchable());
    // The first topic is the one shown at the start, and its text is still short. Only the list of
    // topics has grown too long so far.
    EXPECT_FALSE(game.find<ScrollBar>(&game.named<ScrollContainer>("ruleTextArea")));

    // The bar stands beside the tiles and the text, not over them.
    EXPECT_GE(topicBar->boundsIn(nullptr).x, game.named<DisplayObject>("ruleTopic0").boundsIn(nullptr).right());
    // The thirteenth tile lies far down the list, so the list is scrolled before the tile is
    // tapped.
    game.named<ScrollContainer>("ruleTopics").setVerticalScrollPosition(1000);
    game.runFor(100);
    go("ruleTopic12");
    // Looked up only now, since the text area had no bar before the long topic was chosen.
    const auto textBar = game.find<ScrollBar>(&game.named<ScrollContainer>("ruleTextArea"));
    ASSERT_TRUE(textBar);
    const auto& text = *game.find<Label>(&game.named<ScrollContainer>("ruleTextArea"));
    EXPECT_GE(textBar->boundsIn(nullptr).x, text.boundsIn(nullptr).right());
    screenshot("settings-rules-scrolling");
}

TEST_F(Settings, TheResetOfTheAccountLooksLikeAWarningAndNotLikeTheMainButton)
{
    game.start("mid");
    openSettings();
    const auto colourAt = [&](const std::string& button) {
        // Left of the label, on the button's face.
        const Rect box = game.find(button)->boundsIn(nullptr);
        // The pixel holds red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7. A value of
        // 0xC03020 would come out as 192, 48 and 32.
        const std::uint32_t pixel =
            DisplayEngine::current().screenshot().pixel(toInt(box.x + 14), toInt(box.center().y));
        return std::array<int, 3>{int(pixel >> 16 & 0xFF), int(pixel >> 8 & 0xFF), int(pixel & 0xFF)};
    };
    const auto [red, green, blue] = colourAt("resetAccountButton");
    // The margin of 40 asks for a clear red and not just a tint. Green is only printed, to help
    // when the test fails.
    EXPECT_GT(red, blue + 40) << "rgb " << red << " " << green << " " << blue;
}

TEST_F(Settings, SwitchesActAndAreSentAtOnce)
{
    game.start("mid");
    // Counted before the switch is touched, because the start may have sent changes of its own.
    // The checks below look at the growth alone.
    const auto before = audits(game, AuditChangeType::UpdateSetting).size();
    const auto sent = requestsOf(game, ReqRepType::AuditChange).size();
    openSettings();

    go("musicSwitch");
    EXPECT_FALSE(AudioHelper::instance().musicOn());
    EXPECT_TRUE(AudioHelper::instance().soundOn());
    // On its way without waiting for the next batch of changes.
    EXPECT_EQ(requestsOf(game, ReqRepType::AuditChange).size(), sent + 1);
    const auto changes = audits(game, AuditChangeType::UpdateSetting);
    ASSERT_EQ(changes.size(), before + 1);
    // The change carries both switches, so the one that was not touched must still be reported as
    // on.
    EXPECT_FALSE(changes.back().updateSettingAuditChange->setting->musicOnOrDefault());
    EXPECT_TRUE(changes.back().updateSettingAuditChange->setting->soundOnOrDefault());

    go("closeButton");
    // Closing the settings records the switches once more, which makes two changes with the one
    // from the tap.
    ASSERT_EQ(audits(game, AuditChangeType::UpdateSetting).size(), before + 2);
    game.restart();
    // Read before the settings are opened again, so the start itself must have brought the choice
    // back.
    EXPECT_FALSE(AudioHelper::instance().musicOn());
    openSettings();
    EXPECT_FALSE(game.named<ToggleSwitch>("musicSwitch").isSelected());
    EXPECT_TRUE(game.named<ToggleSwitch>("soundSwitch").isSelected());
}

/// Music and sound switched off in the settings, and how the game is left after that.
struct SwitchesOffAndThen : SettingsFixture<Journey>, testing::WithParamInterface<std::string> {};

TEST_P(SwitchesOffAndThen, StayOffAtTheNextStart)
{
    game.start("mid");
    // Long after the start's own report of the switches has left, which would otherwise carry them.
    game.runFor(10000);
    openSettings();
    go("musicSwitch");
    go("soundSwitch");
    // The two ways differ in who ends the session. One reloads the game with the settings still
    // open, the other closes them and starts the game anew.
    if (GetParam() == "languageChange") {
        // The settings stay open under the reload, and their close button is never pressed.
        chooseLanguage("ja");
        game.tap("confirmButton");
        game.waitForScene("PRELOADER");
        game.waitForScene("GAME_MENU");
        EXPECT_EQ(game.profile().lang(), "ja");
    } else {
        // Closing records the switches again, and the two seconds after it give that report time
        // to leave before the restart.
        go("closeButton");
        game.runFor(2000);
        game.restart();
    }

    EXPECT_FALSE(AudioHelper::instance().musicOn());
    EXPECT_FALSE(AudioHelper::instance().soundOn());
    // The server's own state is read as well, since the helper alone could be right from a value
    // kept on the device.
    const auto setting = *game.server().playerState().playerTokens->setting;
    EXPECT_FALSE(setting.musicOnOrDefault());
    EXPECT_FALSE(setting.soundOnOrDefault());
    openSettings();
    EXPECT_FALSE(game.named<ToggleSwitch>("musicSwitch").isSelected());
    EXPECT_FALSE(game.named<ToggleSwitch>("soundSwitch").isSelected());
}

// The parameter doubles as the test's name, so its values may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(, SwitchesOffAndThen, testing::Values("languageChange", "closeAndQuit"),
                         [](const auto& info) { return info.param; });

TEST_F(Settings, ANewNameIsTrimmedShownAndSent)
{
    game.start("mid");
    openSettings();
    go("changeNameButton");
    // Three spaces are nothing once trimmed, so the name counts as empty.
    typeInto("nameInput", "   ");
    EXPECT_FALSE(isEnabled("confirmButton"));
    // Enter must not get past the disabled button: the input has to be there still.
    game.platform().input().sendKey(Key::Enter);
    EXPECT_TRUE(game.find("nameInput"));

    // The spaces count towards the fifteen characters, and are trimmed after.
    game.type(" Bea of Reedhaven");
    game.platform().input().sendKey(Key::Enter);
    game.runFor(1000);

    // The three spaces from before and the one typed now take four of the fifteen characters. The
    // eleven left hold "Bea of Reed", and the rest of the name is cut off.
    EXPECT_EQ(game.profile().name(), "Bea of Reed");
    EXPECT_TRUE(game.find("settingsTitle"));
    go("closeButton");
    EXPECT_TRUE(game.shows("Bea of Reed"));
    EXPECT_EQ(game.server().playerState().profile->name, "Bea of Reed");
}

TEST_F(Settings, TheSupportMailCarriesItsSubjectEncoded)
{
    game.start("mid");
    openSettings();
    go("supportMailButton");
    go("forumButton");

    const auto& opened = game.platform().addressOpener().opened();
    // Both entries are read below, so the test stops here if one is missing.
    ASSERT_EQ(opened.size(), 2);
    const std::string player = game.server().account().id;
    // Spaces, brackets, commas and the colon are all written as percent codes, such as %20 for a
    // space and %28 for an opening bracket. The & between subject and body stays bare, because it
    // separates the two fields.
    EXPECT_EQ(opened[0], "mailto:support@localhost?subject=Tarrowind%20support%20%28Android%201.0.0%2C%20player%20" +
                             player +
                             "%29&body=Please%20tell%20us%20what%20happened%2C%20and%20what%20you%20were%20"
                             "doing%20at%20the%20time%3A");
    EXPECT_THAT(opened[1], HasSubstr("/forum/"));
}

TEST_F(Settings, AResetNeedsTheCodeAndASecondOneTheSameDayIsRefused)
{
    game.start("mid");
    openSettings();
    go("resetAccountButton");
    const auto code = game.find<ResetUserWarningPopUp>()->securityCodeText();
    const std::string wrong = code == "1234" ? "4321" : "1234";

    typeInto("codeInput", code.substr(0, 3));
    EXPECT_FALSE(isEnabled("resetButton"));
    game.platform().input().sendKey(Key::Enter);
    game.type(wrong.substr(3));
    EXPECT_FALSE(isEnabled("resetButton"));
    game.platform().input().sendKey(Key::Backspace);
    game.type(code.substr(3));
    ASSERT_TRUE(isEnabled("resetButton"));
    // Enter was pressed earlier with only three digits in the input. This shows that neither that
    // nor the typing since has sent a request.
    EXPECT_TRUE(requestsOf(game, ReqRepType::AccountReset).empty());

    go("resetButton");
    game.waitForScene("PRELOADER");
    game.waitForScene("GAME_MENU");
    // Level 1 after the reload shows that the account began anew.
    EXPECT_EQ(game.profile().level(), 1);
    EXPECT_EQ(requestsOf(game, ReqRepType::AccountReset).size(), 1);

    openSettings();
    go("resetAccountButton");
    // The code is read from the popup again, as the one from the first reset need not hold for
    // this one.
    typeInto("codeInput", game.find<ResetUserWarningPopUp>()->securityCodeText());
    go("resetButton", 1500);
    const auto refusal = game.waitFor<ErrorPopup>();
    game.screenshot("settings-reset-refused");
    EXPECT_EQ(refusal->title(), "Not yet");
    // MatchesRegex has to match the whole message, so it must end with the day, the time and a
    // full stop.
    EXPECT_THAT(refusal->message(), testing::MatchesRegex(".*from [0-9]{4}-[0-9]{2}-[0-9]{2} at [0-9]{2}:[0-9]{2}\\."));
    go("confirmButton");
    // Closing the refusal leads back to the warning, with the code still in its input and the
    // button ready for another try.
    EXPECT_TRUE(game.find<ResetUserWarningPopUp>());
    EXPECT_TRUE(isEnabled("resetButton"));

    // Without a time to name, the message falls back to a general sentence.
    EXPECT_EQ(AccountResetCommand::refusalMessage(std::nullopt),
              "An account can be reset once a day. Please try again later.");
}

TEST_F(Settings, AResetThatCannotBeSentLetsGoAndTheReloadKeepsTheAccount)
{
    game.start("mid");
    const int level = game.profile().level();
    openSettings();
    go("resetAccountButton");
    typeInto("codeInput", game.find<ResetUserWarningPopUp>()->securityCodeText());
    // Has to be set before the button is pressed, since it is the next send of this kind that
    // fails.
    failNextSend(game, ReqRepType::AccountReset);
    go("resetButton");
    // The button is asked of the error popup itself, so that a confirmButton elsewhere cannot be
    // tapped in its place.
    game.tap(*game.waitFor<RpcErrorPopup>()->getChildByName("confirmButton"));
    game.waitForScene("PRELOADER");
    game.waitForScene("GAME_MENU");
    // The command has to let go of itself when its request fails. One still alive here would have
    // outlived the reload.
    EXPECT_FALSE(liveObjectsByClass().contains("AccountResetCommand"));
    EXPECT_EQ(game.profile().level(), level);
    // The failed send does not count as a request, so the server never heard of the reset and the
    // level stays as it was.
    EXPECT_TRUE(requestsOf(game, ReqRepType::AccountReset).empty());
    game.expectInSyncWithServer();
}

TEST_F(Settings, ALanguageConfirmedUnderAnErrorPopupLeavesOneReload)
{
    game.start("mid");
    openSettings();
    chooseLanguage("ja");
    // The three seconds keep the reply away long enough for the error to be answered first.
    game.addFault({.operation = ReqRepType::LangChange, .delay = 3000});
    // The confirmation closes with a fade; the error comes before the fade ends and its callback starts the change.
    game.tap("confirmButton");
    game.loop().turn([] {
        PopUpManager::instance().addPopUp(make<RpcErrorPopup>("Failure", "The game must be reloaded.", true, "Reload"));
    });
    game.runFor(1000);
    // Proves that the change did start under the error popup. Without this the rest would pass for
    // a change that never began.
    ASSERT_EQ(game.errors.linesWith("Executing Task 1 ChangeLanguageAsyncTask"), 1);
    // The reload begins while the language's reply is still awaited.
    const int startsBefore = game.errors.linesWith(RELOAD_STARTS);
    game.tap(*game.waitFor<RpcErrorPopup>()->getChildByName("confirmButton"));
    game.waitForScene("GAME_MENU");
    // Leaves time for a second reload to show itself, should the late reply still set one off.
    game.runFor(5000);

    EXPECT_EQ(game.errors.linesWith(RELOAD_STARTS), startsBefore + 1);
    EXPECT_EQ(game.profile().lang(), "ja");
    // The map must be back with its buttons, not just its scene.
    EXPECT_TRUE(game.find("button_team"));
}

/// How long after the language's confirmation an error comes that reloads the game.
struct AnErrorAsTheLanguageIsConfirmed : SettingsFixture<Journey>, testing::WithParamInterface<double> {};

TEST_P(AnErrorAsTheLanguageIsConfirmed, IsAnsweredByTheLanguagesOwnReload)
{
    game.start("mid");
    openSettings();
    chooseLanguage("ja");
    // Taken before the confirmation, so that any reload from here on is counted.
    const int startsBefore = game.errors.linesWith(RELOAD_STARTS);
    // The error comes as the confirmation fades, so the change starts under it; the prompt reply's reload clears it
    // before it can be answered, as it fades in or before it has shown at all.
    game.tap("confirmButton");
    // With 0 the error comes right after the tap, with 250 a quarter of a second later.
    game.runFor(GetParam());
    forceReload(game);
    game.waitForScene("GAME_MENU");
    game.runFor(5000);

    EXPECT_EQ(game.errors.linesWith(RELOAD_STARTS), startsBefore + 1);
    EXPECT_EQ(game.profile().lang(), "ja");
    // Game and server must agree on the language, even though the error came in between.
    EXPECT_EQ(game.server().playerState().profile->lang, "ja");
    game.expectInSyncWithServer();
    // Opening the team shows that the new map takes taps and is not left under a popup.
    go("button_team");
    EXPECT_TRUE(game.find("tarotCard"));
}

INSTANTIATE_TEST_SUITE_P(, AnErrorAsTheLanguageIsConfirmed, testing::Values(0.0, 250.0));

TEST_F(Settings, ALanguageChosenAgainWhileTheFirstIsUnderWayLeavesOneReload)
{
    // The refusal of the second choice is an expected line in the log and names the language
    // turned down.
    game.errors.allow("A language change is already under way; ko is not taken up");
    game.start("mid");
    const int startsBefore = game.errors.linesWith(RELOAD_STARTS);
    openSettings();
    // The reply has to stay away until the second choice is confirmed. The waits from the first
    // confirmation to that tap add up to 3000 ms, well within the 8000.
    game.addFault({.operation = ReqRepType::LangChange, .delay = 8000});
    chooseLanguage("ja");
    go("confirmButton");
    // The settings stay open while the server is asked, and the player picks another language.
    go("closeButton");
    chooseLanguage("ko");
    go("confirmButton");
    game.waitForScene("PRELOADER");
    game.waitForScene("GAME_MENU");
    game.runFor(5000);

    EXPECT_EQ(game.errors.linesWith(RELOAD_STARTS), startsBefore + 1);
    // The second choice is turned down inside the game, so only the first one was ever sent.
    ASSERT_EQ(requestsOf(game, ReqRepType::LangChange).size(), 1);
    // The first choice wins; the later one is dropped and not kept for afterwards.
    EXPECT_EQ(game.profile().lang(), "ja");
    EXPECT_EQ(game.server().playerState().profile->lang, "ja");
    game.expectInSyncWithServer();
}

TEST(CreditsRoll, KeepsItsEntriesAndTheirNamesInOrder)
{
    using Entries = std::vector<CreditEntry>;
    // A bar separates entries, the first equals sign ends the role, and commas separate names.
    // "Art=Ada,,Bea|Sound=Cy" gives two entries, and the double comma keeps an empty name between
    // Ada and Bea. What follows a second equals sign is dropped, and spaces are left as they are.
    const std::pair<const char*, Entries> cases[] = {
        {"Art=Ada", {{"Art", {"Ada"}}}},
        {"Art=Ada,,Bea|Sound=Cy", {{"Art", {"Ada", "", "Bea"}}, {"Sound", {"Cy"}}}},
        {"Art=Ada=ignored", {{"Art", {"Ada"}}}},
        // A missing roll shows its id, and an entry without a role is all names.
        {"creditsRoll", {{"", {"creditsRoll"}}}},
        {" Art = Ada ", {{" Art ", {" Ada "}}}},
    };
    for (const auto& [roll, entries] : cases)
        EXPECT_EQ(CreditsPopUp::parse(roll), entries) << roll;
}

// A language to choose, with a word that proves the screens really speak it.
struct Spoken {
    std::string code;
    /// What the team screen calls itself.
    std::string team;
};

struct ChosenLanguage : SettingsFixture<Journey>, testing::WithParamInterface<Spoken> {
    // Hides the fixture's own screenshot. It adds the language to the name, as in "chosen-map-ja",
    // and passes on the ids of the texts to look for.
    void screenshot(const std::string& name, std::initializer_list<const char*> textIds = {})
    {
        readScreen(game, name + "-" + GetParam().code, textIds);
    }
};

TEST_P(ChosenLanguage, ReloadsTheGameInItAndTheServerKeepsIt)
{
    const auto& [code, team] = GetParam();
    game.start("mid");
    openSettings();
    chooseLanguage(code);
    // A first round is called off, and the language must stay as it was. The picker is still open
    // with the choice made, so confirming it once more is enough.
    go("cancelButton");
    EXPECT_EQ(game.profile().lang(), "en");
    go("confirmLanguageButton");
    go("confirmButton");
    game.waitForScene("PRELOADER");
    game.waitForScene("GAME_MENU");

    EXPECT_EQ(game.profile().lang(), code);
    EXPECT_EQ(game.server().playerState().profile->lang, code);
    // The question was asked twice but sent once: cancelling must not reach the server.
    ASSERT_EQ(requestsOf(game, ReqRepType::LangChange).size(), 1);
    EXPECT_EQ(requestsOf(game, ReqRepType::LangChange)[0].reqLangChange->langId, code);
    game.runFor(1500);
    screenshot("chosen-map", {"reedhaven"});

    openSettings();
    screenshot("chosen-settings", {"settings", "settingsLanguageButtonText", "settingsGameRulesButtonText"});
    go("languageButton");
    screenshot("chosen-language", {"languageChangePopUpTitle", "lang_en", "lang_th"});
    go("closeButton");
    go("resetAccountButton");
    screenshot("chosen-reset", {"resetUserWarningMessageTitle", "resetUserResetCancelButtonText"});
    go("cancelResetButton");
    go("gameRulesButton");
    screenshot("chosen-rules", {"rulesBattlesTitle"});
    go("closeButton");
    // The first close leaves the rules, this one the settings, so that the map's buttons can be
    // reached.
    go("closeButton");

    go("button_team", 1500);
    EXPECT_TRUE(game.shows(team));
    screenshot("chosen-team", {"activeCard", "leaderSkill", "totalHP"});
    go("close");

    tapMapLocation(game, "howlingWood");
    game.runFor(800);
    screenshot("chosen-road", {"howlingWood", "goToBattleFight", "rewards"});
    game.tap("attack");
    game.waitForScene("BATTLE_LOADER");
    game.runFor(1200);
    screenshot("chosen-loader");
    // The pause button is pressed only once the fight is under way, after the loader has gone.
    waitForFight(game);
    game.tap("pause");
    game.runFor(600);
    screenshot("chosen-battle", {"sound", "music"});
}

INSTANTIATE_TEST_SUITE_P(, ChosenLanguage,
                         testing::Values(Spoken{"ja", "チーム"}, Spoken{"ko", "팀"}, Spoken{"th", "ทีม"},
                                         Spoken{"zh-cn", "队伍"}, Spoken{"zh-tw", "隊伍"}),
                         [](const auto& info) {
                             // A copy, since the hyphen has to go: test names may not hold one.
                             // "zh-cn" becomes "zhcn".
                             auto name = info.param.code;
                             std::erase(name, '-');
                             return name;
                         });

} // namespace
} // namespace tarrowind
