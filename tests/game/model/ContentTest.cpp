/*
 * Checks how the content store takes new game content, refuses what breaks its rules, keeps it on
 * the device and reads it back, and how the text tables and honour ranks answer from it. The store
 * tests share the one GameContent instance, and a new GameFixture is expected to begin with none
 * installed, so a restart is played by building a second fixture over the same data directory.
 * Content goes in either directly through updateContent or through takeContent, which answers by
 * callback and needs the game loop to run. Addresses of entries and weak pointers to shop products
 * tell which edition is in use and whether an older one still lives.
 */
#include "base/Files.h"
#include "base/Numbers.h"
#include "game/model/SmallWorld.h"
#include "game/model/cards/CharacterCard.h"
#include "game/model/cards/TarotCard.h"
#include "game/model/content/ContentBounds.h"
#include "game/model/content/GameContent.h"
#include "game/model/content/LeaderBoardRankData.h"
#include "game/model/content/Localization.h"
#include "game/model/content/TextTables.h"
#include "game/model/player/PlayerStateBounds.h"
#include "game/model/shop/IShopProduct.h"
#include "game/transfer/LocalStorage.h"
#include "platform/Storage.h"
#include "platform/Workers.h"
#include "proto/Operations.h"
#include "proto/Texts.h"
#include "rules/formula/FormulaExpression.h"
#include "support/GameFixture.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <atomic>
#include <functional>
#include <future>
#include <regex>
#include <thread>
#include <tuple>

namespace tarrowind {

namespace {

/// As the login reads the kept content before its request, on a fresh start: the version then installed.
int readKeptContent(GameFixture& game)
{
    // Both callbacks add to this one counter by reference, so the function stays in the loop below
    // until the two have come.
    int told = 0;
    Owner owner;
    auto& store = GameContent::instance();
    // Two ask, as a reload may while a read is under way: the file is read once, and each hears once.
    store.readKeptContent({owner, [&] { ++told; }});
    store.readKeptContent({owner, [&] { ++told; }});
    // This holds only if nothing was installed before the call, so a test has to call this helper
    // first on its fixture. Where no file can be used, the returned version is 0.
    EXPECT_FALSE(store.hasContent()) << "read within the call, on the game thread";
    game.loop().runUntil([&] { return told == 2; });
    // Work still queued gets its turn here, so that a callback made a third time would show in the
    // count that follows.
    game.loop().settle();
    EXPECT_EQ(told, 2);
    return store.contentVersion();
}

/// As a sync takes content from its reply: the reason if it is refused, none once it is installed and kept.
std::optional<std::string> takeContent(GameFixture& game, proto::GameContentTO content,
                                       GameContent::Weighing weigh = {})
{
    // Both outcomes are written by reference from callbacks, so the wait below may end only when
    // one of them has run.
    bool installed = false;
    std::optional<std::string> refusal;
    Owner owner;
    auto& store = GameContent::instance();
    // The comparison with this version shows an early install only if the new content has another
    // version; content of the same version passes it either way.
    const int before = store.contentVersion();
    store.takeContent(std::move(content), std::move(weigh), {owner, [&] { installed = true; }},
                      {owner, [&](const std::string& reason) { refusal = reason; }});
    EXPECT_EQ(store.contentVersion(), before) << "built within the call, on the game thread";
    game.loop().runUntil([&] { return installed || refusal; });
    // Comparing the two flags for inequality demands exactly one outcome: it fails if the content
    // was both installed and refused, and also if neither came.
    EXPECT_NE(installed, refusal.has_value());
    return refusal;
}

// Must be the name that the store itself writes under: the tests look for it in the device's
// storage directory, plant damaged bytes in it, and derive the names of the checksum and of the
// ".taken" file from it.
constexpr char KEPT_FILE[] = "1818-1.0.0";

/// Named formulas of sums of ones, each at most 1,024 bytes long, that bring those of the content to `total` bytes.
void addFormulasUpTo(proto::GameContentTO& content, std::size_t total)
{
    // Counting starts with the formulas already there, so a total at or below their size adds
    // nothing.
    std::size_t bytes = formulaBytes(content);
    while (bytes < total) {
        // The last formula takes what remains, so the sum lands on the total exactly: with 1,500
        // bytes to go, one of 1,024 is added and then one of 476.
        const std::size_t length = std::min<std::size_t>(1024, total - bytes);
        // Each "+1" adds two characters, so the start decides whether the length comes out even or
        // odd: 5 gives "1+1+1", and 4 gives "11+1".
        std::string sum = length % 2 == 0 ? "11" : "1";
        while (sum.size() < length)
            sum += "+1";
        bytes += sum.size();
        // The name carries the number of formulas present before the addition, which grows each
        // round, so the added ones don't replace one another.
        content.formula.push_back(smallworld::formula("sum" + std::to_string(content.formula.size()), sum, ""));
    }
}

/// The small world with its tarot card's properties nested so deep.
proto::GameContentTO withDeepTarotProperties(std::size_t depth)
{
    // A depth of 3 gives "[[[]]]", which is well formed, so only the nesting can speak against it.
    // Version 8 sets the result apart from the small world's own 7.
    auto content = smallworld::content();
    content.version = 8;
    content.tarots.front().properties = std::string(depth, '[') + std::string(depth, ']');
    return content;
}

} // namespace

// Each round is one start of the game over the same directory. The first finds no file and reads
// 0, the second finds the 7 that the first kept, and the third shows that taking the same content
// again leaves the file readable.
TEST(ContentCache, ARestartReadsWhatTheLastSyncKept)
{
    // Declared outside the loop because the directory has to outlive the fixture of each round.
    const Storage device{Settings{}};
    for (const int expectedVersion : {0, 7, 7}) {
        GameFixture game({.dataDirectory = device.dataDirectory()});
        EXPECT_EQ(readKeptContent(game), expectedVersion);
        EXPECT_EQ(takeContent(game, smallworld::content()), std::nullopt);
        EXPECT_EQ(GameContent::instance().contentVersion(), 7);
        EXPECT_EQ(GameContent::instance().editionCount(), 1U) << "the same content, kept or brought";
        ASSERT_TRUE(exists(device.storageDirectory() / KEPT_FILE));
    }
}

TEST(ContentCache, RefusedContentIsNeitherInstalledNorKeptSoTheNextStartReadsTheLastGoodOne)
{
    const Storage device{Settings{}};
    // Three contents are refused for different reasons: this one because squire's evolution line
    // is led back to squire, the next for a formula that does not parse, and the third, made in
    // the loop below, for its nesting.
    auto looping = smallworld::content();
    looping.version = 8;
    looping.cards.at(1).nextEvolutionCharacterCardId = "squire";
    auto badFormula = smallworld::content();
    badFormula.version = 8;
    badFormula.formula.front().expression = "2*?";
    {
        GameFixture game({.dataDirectory = device.dataDirectory()});
        auto& store = GameContent::instance();
        ASSERT_EQ(takeContent(game, smallworld::content()), std::nullopt);
        // The bytes are compared as a whole later, since an equal version alone would not show
        // that the file had been written again.
        const auto kept = readWholeFile(device.storageDirectory() / KEPT_FILE);
        for (const auto& refused : {withDeepTarotProperties(100'000), looping, badFormula})
            EXPECT_NE(takeContent(game, refused), std::nullopt);
        // What came with it weighed too much against it.
        const auto tooLarge = [](const ContentCounts& counts) {
            // What the weighing throws comes back as the reason of the refusal. The small world
            // has one tarot card, hence "more than 1 tarot cards" below.
            throw PlayerStateTooLarge(fmt::format("more than {} tarot cards", counts.tarots));
        };
        // With a depth of 1 the properties are just "[]", so the refusal here comes from the
        // weighing and not from the nesting.
        EXPECT_EQ(takeContent(game, withDeepTarotProperties(1), tooLarge), "more than 1 tarot cards");
        EXPECT_EQ(store.contentVersion(), 7);
        EXPECT_EQ(store.tarotCards().front().properties, R"({"damage": 0.25})");
        EXPECT_EQ(readWholeFile(device.storageDirectory() / KEPT_FILE), kept);
    }
    // The first fixture is gone with its block, so this one starts without content and the version
    // can only come from the file.
    GameFixture game({.dataDirectory = device.dataDirectory()});
    EXPECT_EQ(readKeptContent(game), 7);
}

// As a sync whose player cannot be built over the content that came with it: the content before answers again,
// and the file keeps what it kept.
TEST(ContentCache, ContentWithdrawnAsItIsInstalledIsNeitherKeptNorAskedForLater)
{
    // The two rounds differ in what a withdrawal has to bring back: nothing at all with version 0,
    // or the small world with version 7. Each has its own storage, so the first round begins
    // without a kept file.
    for (const bool hasEarlier : {false, true}) {
        SCOPED_TRACE(hasEarlier);
        const Storage device{Settings{}};
        GameFixture game({.dataDirectory = device.dataDirectory()});
        auto& store = GameContent::instance();
        if (hasEarlier) {
            ASSERT_EQ(takeContent(game, smallworld::content()), std::nullopt);
        }
        // Read as an optional, so the same comparison below serves both rounds: a file that is
        // absent reads as nullopt and has to stay absent.
        const auto kept = LocalStorage::readFile(KEPT_FILE);
        // The checksum is stored apart from the file. Were it replaced while the bytes stayed, the
        // two would no longer belong together.
        const auto checksum = LocalStorage::retrieveMessage(std::string("checksum_") + KEPT_FILE);

        auto newer = smallworld::content();
        newer.version = 8;
        newer.cards.front().health += 1;
        bool installed = false;
        Owner owner;
        store.takeContent(std::move(newer), {},
                          {owner,
                           [&] {
                               // Within this callback the new content already answers, and only
                               // here can it be withdrawn: the same call after the loop has to
                               // throw std::logic_error.
                               installed = true;
                               EXPECT_EQ(store.contentVersion(), 8);
                               store.withdrawContent();
                           }},
                          {owner, [](const std::string& reason) { ADD_FAILURE() << reason; }});
        game.loop().runUntil([&] { return installed; });
        // Keeping may still have work queued after the callback, so it is given its turn before
        // the file and the checksum are looked at.
        game.loop().settle();

        EXPECT_EQ(store.contentVersion(), hasEarlier ? 7 : 0);
        EXPECT_EQ(store.hasContent(), hasEarlier);
        EXPECT_EQ(store.editionCount(), hasEarlier ? 1U : 0U);
        EXPECT_EQ(LocalStorage::readFile(KEPT_FILE), kept);
        EXPECT_EQ(LocalStorage::retrieveMessage(std::string("checksum_") + KEPT_FILE), checksum);
        EXPECT_FALSE(exists(device.storageDirectory() / (std::string(KEPT_FILE) + ".taken")));
        EXPECT_THROW(store.withdrawContent(), std::logic_error) << "outside the install";
    }
}

// A withdrawn edition that something still holds stays where `hold` finds it, and never answers again.
TEST(ContentCache, ContentWithdrawnTwiceWithNoneBeforeLeavesNoContent)
{
    // Neither round has good content to go back to. The second is the harder one, as the edition
    // withdrawn in the first is still held and must not be mistaken for the content before.
    const Storage device{Settings{}};
    GameFixture game({.dataDirectory = device.dataDirectory()});
    auto& store = GameContent::instance();
    Owner owner;
    ContentPtr<proto::LocationTO> kept;
    for (const int version : {8, 9}) {
        SCOPED_TRACE(version);
        auto content = smallworld::content();
        content.version = version;
        bool installed = false;
        store.takeContent(std::move(content), {},
                          {owner,
                           [&] {
                               installed = true;
                               // Only the first round takes a hold, so the pointer leads into the
                               // edition of version 8 and stays there while version 9 comes and
                               // goes.
                               kept = kept ? kept : store.hold(store.getMapLocation("tower"));
                               store.withdrawContent();
                           }},
                          {owner, [](const std::string& reason) { ADD_FAILURE() << reason; }});
        game.loop().runUntil([&] { return installed; });
        game.loop().settle();

        EXPECT_FALSE(store.hasContent());
        EXPECT_EQ(store.contentVersion(), 0);
    }
    // Both editions are withdrawn by now, so this reads from memory that only the hold keeps
    // alive.
    EXPECT_EQ(kept->id, "tower");
}

// As after a reload, when a sync's content is taken while an earlier one is still being judged and kept.
TEST(ContentCache, ContentTakenWhileSomeIsUnderWayIsComparedWithAndWeighedAgainstWhatThatInstalled)
{
    const Storage device{Settings{}};
    // Adds one location, a copy of the first under another id, so two results differ by exactly
    // the place that each was given.
    const auto withPlace = [](int version, const char* place) {
        auto content = smallworld::content();
        content.version = version;
        content.locations.push_back(content.locations.front());
        content.locations.back().id = place;
        return content;
    };
    {
        GameFixture game({.dataDirectory = device.dataDirectory()});
        auto& store = GameContent::instance();
        // Installed at once without the callbacks, so that the three contents taken below start
        // from version 7.
        store.updateContent(smallworld::content());

        Owner owner;
        // Both lists grow by one with each install, in the order of the installs, so equal
        // positions in them belong together.
        std::vector<int> installed;
        std::vector<const proto::CardTemplateTO*> cards;
        const auto take = [&](proto::GameContentTO content, GameContent::Weighing weigh) {
            store.takeContent(std::move(content), std::move(weigh),
                              {owner,
                               [&] {
                                   installed.push_back(store.contentVersion());
                                   // The address stands for the edition, since a new edition has
                                   // its own copy of the card.
                                   cards.push_back(&store.getCard("squire"));
                               }},
                              {owner, [](const std::string& reason) { ADD_FAILURE() << reason; }});
        };
        // The weighing writes these on another thread while the test's own thread reads them,
        // hence the atomics. The lambda shares ownership, so it does not depend on the test's
        // frame still being there.
        struct Weighed {
            std::atomic<std::size_t> locations = 0;
            std::atomic<std::thread::id> thread;
        };
        const auto weighed = std::make_shared<Weighed>();
        // The loop does not turn between the three calls, so the second and third are made while
        // the first is under way. The second brings the same content and must leave the card where
        // it is; the third has to be judged over version 8, not over the 7 that was installed when
        // it was taken.
        take(withPlace(8, "farAway"), {});
        take(withPlace(8, "farAway"), {});
        take(withPlace(9, "farther"), [weighed](const ContentCounts& counts) {
            weighed->locations = counts.locations;
            weighed->thread = std::this_thread::get_id();
        });
        game.loop().runUntil([&] { return installed.size() == 3; });

        EXPECT_THAT(installed, testing::ElementsAre(8, 8, 9));
        EXPECT_EQ(cards.at(1), cards.at(0)) << "the same content again made an edition";
        // The counts include what is carried over. Version 9 itself lacks "farAway", so weighing
        // it against version 7 would have given one location fewer than the store holds in the
        // end.
        EXPECT_EQ(weighed->locations, store.getAllNormalLocations().size() + store.timedLocations().size());
        EXPECT_TRUE(store.getMapLocation("farAway"));
        EXPECT_NE(weighed->thread.load(), std::this_thread::get_id());
    }
    GameFixture game({.dataDirectory = device.dataDirectory()});
    // The last content taken is also the one that remains in the file, although three were kept in
    // quick succession.
    EXPECT_EQ(readKeptContent(game), 9);
}

// The content of a sync lies in the memory of its whole reply, which its edition would otherwise hold as long as it
// lives.
TEST(ContentCache, TheEditionHoldsNothingOfTheReplyThatBroughtIt)
{
    GameFixture game;
    proto::BaseResp reply;
    reply.respSyncPlayer.emplace().gameContent = smallworld::content();
    // The reply goes through its encoded form so that its lists lie in the memory of a decoded
    // message, as they do when a sync arrives.
    auto decoded = proto::decode<proto::BaseResp>(proto::encode(reply));
    auto& content = *decoded.respSyncPlayer->gameContent;
    // Has to be read before the content is moved away. The check for null below matters, since
    // with no memory of the reply's own the last comparison would prove nothing.
    const auto* replyMemory = content.tarots.get_allocator().arena();
    ASSERT_NE(replyMemory, nullptr);

    ASSERT_EQ(takeContent(game, std::move(content)), std::nullopt);
    const auto* held = GameContent::instance().tarotCards().get_allocator().arena();
    EXPECT_NE(held, nullptr);
    EXPECT_NE(held, replyMemory);
}

TEST(ContentCache, ADamagedFileIsDeletedAndCountsAsVersionZero)
{
    const auto intact = proto::encode(smallworld::content());
    auto withBadFormula = intact;
    // Both texts are three characters long, so the lengths in the encoding stay right: the bytes
    // still decode, and only the formula is bad.
    withBadFormula.replace(intact.find("2*x"), 3, "2*?");
    // As an earlier build may have kept it.
    const auto refused = proto::encode(withDeepTarotProperties(100'000));

    // The three stand for different failures: bytes cut short, a formula that does not parse, and
    // properties nested too deep. Each is written directly into storage, past the checks that
    // takeContent would have made.
    for (const auto& bytes : {intact.substr(0, intact.size() - 3), withBadFormula, refused}) {
        GameFixture game;
        LocalStorage::storeFile(KEPT_FILE, asBytes(bytes));
        EXPECT_EQ(readKeptContent(game), 0);
        EXPECT_EQ(LocalStorage::readFile(KEPT_FILE), std::nullopt);
        // Each damaged file has to be reported once, so one that was deleted without a word would
        // fail here.
        EXPECT_EQ(game.errors.linesWith("This is normal if the protos changed."), 1);
    }
}

TEST(Content, WhatNewerContentLacksIsCarriedOverAndAnEditionThatNothingHoldsGoes)
{
    // The greeting and the dialogue line carry their version as text, so an answer tells which
    // content it came from. All other entries have the same ids throughout, so at first there is
    // nothing to carry.
    GameFixture game;
    auto& store = GameContent::instance();
    const auto edition = [](int version) {
        auto content = smallworld::content();
        content.version = version;
        content.langTexts = {{"ko", {{"greeting", fmt::format("v{}", version)}}}};
        content.dialogTexts = {{"en", {{"line", fmt::format("v{}", version)}}}};
        return content;
    };

    // Every sync bringing the same entries anew, as content does at each reload.
    for (int version = 1; version <= 20; ++version)
        store.updateContent(edition(version));
    EXPECT_EQ(store.editionCount(), 1U);

    // Entries, texts and a language's dialogues that later content lacks.
    auto withRelic = edition(21);
    // The relic is a copy of the first card under its own id, and it comes with one formula, one
    // text and one dialogue line that version 21 alone brings.
    withRelic.cards.push_back(withRelic.cards.front());
    withRelic.cards.back().id = "relic";
    withRelic.formula.push_back(smallworld::formula("relicFormula", "3*x", "x"));
    withRelic.langTexts.front().texts.push_back({"relicName", "Relic"});
    withRelic.dialogTexts.front().texts.push_back({"relicLine", "Once"});
    withRelic.dialogTexts.push_back({"th", {{"line", "th21"}}});
    store.updateContent(withRelic);
    // Serves as a witness: once the edition of version 21 is gone, its shop products are gone too
    // and this pointer expires.
    const std::weak_ptr<const IShopProduct> ofTheRelic = store.shopProducts().front();
    // Nine contents in a row lack the relic, so it has to be handed on from one edition to the
    // next and not only once from the edition that brought it.
    for (int version = 22; version <= 30; ++version) {
        store.updateContent(edition(version));
        EXPECT_EQ(store.editionCount(), 1U) << version;
    }
    // Old editions are freed by a worker, so the pointer may be asked only after that work is
    // done.
    game.loop().settle();
    EXPECT_TRUE(ofTheRelic.expired()) << "an edition held for an entry that is carried";
    EXPECT_EQ(store.getCard("relic").id, "relic");
    // With 3*x, an input of 2 gives 6: the carried formula can still be calculated, not just
    // found.
    EXPECT_EQ(store.getFormula("relicFormula").calculate({2}), 6);
    EXPECT_EQ(store.getLangText("relicName", "ko"), "Relic");
    EXPECT_EQ(store.getLangText("greeting", "ko"), "v30");
    // Dialogues of a language are replaced whole; a language that newer content lacks keeps its own.
    EXPECT_EQ(store.getDialogueText("line", "en"), "v30");
    // The expected report has to be registered before the lookup that causes it. The lookup itself
    // then answers with the bare id.
    game.errors.expect("Missing text. id:'relicLine' language:en");
    EXPECT_EQ(store.getDialogueText("relicLine", "en"), "relicLine");
    EXPECT_EQ(store.getDialogueText("line", "th"), "th21");

    // Brought again, the entry is the newer one.
    auto relicAgain = withRelic;
    relicAgain.version = 31;
    relicAgain.cards.back().health += 1;
    store.updateContent(relicAgain);
    // The carried relic must give way to the one brought again, which has one health more.
    EXPECT_EQ(store.getCard("relic").health, withRelic.cards.back().health + 1);
    EXPECT_EQ(store.editionCount(), 1U);
}

TEST(Content, AnEditionCarriesAsManyOfAKindAsItHoldsAndTheOldestGoFirst)
{
    GameFixture game;
    auto& store = GameContent::instance();
    // Each content renames all its races.
    const auto withRaces = [](int version, std::string_view prefix, std::size_t count) {
        auto content = smallworld::content();
        content.version = version;
        for (std::size_t i = 0; i < count; ++i)
            content.races.push_back({.id = fmt::format("{}{}", prefix, i)});
        return content;
    };
    // Counts how many of the numbered races with this prefix can still be found. No content may
    // hold more than MOST_RACES, so higher numbers need no lookup.
    const auto held = [&](std::string_view prefix) {
        std::size_t found = 0;
        for (std::size_t i = 0; i < MOST_RACES; ++i)
            found += store.getRaceTO(fmt::format("{}{}", prefix, i)) ? 1 : 0;
        return found;
    };
    store.updateContent(withRaces(8, "old", 60));
    store.updateContent(withRaces(9, "middle", 60));
    // Version 9 brings 60 races and may therefore carry 60, which is just enough for all the old
    // ones.
    EXPECT_EQ(held("old"), 60U);
    store.updateContent(withRaces(10, "new", 80));

    // Version 10 brings 80 and may carry 80 more. The 60 middle ones are the younger and are all
    // kept, which leaves room for 20 of the 60 old ones.
    EXPECT_EQ(held("new"), 80U);
    EXPECT_EQ(held("middle"), 60U);
    EXPECT_EQ(held("old"), 20U);
    EXPECT_EQ(store.editionCount(), 1U);

    // Content that holds next to none still carries a tenth of what content may hold.
    store.updateContent(withRaces(11, "none", 0));
    EXPECT_EQ(held("new"), MOST_RACES / 10);
    // The carried tenth is filled with the youngest entries first, so races of version 10 take all
    // of it and nothing older is left.
    EXPECT_EQ(held("middle"), 0U);
}

TEST(Content, ASupersededEditionIsFreedOnAWorker)
{
    GameFixture game;
    auto& store = GameContent::instance();
    const auto edition = [](int version) {
        auto content = smallworld::content();
        content.version = version;
        return content;
    };
    store.updateContent(edition(1));
    // Expires only when the first edition is really freed, which the store's own count of editions
    // does not show.
    const std::weak_ptr<const IShopProduct> ofTheFirst = store.shopProducts().front();

    // More jobs that wait than the pool has threads, so that the one handed the first edition cannot free it yet.
    std::promise<void> opening;
    // A shared future, since each of the waiting jobs needs a copy of its own to wait on.
    const std::shared_future<void> gate = opening.get_future().share();
    Owner owner;
    for (int job = 0; job < 8; ++job)
        game.platform.workers().run(
            owner, [gate] { gate.wait(); }, [](std::monostate&) {});
    game.loop().turn([&] {
        store.updateContent(edition(2));
        store.updateContent(edition(3));
    });
    // The store drops the old editions from its count at once, while the memory of the first is
    // still there: leaving the store and being freed are two steps.
    EXPECT_EQ(store.editionCount(), 1U);
    EXPECT_FALSE(ofTheFirst.expired()) << "freed on the game thread";

    // The gate has to open before the loop settles, because the jobs in front of the freeing would
    // otherwise go on waiting.
    opening.set_value();
    game.loop().settle();
    EXPECT_TRUE(ofTheFirst.expired());
}

// A card, a screen or a value built over content keeps the edition that it points into through newer ones, and
// the edition goes at the first install after the last of them.
TEST(Content, WhatIsBuiltOverAnEditionKeepsItThroughNewerOnesAndLetsItGo)
{
    GameFixture game;
    auto& store = GameContent::instance();
    // The version is also written into the card's health and the location's cost, so each value
    // read below tells which edition it comes from.
    const auto edition = [](int version) {
        auto content = smallworld::content();
        content.version = version;
        content.cards.front().health = version;
        content.locations.front().energyCost = version;
        return content;
    };
    store.updateContent(edition(1));
    auto card = make<CharacterCard>("squire");
    auto location = store.hold(store.getMapLocation("tower"));
    const std::weak_ptr<const IShopProduct> ofTheFirst = store.shopProducts().front();

    for (int version = 2; version <= 4; ++version)
        store.updateContent(edition(version));
    game.loop().settle();
    // The card built over the first edition still shows health 1, while the store already answers
    // with 4 for the same id.
    EXPECT_EQ(card->getHealth(), 1);
    EXPECT_EQ(card->cardTemplate().id, "squire");
    EXPECT_EQ(location->energyCost, 1);
    EXPECT_EQ(store.getCard("squire").health, 4);
    EXPECT_EQ(store.editionCount(), 2U) << "the newest and the one held";
    EXPECT_FALSE(ofTheFirst.expired());
    // What a card of an older edition points into is held with that edition.
    auto cardTemplate = store.hold(card->cardTemplate());
    // The held pointer leads to the very template that the card uses. A copy would have equal
    // values but would not keep the first edition alive.
    EXPECT_EQ(cardTemplate.get(), &card->cardTemplate());

    // Two of the three holders go here. The template is the last, so the install of version 5
    // still has to leave the first edition in place.
    card.reset();
    location.reset();
    store.updateContent(edition(5));
    game.loop().settle();
    EXPECT_FALSE(ofTheFirst.expired()) << "still held for the template";
    cardTemplate.reset();
    store.updateContent(edition(6));
    game.loop().settle();
    EXPECT_TRUE(ofTheFirst.expired());
    EXPECT_EQ(store.editionCount(), 1U);

    // A copy lies in no edition, and would not outlive its own owner.
    const auto copy = store.getCard("squire");
    EXPECT_THROW(store.hold(copy), std::logic_error);
}

TEST(Content, TheSameContentBroughtAgainMakesNoEditionAndWhatIsBuiltOverItStays)
{
    const GameFixture game;
    auto& store = GameContent::instance();
    auto content = smallworld::content();
    // In another order than the store keeps.
    content.tarots.push_back({.id = "chariot", .description = "chariotText", .maxAmount = 1});
    store.updateContent(content);
    // Addresses are kept instead of values, since a rebuilt edition would have equal values at
    // other places.
    const auto* card = &store.getCard("squire");
    const auto* tarots = &store.tarotCards();

    for (int sync = 0; sync < 5; ++sync)
        store.updateContent(content);
    EXPECT_EQ(store.editionCount(), 1U);
    EXPECT_EQ(&store.getCard("squire"), card);
    EXPECT_EQ(&store.tarotCards(), tarots);

    // Any change makes one.
    content.cards.front().health += 1;
    // The version is left as it was, so the store has to notice the change by comparing the
    // content itself.
    store.updateContent(content);
    // The count stays at 1 because the new edition takes the place of the old one, which nothing
    // holds.
    EXPECT_EQ(store.editionCount(), 1U);
    EXPECT_NE(&store.getCard("squire"), card);
}

TEST(Content, ABadFormulaLeavesTheStoreAsItWas)
{
    const GameFixture game;
    auto& store = GameContent::instance();
    store.updateContent(smallworld::content());
    auto broken = smallworld::content();
    broken.version = 8;
    // This formula is valid but differs from the installed one, so it shows a half-done install: 4
    // gives 8 with the old "double" and would give 12 with this one.
    broken.formula = {smallworld::formula("double", "3*x", "x")};
    // The bad formula belongs to a leader skill, not to the named ones. Its seven characters end
    // in an operator, where an operand has to follow.
    broken.leaderSkills = {{"banner", {smallworld::formula("bonus", "attack+", "attack")}}};

    EXPECT_THAT([&] { store.updateContent(broken); },
                testing::ThrowsMessage<std::runtime_error>(
                    "Error with expression bonus : Syntax error. Entries expected at position 7."));

    EXPECT_EQ(store.contentVersion(), 7);
    EXPECT_EQ(store.getFormula("double").calculate({4}), 8);
}

TEST(Content, AnEvolutionThatLoopsIsRefusedAndLeavesTheStoreAsItWas)
{
    const GameFixture game;
    auto& store = GameContent::instance();
    store.updateContent(smallworld::content());
    auto looping = smallworld::content();
    looping.version = 8;
    looping.cards.at(1).nextEvolutionCharacterCardId = "squire";

    EXPECT_THAT([&] { store.updateContent(looping); },
                testing::ThrowsMessage<std::runtime_error>("The evolution of card squire comes back to card squire"));
    EXPECT_EQ(store.contentVersion(), 7);
    // In the small world this card ends its line, so an empty link proves that nothing of the
    // refused content got through.
    EXPECT_FALSE(store.getCard("squire_2").nextEvolutionCharacterCardId);
}

TEST(Content, EachEvolutionLinkIsFollowedOnceHoweverLongTheLines)
{
    constexpr int LENGTH = 2'000;
    proto::List<proto::CardTemplateTO> cards;
    // Each stage names the next one as its evolution, and the last names stage2000, which is not
    // in the list. Such a link simply ends the line and is no reason to refuse.
    for (int stage = 0; stage < LENGTH; ++stage)
        cards.push_back(
            {.id = fmt::format("stage{}", stage), .nextEvolutionCharacterCardId = fmt::format("stage{}", stage + 1)});
    // Two more lines that join the long one.
    cards.push_back({.id = "branch", .nextEvolutionCharacterCardId = "stage1500"});
    cards.push_back({.id = "twig", .nextEvolutionCharacterCardId = "branch"});
    // The result is the number of links followed: one for each of the 2,000 stages and one each
    // for branch and twig. Walking to the end anew from every stage would take 2,001,000 steps for
    // the long line alone.
    EXPECT_EQ(refuseLoopingEvolutions(cards), LENGTH + 2);

    // Closes a circle of stage1000 to stage1999. From branch the walk enters it at stage1500, goes
    // up to stage1999, on to stage1000 and up again until it meets stage1500 a second time, so the
    // message names the start of the walk and the first card met twice.
    cards.at(LENGTH - 1).nextEvolutionCharacterCardId = "stage1000";
    EXPECT_THAT(
        [&] { refuseLoopingEvolutions(cards); },
        testing::ThrowsMessage<RefusedContentError>("The evolution of card branch comes back to card stage1500"));
}

TEST(Content, ContentBeyondWhatARealWorldHoldsIsRefusedWhole)
{
    const GameFixture game;
    auto& store = GameContent::instance();
    store.updateContent(smallworld::content());
    // Each case makes one change to a fresh small world that passes a single bound, and gives the
    // part of the message that names that bound.
    const struct {
        const char* what;
        std::function<void(proto::GameContentTO&)> change;
        const char* refusal;
    } cases[] = {
        {"tarot cards", [](auto& content) { content.tarots.resize(101, content.tarots.front()); },
         "The content holds 101 tarot cards, more than the 100 that the game takes"},
        {"levels", [](auto& content) { content.cards.front().maxLevel = 1'001; },
         "Card squire grows to level 1001, beyond the 1000 that the game takes"},
        {"a list inside an entry",
         [](auto& content) { content.cards.front().locationIds.resize(201, proto::Text("tower")); },
         "The content holds 201 locations of a card, more than the 200 that the game takes"},
        {"entries in all",
         [](auto& content) {
             // 200 locations on one card are still allowed, but 2,001 such cards make 400,200
             // entries, just past the 400,000 allowed in all. The list has to be filled before the
             // card is copied, or the copies would lack it.
             content.cards.front().locationIds.resize(200, proto::Text("tower"));
             content.cards.resize(2'001, content.cards.front());
         },
         "entries in all, more than the 400000 that the game takes"},
        {"properties", [](auto& content) { content = withDeepTarotProperties(65); },
         "The properties of tarot card death nest too deep"},
        {"formulas", [](auto& content) { addFormulasUpTo(content, 262'145); },
         "The content holds 262145 bytes of compiled formulas, more than the 262144 that the game takes"},
    };
    for (const auto& c : cases) {
        auto content = smallworld::content();
        content.version = 8;
        c.change(content);
        // Only a part of the message is compared, as the number of all entries also depends on
        // whatever else the small world holds.
        EXPECT_THAT([&] { store.updateContent(content); },
                    testing::ThrowsMessage<RefusedContentError>(testing::HasSubstr(c.refusal)))
            << c.what;
    }
    EXPECT_EQ(store.contentVersion(), 7);
    // Within the bounds, the same content goes in.
    auto withinBounds = withDeepTarotProperties(63);
    withinBounds.tarots.resize(100, withinBounds.tarots.front());
    withinBounds.cards.front().maxLevel = 1'000;
    // Fills the formulas to exactly the allowed total; one byte more was refused above.
    addFormulasUpTo(withinBounds, 262'144);
    store.updateContent(withinBounds);
    EXPECT_EQ(store.contentVersion(), 8);
    // The last formula is the one that reaches the bound, so finding it shows that the list was
    // taken to its end.
    EXPECT_NO_THROW(store.getFormula(withinBounds.formula.back().name.view()));
}

TEST(Content, TarotPropertiesThatNestTooDeepAreNotRead)
{
    // Builds 100,000 objects, one inside the other, around the number 1. The text is well formed,
    // so its depth is the only reason to turn it down, and a parser that called itself for each
    // level could run out of stack on it.
    std::string deep;
    for (int level = 0; level < 100'000; ++level)
        deep += R"({"a":)";
    deep += "1" + std::string(100'000, '}');
    EXPECT_EQ(TarotProperties::parse(deep), std::nullopt);
    // A number written as a string counts as a number, too: "3" is read as 3.
    EXPECT_EQ(TarotProperties::parse(R"({"damage": 0.25, "turns": "3"})")->number("turns"), 3);
}

TEST(Content, NewerContentKeepsTheEntriesThatItLacks)
{
    const GameFixture game;
    auto& store = GameContent::instance();
    store.updateContent(smallworld::content());
    // A copy is taken on purpose, because a reference would lead into an edition that the next
    // install replaces.
    const auto squire = store.getCard("squire");
    EXPECT_EQ(store.resources().front().id, "dust");

    // Brings a single card and nothing else.
    store.updateContent({.cards = {{.id = "knight"}}});

    EXPECT_EQ(store.getCard("squire"), squire);
    // A carried card still answers to its id but is no longer listed: the ids are those that the
    // newest content brought itself.
    EXPECT_THAT(store.getAllCardIds(), testing::ElementsAre("knight"));
    EXPECT_THAT([&] { store.getCard("nobody"); },
                testing::ThrowsMessage<UnknownContentError>("unknown card ref id nobody"));
}

TEST(Content, ARateFallsIntoTheBandBelowIt)
{
    const GameFixture game;
    GameContent::instance().updateContent(smallworld::content());
    // A rate on an edge belongs to the band that starts there, so 0.49 gives 1 and 0.5 gives 1.5.
    // Rates below the lowest band get its multiplier and those beyond the highest get 2. NaN,
    // which compares as false with any bound, also has to come out as 2.
    const std::pair<double, double> cases[] = {{-0.2, 1}, {0.49, 1}, {0.5, 1.5}, {0.75, 2}, {1.3, 2}, {NaN, 2}};
    for (const auto& [rate, multiplier] : cases)
        EXPECT_EQ(GameContent::instance().getSkillGestureScoreMultiplier(rate), multiplier) << rate;
}

TEST(Texts, FollowTheDeviceThenThePlayerAndNeverFallBack)
{
    // Nobody is signed in yet, so the device decides the language. Its tag is used in lower case,
    // as the reported "zh-tw" shows.
    GameFixture game({.device = {.language = "zh-TW"}});
    EXPECT_EQ(Localization::getText("retry"), "重試");
    game.errors.expect("Missing text. id:'mapLegend' language:zh-tw");
    EXPECT_EQ(Localization::getText("mapLegend"), "mapLegend");

    // From here on the player's language counts instead of the device's, and the content brings
    // texts of its own.
    game.signIn(smallworld::content(), smallworld::player());

    EXPECT_EQ(Localization::getText("retry"), "Again");
    EXPECT_EQ(Localization::getText("confirm"), "CONFIRM");
    // The card's one damage value of 0.25 fills both places in the text, once as a percentage and
    // once as the plain number.
    EXPECT_EQ(make<TarotCard>("death", true)->description(), "25% or 0.25");
}

TEST(Texts, ContentWinsOverBuiltInOnesAndLaterOverEarlier)
{
    const proto::LangTO first{.lang = "en", .texts = {{.id = "retry", .text = "Again"}, {.id = "a", .text = "1"}}};
    const proto::LangTO second{.lang = "en", .texts = {{.id = "a", .text = "2"}, {.id = "c", .text = "3"}}};
    const proto::LangTO japanese{.lang = "ja", .texts = {{.id = "b", .text = "4"}, {.id = "b", .text = "5"}}};
    TextTables tables;
    tables.of("en")["retry"] = "Retry";
    tables.of("en")["cancel"] = "Cancel";
    tables.of("ko")["cancel"] = "취소";
    // The order of the lists decides: "a" stands in both English ones, and the later list wins
    // with "2" even though a Japanese one lies between them.
    const std::vector<const proto::LangTO*> lists{&first, &japanese, &second};
    const ContentTexts content(lists);
    // The tables receive the address of the content's texts, which therefore have to be there for
    // as long as they are shown.
    tables.show(&content);

    // Of the six entries brought, "a" in English and "b" in Japanese occur twice, which leaves
    // four.
    EXPECT_EQ(content.size(), 4U);
    EXPECT_THAT(tables.languages(), testing::ElementsAre("en", "ja", "ko"));
    // The last two rows ask for texts that exist only in other languages. They come back as the
    // bare id and not in the language that has them.
    for (const auto& [id, language, text] :
         std::vector<std::tuple<std::string, std::string, std::string>>{{"retry", "en", "Again"},
                                                                        {"cancel", "en", "Cancel"},
                                                                        {"a", "en", "2"},
                                                                        {"c", "en", "3"},
                                                                        {"b", "ja", "5"},
                                                                        {"cancel", "ko", "취소"},
                                                                        {"b", "en", "b"},
                                                                        {"cancel", "ja", "cancel"}})
        EXPECT_EQ(tables.text(id, language), text) << id << " in " << language;

    // Without the content the built-in "Retry" answers again, so showing content must lay its
    // texts over the built-in ones and not write into them. Japanese disappears from the
    // languages, since only the content had texts in it.
    tables.show(nullptr);
    EXPECT_EQ(tables.text("retry", "en"), "Retry");
    EXPECT_FALSE(tables.has("a", "en"));
    EXPECT_THAT(tables.languages(), testing::ElementsAre("en", "ko"));
}

TEST(Texts, BuiltInOnesAreInEveryLanguageWithTheirPlaceholders)
{
    const GameFixture game;
    const auto placeholders = [](const std::string& text) {
        // Matches a pair of braces with neither spaces nor further braces between them: "{a} of
        // {b}" gives "{a}" and "{b}". The list keeps the order of the text, so a translation has
        // to use its placeholders in the same order as the English one.
        static const std::regex PLACEHOLDER(R"(\{[^{}\s]+\})");
        std::vector<std::string> found;
        for (auto match = std::sregex_iterator(text.begin(), text.end(), PLACEHOLDER); match != std::sregex_iterator();
             ++match)
            found.push_back(match->str());
        return found;
    };
    auto& content = GameContent::instance();
    const auto english = content.langTexts().of("en");
    // With an empty table the loops below would check nothing and still pass.
    ASSERT_THAT(english, testing::Not(testing::IsEmpty()));
    for (const auto* language : {"ja", "ko", "th", "zh-cn", "zh-tw"}) {
        for (const auto& [id, text] : english) {
            const auto translation = content.getLangText(id, language);
            // A lookup that finds nothing answers with the id, so an equal answer means that the
            // translation is missing. The next check finds texts that were left in English.
            EXPECT_NE(translation, id) << language;
            EXPECT_NE(translation, text) << id << " in " << language;
            EXPECT_EQ(placeholders(translation), placeholders(text)) << id << " in " << language;
        }
    }
}

namespace {

// The rewards of the honour ranks below.
const proto::LeaderboardRewardTO FIVE_GEMS{.rewardType = proto::LeaderboardRewardsType::LeaderboardReward_Gems,
                                           .amount = 5};
const proto::LeaderboardRewardTO THREE_COINS{.rewardType = proto::LeaderboardRewardsType::LeaderboardReward_Coins,
                                             .amount = 3};

} // namespace

TEST(HonourRanks, AreFoundByHonour)
{
    GameFixture game;
    // The rows are out of order on purpose: finding a rank must not depend on how the content
    // lists them.
    const std::vector<proto::LeaderboardRankMonthTO> rows = {
        {3, proto::LeaderboardRankTO{1000, "legend"}},
        {3, proto::LeaderboardRankTO{50, "first", {FIVE_GEMS, THREE_COINS}}},
        {3, proto::LeaderboardRankTO{250, "third", {FIVE_GEMS, FIVE_GEMS}}},
        {3, proto::LeaderboardRankTO{100, "second", {THREE_COINS, FIVE_GEMS}}},
    };
    const LeaderBoardRankData ranks(rows);

    // Honour below the lowest rank still gets that rank, so 10 gives "first" although it starts at
    // 50. A threshold belongs to the rank that it opens: 99 is still "first" and 100 is "second".
    for (const auto& [honour, name] : {std::pair{10, "first"}, {99, "first"}, {100, "second"}, {5000, "legend"}})
        EXPECT_EQ(ranks.getRankForHonour(honour, 3).rankName, name);
    // The second pays the first's rewards in another order.
    EXPECT_EQ(ranks.getNextRankWithBiggerRewards(50, 3).rankName, "third");
    // 999 is one short of the highest rank and keeps the icon of "third"; 1000 reaches "legend".
    EXPECT_EQ(ranks.getRankIconForHonour(999, 3), "rank40-50");
    EXPECT_EQ(ranks.getRankIconForHonour(1000, 3), "rankLegend");
    game.errors.expect("Tried to get next rank for Legend rank");
    // Nothing lies above the highest rank, so the answer is null and the attempt is reported.
    EXPECT_EQ(ranks.getNextRank(1000, 3), nullptr);
    // All rows belong to 3, so asking with 4 finds no ranks and throws instead of answering false.
    EXPECT_THROW(ranks.isLegendRank(0, 4), UnknownContentError);
}

TEST(HonourRanks, PayTheSameOnlyWithTheSameRewardsInAnyOrder)
{
    GameFixture game;
    using Rewards = proto::List<proto::LeaderboardRewardTO>;
    const struct {
        const char* what;
        Rewards current;
        Rewards higher;
        bool passedOver;
    } cases[] = {
        {"the same in another order", {FIVE_GEMS, THREE_COINS}, {THREE_COINS, FIVE_GEMS}, true},
        // Each of the higher rank's rewards is among the current ones, but it pays no coins.
        {"5 gems twice over 5 gems and 3 coins", {FIVE_GEMS, THREE_COINS}, {FIVE_GEMS, FIVE_GEMS}, false},
        {"5 gems and 3 coins over 5 gems twice", {FIVE_GEMS, FIVE_GEMS}, {FIVE_GEMS, THREE_COINS}, false},
        {"one reward more", {FIVE_GEMS}, {FIVE_GEMS, FIVE_GEMS}, false},
    };
    // The search starts from "current" at honour 0. If "higher" pays the same it is skipped and
    // "legend" is the answer, although that rank has no rewards here, so the name returned tells
    // whether the two lists were taken as equal.
    for (const auto& c : cases) {
        const std::vector<proto::LeaderboardRankMonthTO> rows = {
            {3, proto::LeaderboardRankTO{0, "current", c.current}},
            {3, proto::LeaderboardRankTO{100, "higher", c.higher}},
            {3, proto::LeaderboardRankTO{1000, "legend"}},
        };
        EXPECT_EQ(LeaderBoardRankData(rows).getNextRankWithBiggerRewards(0, 3).rankName,
                  c.passedOver ? "legend" : "higher")
            << c.what;
    }
}

} // namespace tarrowind
