/*
 * Reads screens whose words come from code, in several languages and on three kinds of screen.
 * WrittenTexts holds the settings and the reading helpers, and the tarot and draws fixtures are
 * laid over it, so their tests run with the same pairs of language and screen. A test brings its
 * screen up, lets it come to rest and has its texts read; some also look up a localized text and
 * check where its label lies or how many lines it takes.
 */
#include "engine/text/TextBlock.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/PopUpManager.h"
#include "game/features/draws/CallToArmsBulkWinPopUp.h"
#include "game/features/rewards/daily/GambleChests.h"
#include "game/features/rewards/levelup/LevelUpPopup.h"
#include "game/model/content/GameContent.h"
#include "game/model/content/Localization.h"
#include "game/utils/StringUtils.h"
#include "journeys/collection/TarotFixture.h"
#include "journeys/draws/DrawsFixture.h"
#include "journeys/rewards/RewardSteps.h"
#include "support/driver/Journey.h"
#include "support/driver/ScreenReading.h"
#include "support/driver/SessionSteps.h"

namespace tarrowind {
namespace {

/// The screens whose words are written in the code rather than laid out by the content, in English and in
/// Japanese, on each screen: each speaks the player's language, and each text stays whole and clear of its icons.
struct WrittenTexts : Journey, testing::WithParamInterface<std::tuple<std::string, std::string>> {
    WrittenTexts()
    {
        // The phone is the default device and needs no setting; a kind that is neither phone nor
        // tablet falls to the wide phone.
        if (screenKind() != "phone")
            game.settings.device = screenKind() == "tablet" ? Driver::TABLET : Driver::WIDE_PHONE;
        game.settings.device.language = language();
    }

    const std::string& language() const { return std::get<0>(GetParam()); }
    const std::string& screenKind() const { return std::get<1>(GetParam()); }

    void read(const std::string& name, std::initializer_list<const char*> textIds = {})
    {
        readScreen(game, name + "-" + language() + "-" + screenKind(), textIds);
    }

    /// The label of that text, which lies wholly beside `icon`.
    void expectClearOf(const std::string& text, DisplayObject& icon, DisplayObject* within)
    {
        const auto label = game.find(text, within);
        // A failed assertion here leaves this helper and not the test that called it, but the
        // label is not touched any more.
        ASSERT_TRUE(label) << text;
        const Rect drawn = label->boundsIn(nullptr);
        const Rect covered = icon.boundsIn(nullptr);
        // Both rectangles are in stage coordinates, so label and icon may have different parents.
        EXPECT_FALSE(drawn.intersects(covered)) << text << " lies over its icon";
    }
};

using TarotTexts = TarotFixture<WrittenTexts>;
using DrawTexts = DrawsFixture<WrittenTexts>;

TEST_P(TarotTexts, TheEquippedCardAndItsButton)
{
    // The card is equipped in the account before the start, so the screen opens with the button
    // that takes it off; after the tap the same button has to offer equipping.
    startEdited(game, "mid", [](auto& state) { state.profile->equippedTarotId = "theFool"; });
    openTarotScreen();
    game.tap("theFoolThumb");
    game.runFor(600);
    read("tarot-equipped", {"EQUIPPED", "UNEQUIP"});
    game.tap("equipTarot");
    game.runFor(600);
    read("tarot-unequipped", {"EQUIP"});
}

TEST_P(DrawTexts, ThePacksCountTheirHeroes)
{
    game.start("mid");
    open();
    // The expected caption is built from the same text and the same setting as the game's, so a
    // new pack size in the content does not break the test.
    const std::string count = StringUtils::format(Localization::getText("ctaBulkNumberOfCards"),
                                                  GameContent::instance().globalSettings().amountOfCardsToBuyInBulk);
    read("cta-packs");
    for (const char* pack : {"BULK_COINS", "BULK_GEMS"}) {
        const auto button = game.find(pack);
        ASSERT_TRUE(button) << pack;
        // The search stays below the pack's own button, since both packs carry the same caption
        // and one could otherwise answer for the other.
        const auto blocks = game.findAll<TextBlock>(button.get());
        const auto block = std::ranges::find(blocks, count, &TextBlock::text);
        ASSERT_NE(block, blocks.end()) << pack << ": " << count;
        // A caption too wide for its button would wrap and count two lines here.
        EXPECT_EQ((*block)->layout().numLines(), 1) << pack << ": " << count;
    }
    startDraw("BULK_COINS");
    game.runFor(600);
    read("cta-pack-cards");
    game.tap("ctaCard0");
    const auto popup = game.waitFor<CallToArmsBulkWinPopUp>();
    // The popup exists before its heroes are dealt; it turns touchable when that is over.
    game.waitUntil("the heroes to be dealt", [&] { return popup->touchable(); });
    game.runFor(1000);
    // The list of the heroes won scrolls as they are dealt: only its title is read.
    game.screenshot("cta-pack-won-" + language() + "-" + screenKind());
    EXPECT_TRUE(game.shows(Localization::getText("callToArmsBulkWinPopUpTitle")));
}

TEST_P(WrittenTexts, TheGamblesStakeLiesBesideItsCoin)
{
    game.showsDailyReward = true;
    // The seventh day has a coin stake and a gem stake, of which the coins are asked.
    startHavingClaimed(game, 6);
    waitForCalendar(game);
    openTodaysClaim(game);
    // The chests are looked for twice because the first look may find none, and asking null
    // whether it is touchable would crash.
    game.waitUntil("the chests", [&] { return game.find<GambleChests>() && game.find<GambleChests>()->touchable(); });
    game.runFor(1000);
    read("daily-gamble");
    const auto bet = game.find<GambleBetContainer>();
    ASSERT_TRUE(bet);
    const auto coin = game.find("coin", bet.get());
    ASSERT_TRUE(coin);
    // The label is found by its whole text, so this also proves the stake of 300 in the player's
    // language.
    expectClearOf(StringUtils::format(Localization::getText("gambleBetContainerBetText"), 300), *coin, bet.get());
}

TEST_P(WrittenTexts, TheLevelUpIsConfirmedInTheLanguage)
{
    game.start("mid");
    const auto* level = GameContent::instance().getPlayerLevelTemplate(3);
    // The template is a pointer that may be null, and the next line dereferences it.
    ASSERT_TRUE(level);
    PopUpManager::instance().addPopUp(make<LevelUpPopup>(*level));
    // The popup is put up directly, without earning a level; the long run lets it play out before
    // it is read.
    game.runFor(5500);
    read("level-up", {"ok"});
}

using Reading = std::tuple<std::string, std::string>;
/// English and Japanese on each screen, the other languages on the phone.
const auto LANGUAGES_AND_SCREENS =
    testing::Values(Reading{"en", "phone"}, Reading{"en", "tablet"}, Reading{"en", "wide"}, Reading{"ja", "phone"},
                    Reading{"ja", "tablet"}, Reading{"ja", "wide"}, Reading{"ko", "phone"}, Reading{"th", "phone"},
                    Reading{"zh-CN", "phone"}, Reading{"zh-TW", "phone"});
// Makes a name GoogleTest accepts, without hyphens: zh-CN on the phone turns into zhCN_phone.
const auto nameOf = [](const auto& info) {
    std::string name = std::get<0>(info.param) + "_" + std::get<1>(info.param);
    std::erase(name, '-');
    return name;
};
// Each fixture type is a suite of its own and needs its own instantiation. The ten pairs meet four
// tests, which makes forty runs.
INSTANTIATE_TEST_SUITE_P(, WrittenTexts, LANGUAGES_AND_SCREENS, nameOf);
INSTANTIATE_TEST_SUITE_P(, TarotTexts, LANGUAGES_AND_SCREENS, nameOf);
INSTANTIATE_TEST_SUITE_P(, DrawTexts, LANGUAGES_AND_SCREENS, nameOf);

} // namespace
} // namespace tarrowind
