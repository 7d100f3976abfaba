/*
 * Plays through the collection book as a player would, by taps and swipes, and checks what the
 * screen, the profile and the test server then hold. The claim tests delay or drop the server's
 * reply and count the requests sent, since a reward must be paid once however often its panel is
 * tapped. Others follow a card from its tile to its details and on to the map. The last ones take
 * screenshots and measure the layout on several screens and in several languages. Every test
 * starts a saved profile and opens the book before it does anything else.
 */
#include "base/Numbers.h"
#include "engine/display/DisplayEngine.h"
#include "engine/display/Stage.h"
#include "engine/display/Touch.h"
#include "engine/text/TextBlock.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/controls/Label.h"
#include "game/clocks/GameClock.h"
#include "game/features/collection/book/ArcanaCharacterList.h"
#include "game/features/collection/book/ArcanaMenu.h"
#include "game/features/collection/book/BookRenderers.h"
#include "game/features/collection/details/ArcanaDetailsPopUp.h"
#include "game/features/collection/details/ArcanaPopUpCharacterContainer.h"
#include "game/features/collection/details/ArcanaPopUpCharacterStatsContainer.h"
#include "game/features/collection/rewards/CardCollectionRewards.h"
#include "game/model/content/GameContent.h"
#include "game/model/player/GamePlayer.h"
#include "game/ui/controls/CharacterGraphic.h"
#include "game/ui/controls/locations/LocationListItemRenderer.h"
#include "game/ui/popups/ErrorPopup.h"
#include "journeys/collection/BookFixture.h"
#include "platform/Loop.h"
#include "proto/Cards.h"
#include "proto/PlayerTokens.h"
#include "support/driver/Journey.h"
#include "support/driver/SessionSteps.h"

namespace tarrowind {

namespace {

using proto::ReqRepType;

using Book = BookFixture<Journey>;
using BookScreens = BookFixture<JourneyOnEachScreen>;
// The fixture takes its base as a parameter, so these tests share their steps with the plain ones
// and differ in being run once per screen.
INSTANTIATE_TEST_SUITE_P(Screens, BookScreens, EACH_SCREEN);

TEST_F(Book, OpensOnTheFirstCollectionAndTurnsThePagesOfARace)
{
    game.start("mid");
    openBook();
    EXPECT_EQ(text("bookHeading"), "First Company");
    EXPECT_EQ(text("collectedCounter"), "4/4 COLLECTED");
    EXPECT_EQ(text("pageCounter"), "1/1");

    // Choosing a race replaces the collection on show, and the collection's reward panel goes with
    // it.
    choose("humanTab");
    EXPECT_EQ(text("bookHeading"), "Human");
    EXPECT_EQ(text("collectedCounter"), "4/14 COLLECTED");
    EXPECT_EQ(text("pageCounter"), "1/2");
    EXPECT_FALSE(game.find("firstCompanyRewards"));
    // Five-star lines first: the Queen's rarity, then the Wheat Witch's; the rest by their stars.
    const auto& listed = pages().listing();
    // The listing spans both pages, so it holds 14 ids while the counter still reads 1/2. The size
    // is asserted because the at() calls below would throw on a shorter list.
    ASSERT_EQ(listed.size(), 14U);
    EXPECT_EQ(listed.at(0), "queenIsolde");
    EXPECT_EQ(listed.at(1), "wheatWitch");
    for (const auto& id : listed)
        EXPECT_EQ(GameContent::instance().getCard(id).race, "human");

    choose("book-arrowRight");
    EXPECT_EQ(text("pageCounter"), "2/2");
    // A tap on the arrow at the last page must neither wrap round to the first nor count past the
    // end.
    choose("book-arrowRight");
    EXPECT_EQ(text("pageCounter"), "2/2");
    // A swipe to the right goes back a page. The next one finds the first page already showing and
    // must leave it there.
    swipe(0.3, 0.8);
    EXPECT_EQ(text("pageCounter"), "1/2");
    swipe(0.3, 0.8);
    EXPECT_EQ(text("pageCounter"), "1/2");
    swipe(0.8, 0.3);
    EXPECT_EQ(text("pageCounter"), "2/2");
    // The swipes began and ended over the tiles' area; none of them may count as a tap that opens
    // a card.
    EXPECT_FALSE(game.find<ArcanaDetailsPopUp>());

    choose("riverFolkEntry");
    EXPECT_EQ(text("bookHeading"), "River Folk");
    EXPECT_EQ(text("pageCounter"), "1/1");
    EXPECT_TRUE(game.find("riverFolkRewards"));
}

TEST_F(Book, ACompleteCollectionPaysOnceAndStaysClaimed)
{
    game.start("mid");
    openBook();
    // Balances are noted before the claim, so the checks below measure the difference and don't
    // depend on what the profile starts with.
    const int gems = game.profile().gems();
    const auto cards = game.profile().getCharacters().size();
    EXPECT_TRUE(game.shows("Tap to claim"));

    // The reply is slow, and the collection is chosen again meanwhile.
    game.addFault({.operation = ReqRepType::CardCollectionRewardCollected, .delay = 5000});
    game.tap("firstCompanyRewards");
    choose("riverFolkEntry");
    choose("firstCompanyEntry");
    // The panel was left and chosen again while the reply is 5000 ms away, so the pending state
    // has to outlast the change of collection.
    EXPECT_TRUE(panel("firstCompany").isClaimPending());
    // This tap falls while the claim is pending and must send nothing; the count of one request
    // below proves it.
    game.tap("firstCompanyRewards");
    game.waitUntil("the reward", [&] { return game.player().hasClaimedCollectionReward("firstCompany"); });
    game.runFor(600);

    EXPECT_EQ(requestsOf(game, ReqRepType::CardCollectionRewardCollected).size(), 1U);
    EXPECT_EQ(game.profile().gems(), gems + 50);
    EXPECT_EQ(game.profile().getCharacters().size(), cards + 1);
    EXPECT_FALSE(game.profile().getCharactersByStringId("copperKettle").empty());
    EXPECT_TRUE(game.find("claimedTitle"));
    game.expectInSyncWithServer();

    // After a restart the claimed state has to come from what was saved, not from the panel that
    // made the claim. The request count stays at one, so the tap on the claimed panel sends
    // nothing either.
    game.restart();
    openBook();
    EXPECT_TRUE(game.find("claimedTitle"));
    game.tap("firstCompanyRewards");
    game.runFor(600);
    EXPECT_EQ(requestsOf(game, ReqRepType::CardCollectionRewardCollected).size(), 1U);
}

TEST_F(Book, AClaimAnsweredUnderTheReloadAfterALongAbsenceIsCountedUntilTheReload)
{
    game.start("mid");
    openBook();
    const int gems = game.profile().gems();
    // The dropped reply shows up as this timeout, which is part of the scenario and must not fail
    // the test.
    game.errors.allow("request timeout for CardCollectionRewardRequestCommand");

    // The server pays as the claim arrives, but its reply is lost while the game is away for more than an hour; the
    // claim is asked for again as the game returns, under the popup that offers only a reload.
    game.addFault({.operation = ReqRepType::CardCollectionRewardCollected, .drop = true});
    game.tap("firstCompanyRewards");
    // 61 minutes, just past the hour.
    spendTimeAway(game, 61 * 60'000);
    game.waitFor<RpcErrorPopup>();
    game.waitUntil("the reward", [&] { return game.player().hasClaimedCollectionReward("firstCompany"); });
    // The reward is counted in the running game even though a reload is all the popup offers, so
    // the reports made until then quote the right gems.
    EXPECT_EQ(game.profile().gems(), gems + 50);
    EXPECT_FALSE(game.profile().getCharactersByStringId("copperKettle").empty());
    // What the game reports meanwhile quotes the balances as the server holds them.
    game.loop().turn([&] { game.player().updateSettings(); });
    game.runFor(8000);
    EXPECT_THAT(game.server().problems(), testing::IsEmpty());

    game.tap("confirmButton");
    game.waitForScene("PRELOADER");
    // The reload passes through the preloader and reads the profile anew. The gain must still be
    // 50: a reward lost would show 0, one paid for both requests 100.
    game.waitForScene("GAME_MENU");
    EXPECT_EQ(game.profile().gems(), gems + 50);
    // The claim whose reply was dropped, and its repeat on return.
    EXPECT_EQ(requestsOf(game, ReqRepType::CardCollectionRewardCollected).size(), 2U);
}

TEST_F(Book, AnotherCollectionsRewardLeavesAClaimOnItsWayPending)
{
    game.start("all");
    openBook();
    // The second claim waits behind the first, and the first one's reward comes while it does.
    game.addFault({.operation = ReqRepType::CardCollectionRewardCollected, .times = 2, .delay = 3000});
    game.tap("firstCompanyRewards");
    choose("riverFolkEntry");
    game.tap("riverFolkRewards");
    game.waitUntil("the first reward", [&] { return game.player().hasClaimedCollectionReward("firstCompany"); });
    // Long enough for the panels to take in the first reward, but far short of the 3000 ms by
    // which the second reply is held back.
    game.runFor(300);
    EXPECT_TRUE(panel("riverFolk").isClaimPending());
    // If the first reward had cleared the pending state of this panel, this tap would send a third
    // request.
    game.tap("riverFolkRewards");
    game.waitUntil("the second reward", [&] { return game.player().hasClaimedCollectionReward("riverFolk"); });
    game.runFor(600);

    EXPECT_EQ(requestsOf(game, ReqRepType::CardCollectionRewardCollected).size(), 2U);
    game.expectInSyncWithServer();
}

// Covers two reasons for a tap to do nothing: cards are still missing, or the collection has no
// reward to give.
TEST_F(Book, LockedAndEmptyCollectionsClaimNothing)
{
    game.start("mid");
    openBook();
    choose("riverFolkEntry");
    EXPECT_TRUE(game.shows("Collect every card"));
    game.tap("riverFolkRewards");
    choose("livingLegendsEntry");
    EXPECT_TRUE(game.find("noRewardsTitle"));
    game.tap("livingLegendsRewards");
    game.runFor(600);
    EXPECT_TRUE(requestsOf(game, ReqRepType::CardCollectionRewardCollected).empty());
}

TEST_F(Book, DetailsFollowTheTappedStageAndLeadToTheMap)
{
    // The third stage is owned without the second, so the popup has to offer a later stage beyond
    // one it shows as unknown.
    startEdited(game, "mid",
                [](proto::PlayerStateTO& state) { state.playerTokens->ownedCardRefId.push_back("rustyRain_3"); });
    openBook();
    game.tap("rustyRainTile");
    auto& details = *game.waitFor<ArcanaDetailsPopUp>();
    auto& column = details.characterColumn();
    // The popup opens before its character is there; an empty graphic id means that it is still
    // loading.
    game.waitUntil("the character", [&] { return !column.characterGraphicId().empty(); });
    EXPECT_EQ(column.characterGraphicId(), "rustyRain");
    EXPECT_TRUE(game.find("rustyRain_2Unknown"));

    // Two stages tapped while the first still loads: the last one wins, and picture and stats agree with it.
    game.tap("rustyRain_3Stage");
    game.tap("rustyRainStage");
    game.tap("rustyRain_3Stage");
    const auto& shown = column.shownCard();
    EXPECT_EQ(shown.id, "rustyRain_3");
    // Read straight after the taps, with no wait: the stats follow the choice at once, while the
    // picture is waited for below.
    EXPECT_EQ(text("HPValue"), std::to_string(shown.health));
    EXPECT_EQ(text("detailsTitle"), "Rusty\nRain");
    game.waitUntil("the stage's character", [&] { return column.characterGraphicId() == shown.graphicId; });
    // Time for a slower load of an earlier stage to finish. If it were let in late, it would
    // replace the picture of the stage chosen last.
    game.runFor(2000);
    EXPECT_EQ(column.characterGraphicId(), column.shownCard().graphicId);

    game.tap("closeButton");
    game.waitUntilGone<ArcanaDetailsPopUp>();
    game.tap("hedgeArcherTile");
    game.waitFor<ArcanaDetailsPopUp>();
    game.runFor(600);
    // Holds a copy of the row's data, since the popup and its rows are gone by the time the id is
    // needed.
    std::optional<EnchantMonsterLocation> place;
    for (const auto& row : game.findAll<LocationListItemRenderer>()) {
        // hasData comes first, so that data() is read only from filled rows. The loop runs to its
        // end, so the last open normal location is the one taken.
        if (row->hasData() && !row->data().isLocked && row->data().locType == EnchantMonsterLocation::NORMAL)
            place = row->data();
    }
    ASSERT_TRUE(place);
    game.tap(place->name);
    game.waitUntilGone<ArcanaDetailsPopUp>();
    game.waitUntilGone<ArcanaMenu>();
    game.runFor(1500);
    // The list shows the location's name, the map finds it by id. Its centre must lie between 240
    // and 400, which shows that the map has scrolled to it.
    EXPECT_NEAR(game.waitFor(place->id)->boundsIn(nullptr).center().y, 320, 80);
}

TEST_P(BookScreens, AreComplete)
{
    startEdited(this->game, "mid",
                [](proto::PlayerStateTO& state) { state.playerTokens->ownedCardRefId.push_back("rustyRain_3"); });
    openBook();
    this->screenshot("book-collection");
    // The planks cover the whole screen, whatever its shape.
    const Rect screen{0, 0, this->game.stage().stageWidth(), this->game.stage().stageHeight()};
    // The intersection equals the screen only if the background reaches every edge. One that
    // started at x = 5 would give a rectangle 5 narrower.
    EXPECT_EQ(this->game.template find<ArcanaMenuBackground>()->boundsIn(nullptr).intersection(screen), screen);
    // Each collection's name stands clear of its button's bevelled ends.
    constexpr double BEVEL = 12;
    for (const auto& entry : this->game.template findAll<CharacterCollectionItemRenderer>()) {
        auto& name = this->game.template find<Label>(entry.get())->textRenderer();
        // The unwrapped width is that of the name on a single line, so a name that fits merely by
        // wrapping fails here.
        EXPECT_LE(name.unwrappedSize().width, CharacterCollectionItemRenderer::WIDTH - 2 * BEVEL) << entry->name();
    }
    choose("humanTab");
    this->screenshot("book-race");
    choose("book-arrowRight");
    this->screenshot("book-race-page2");
    choose("highPlacesEntry");
    this->screenshot("book-locked");
    choose("firstCompanyEntry");
    this->game.tap("rustyRainTile");
    this->game.template waitFor<ArcanaDetailsPopUp>();
    this->game.runFor(1500);
    this->screenshot("book-details");
    this->game.tap("bioButton");
    this->game.template waitFor<CharacterBioPopUp>();
    this->game.runFor(800);
    this->screenshot("book-bio");
    this->game.tap("closeButton");
    // Both popups close by a button of the same name, so the upper one must be gone before the
    // next tap can reach the lower.
    this->game.template waitUntilGone<CharacterBioPopUp>();
    this->game.tap("closeButton");
    this->game.template waitUntilGone<ArcanaDetailsPopUp>();

    // A tall figure stands before the lower half of its picture, which fades into the panel, frame and all, so that
    // no edge of the card is seen about its feet.
    this->game.tap("pikeWardenTile");
    auto& column = this->game.template waitFor<ArcanaDetailsPopUp>()->characterColumn();
    this->game.waitUntil("the character", [&] { return !column.characterGraphicId().empty(); });
    this->game.runFor(1500);
    this->screenshot("book-details-figure");
    // Both searches are confined to this column, so that no other card's graphic or picture is
    // measured.
    const Rect figure = this->game.template find<CharacterGraphic>(&column)->boundsIn(nullptr);
    const Rect picture = this->game.find("cardPicture", &column)->boundsIn(nullptr);
    const Rect frame = column.boundsIn(nullptr);
    EXPECT_GT(figure.x, frame.x);
    EXPECT_LT(figure.right(), frame.right());
    EXPECT_LT(figure.bottom(), frame.bottom());
    // The feet come below the picture's lower edge yet stay inside the column, so the figure
    // overlaps the faded part sampled below.
    EXPECT_GT(figure.bottom(), picture.bottom());
    const Bitmap shot = DisplayEngine::current().screenshot();
    // Turns stage units into pixels, with one factor for both axes: a shot 2272 wide of a stage
    // 1136 wide gives 2, and x = 100 is read at pixel 200.
    const double scale = shot.width / this->game.stage().stageWidth();
    const auto colourAt = [&](double x, double y) { return shot.pixel(toInt(x * scale), toInt(y * scale)); };
    // The largest difference in any one of the three low bytes; the top byte is ignored. For
    // 0x302010 and 0x30280C the bytes differ by 0, 8 and 4, which gives 8.
    const auto channelsApart = [](std::uint32_t a, std::uint32_t b) {
        int most = 0;
        for (const int shift : {0, 8, 16})
            most =
                std::max(most, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
        return most;
    };
    // The corners, clear of the figure, where the card's frame ends.
    const std::uint32_t panel = colourAt(picture.x + 4, picture.bottom() + 8);
    int most = 0;
    // Four insets, four heights and both sides make 32 samples near the lower corners. The worst
    // of them counts, so a single visible stretch of edge is enough to fail.
    for (const double inset : {4, 10, 16, 22})
        for (const double up : {2, 8, 14, 20})
            for (const double x : {picture.x + inset, picture.right() - inset})
                most = std::max(most, channelsApart(colourAt(x, picture.bottom() - up), panel));
    EXPECT_LT(most, 24);
}

/// The reward panel's caption in each language.
struct BookInLanguages : BookFixture<Journey>, testing::WithParamInterface<std::string> {
    // The language is set in the constructor because it has to be in place before the test body
    // starts the game.
    BookInLanguages() { game.settings.device.language = GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(, BookInLanguages, testing::Values("en", "ja", "ko", "th", "zh-CN", "zh-TW"),
                         [](const auto& info) {
                             std::string name = info.param;
                             // GoogleTest allows no hyphen in a test's name, so "zh-CN" becomes
                             // "zhCN".
                             std::erase(name, '-');
                             return name;
                         });

TEST_P(BookInLanguages, TheRewardsCaptionKeepsToTwoLinesAboveTheRewards)
{
    game.start("mid");
    openBook();
    // The first collection's reward waits to be claimed; the river folk's is locked.
    for (const std::string collection : {"firstCompany", "riverFolk"}) {
        choose(collection + "Entry");
        auto& rewards = panel(collection);
        game.screenshot("book-" + collection + "-" + GetParam());
        const auto caption = game.find("claimTitle", &rewards);
        ASSERT_TRUE(caption) << collection;
        const auto blocks = game.findAll<TextBlock>(caption.get());
        // The line count and the caption's foot are read from this one block, so a caption split
        // into several would be only partly checked.
        ASSERT_EQ(blocks.size(), 1U) << collection;
        EXPECT_LE(blocks.front()->layout().numLines(), 2) << blocks.front()->text();
        // It lies over neither the lock nor a reward's icon: its last line's box, which reaches a little below the
        // glyphs, may just touch their tops, while a third line would cover half of them.
        std::vector<std::shared_ptr<DisplayObject>> icons;
        if (const auto lock = game.find("lock", &rewards))
            icons.push_back(lock);
        for (const auto& entry : game.findAll<CardCollectionRewardItemRenderer>(&rewards))
            icons.push_back(entry->getChildAt(0));
        // Guards against a check that passes because nothing was found: a lock and one reward are
        // enough, but without a lock there must be two rewards.
        ASSERT_GE(icons.size(), 2U) << collection;
        const double foot = blocks.front()->boundsIn(nullptr).bottom();
        for (const auto& icon : icons) {
            ASSERT_TRUE(icon);
            // y grows downwards. With an icon's top at 300 the caption may reach down to 304.
            EXPECT_LE(foot, icon->boundsIn(nullptr).y + 4) << blocks.front()->text() << " lies over " << icon->name();
        }
        // Two lines that end above the icons could still have been cut short to fit, so that is
        // ruled out separately.
        EXPECT_THAT(game.cutTexts(caption.get()), testing::IsEmpty());
    }
}

} // namespace

} // namespace tarrowind
