/*
 * Checks where the parts of a decoded message live and how long they live. Decoding puts lists,
 * parts and the texts within them into one arena, which those that lie in it keep alive, while
 * copies and later growth go to the heap. Most tests encode one sample message, decode it, move or
 * change pieces, and then look at arena ownership, content or encoded bytes. Several destroy the
 * message first, so that a dangling pointer would show. The rest deal with bounds on decoded size,
 * broken bytes and release from several threads.
 */
#include "proto/Messages.h"
#include "support/Hex.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <thread>

namespace tarrowind::proto {
namespace {

constexpr const char* LONG_NAME = "a name long enough to leave the string itself";

// Covers each way of nesting: lists of parts and of texts, single parts, and a list inside a part.
// The second cookie has no value, and both short texts and a long one occur, so that neither size
// escapes the checks.
PlayerTokenTO sampleTokens()
{
    return {.earnedTokens = {{"theOldTower", 3}, {"ghastlands1", 1}},
            .ownedCardRefId = {"wanderingHero_1", LONG_NAME},
            .setting = SettingTO{.soundOn = false},
            .onboardingTokens = {"firstBattle"},
            .cookies = CookiesTO{{{.name = "a", .value = "b"}, {.name = "lastUnlockedLocation"}}}};
}

// Null means that the list allocates from the heap.
template <class T>
const Arena* arenaOf(const List<T>& list)
{
    return list.get_allocator().arena();
}

TEST(Arena, ADecodedMessageKeepsItsListsAndPartsInOneArena)
{
    // A round trip through the encoder is what brings the sample into an arena, since the sample
    // itself is built on the heap.
    const auto tokens = decode<PlayerTokenTO>(encode(sampleTokens()));

    ASSERT_NE(arenaOf(tokens.earnedTokens), nullptr);
    EXPECT_EQ(arenaOf(tokens.ownedCardRefId), arenaOf(tokens.earnedTokens));
    // This list sits one level deeper, inside a part, and still shares the arena of the outer
    // lists.
    EXPECT_EQ(arenaOf(tokens.cookies->cookies), arenaOf(tokens.earnedTokens));
    EXPECT_EQ(arenaOf(tokens.onboardingTokens), arenaOf(tokens.earnedTokens));
    EXPECT_EQ(arenaOf(decode<CookiesTO>("").cookies), nullptr) << "nothing to keep, no arena";
}

TEST(Arena, TextsInsideListsAndPartsLieInTheArenaAndThoseOfTheOuterMessageOnTheHeap)
{
    const auto tokens = decode<PlayerTokenTO>(encode(sampleTokens()));
    const Arena& arena = *arenaOf(tokens.earnedTokens);
    for (const Text* text : {&tokens.earnedTokens[0].refId, &tokens.ownedCardRefId[1], &tokens.onboardingTokens[0],
                             &*tokens.cookies->cookies[0].value}) {
        EXPECT_TRUE(arena.owns(text->data())) << *text;
        EXPECT_FALSE(text->ownsBlock()) << *text;
        EXPECT_EQ(std::strlen(text->c_str()), text->size()) << "each ends in a zero";
    }

    // Nothing holds an arena for the outer message's own texts.
    const auto cookie = decode<SetCookieAuditChange>(encode(SetCookieAuditChange{"lastUnlockedLocation", "x"}));
    EXPECT_TRUE(cookie.name.ownsBlock());
    EXPECT_EQ(cookie.name, "lastUnlockedLocation");
    EXPECT_EQ(*cookie.value, "x");
    EXPECT_FALSE(decode<SetCookieAuditChange>(encode(SetCookieAuditChange{})).name.ownsBlock()) << "empty, no block";
}

TEST(Arena, TextsTakenOutOfTheArenaLiveOnAfterTheirMessage)
{
    // Each way out of a decoded message keeps a text; the message then goes, and under the address sanitizer a
    // text left pointing into its arena would be read after it was freed or given back to the thread.
    struct Way {
        const char* name;
        std::function<Text(PlayerTokenTO&)> keep;
        const char* text;
    };
    // Each function returns a Text by value, so the result has to stand on its own before the
    // message is destroyed.
    const Way ways[] = {
        {"a text moved out", [](auto& tokens) { return std::move(tokens.ownedCardRefId[1]); }, LONG_NAME},
        {"a text copied out", [](auto& tokens) { return tokens.earnedTokens[1].refId; }, "ghastlands1"},
        {"an optional text moved out",
         [](auto& tokens) { return *std::exchange(tokens.cookies->cookies[0].value, std::nullopt); }, "b"},
        {"a part moved out of its list",
         [](auto& tokens) {
             TokenTO earned = std::move(tokens.earnedTokens[1]);
             return std::move(earned.refId);
         },
         "ghastlands1"},
        {"parts sorted and swapped",
         [](auto& tokens) {
             // In descending order theOldTower comes before ghastlands1, and the swap puts the
             // cookie that has the value b at index 1, so the joined result is theOldTowerb.
             std::ranges::sort(tokens.earnedTokens, std::greater{}, &TokenTO::refId);
             std::swap(tokens.cookies->cookies[0], tokens.cookies->cookies[1]);
             CookieTO moved = std::move(tokens.cookies->cookies[1]);
             return std::move(tokens.earnedTokens[0].refId) + *moved.value;
         },
         "theOldTowerb"},
    };
    for (const auto& [way, keep, expected] : ways) {
        auto tokens = std::make_unique<PlayerTokenTO>(decode<PlayerTokenTO>(encode(sampleTokens())));
        const Text kept = keep(*tokens);
        tokens.reset();
        // Holds for the one-letter text as well: outside the arena, any text that is not empty has
        // a block of its own.
        EXPECT_TRUE(kept.ownsBlock()) << way;
        EXPECT_EQ(kept, expected) << way;
    }
}

TEST(Arena, WholeListsAndPartsTakeTheirTextsAlong)
{
    auto tokens = std::make_unique<PlayerTokenTO>(decode<PlayerTokenTO>(encode(sampleTokens())));
    // A bare pointer that keeps nothing alive. It stays good after the reset only because `owned`
    // and `cookies` hold the arena.
    const Arena* arena = arenaOf(tokens->ownedCardRefId);
    List<Text> owned = std::move(tokens->ownedCardRefId);
    Box<CookiesTO> cookies = std::move(tokens->cookies);
    tokens.reset();

    // Moved whole, their texts stay in the arena that they hold.
    EXPECT_TRUE(arena->owns(owned[1].data()));
    EXPECT_EQ(owned[1], "a name long enough to leave the string itself");
    EXPECT_EQ(cookies->cookies[1].name, "lastUnlockedLocation");
}

TEST(Arena, ATextSetInADecodedPartIsOnTheHeapAndTheBytesFollowIt)
{
    auto tokens = decode<PlayerTokenTO>(encode(sampleTokens()));
    PlayerTokenTO expected = sampleTokens();
    tokens.earnedTokens[0].refId = "aLongerLocationNameThanBefore";
    expected.earnedTokens[0].refId = "aLongerLocationNameThanBefore";
    // The new value is a view into the very text being assigned, so the assignment must read the
    // source before it gives up the old content. Dropping two characters turns "a name long..."
    // into "name long...".
    tokens.ownedCardRefId[1] = tokens.ownedCardRefId[1].view().substr(2);
    expected.ownedCardRefId[1] = "name long enough to leave the string itself";

    EXPECT_TRUE(tokens.earnedTokens[0].refId.ownsBlock());
    EXPECT_EQ(encode(tokens), encode(expected));
}

TEST(Arena, PartsTakenOutLiveOnAfterTheirMessage)
{
    auto tokens = std::make_unique<PlayerTokenTO>(decode<PlayerTokenTO>(encode(sampleTokens())));
    List<Text> owned = std::move(tokens->ownedCardRefId);
    Box<CookiesTO> cookies = std::move(tokens->cookies);
    // Only the second token is moved from, so the first still has its name when the list is
    // swapped out below.
    TokenTO earned = std::move(tokens->earnedTokens[1]);
    List<TokenTO> swapped;
    swapped.swap(tokens->earnedTokens);
    tokens.reset();

    // Under the address sanitizer, any of these would read freed memory if the arena had gone with its message.
    EXPECT_EQ(owned.back(), "a name long enough to leave the string itself");
    EXPECT_EQ(cookies->cookies.at(1).name, "lastUnlockedLocation");
    EXPECT_EQ(earned.refId, "ghastlands1");
    EXPECT_EQ(swapped.front().refId, "theOldTower");
    owned.emplace_back("grown in the arena, after its message went");
    EXPECT_EQ(owned.size(), 3);
}

TEST(Arena, ACopyIsOnTheHeapAndSharesNothingWithItsSource)
{
    const auto decoded = decode<PlayerTokenTO>(encode(sampleTokens()));
    PlayerTokenTO copy = decoded;

    EXPECT_TRUE(copy == decoded);
    // Copying does not pass the arena on. A copy that shared it would keep the source's whole
    // block of memory alive.
    EXPECT_EQ(arenaOf(copy.ownedCardRefId), nullptr);
    EXPECT_EQ(arenaOf(copy.cookies->cookies), nullptr);
    copy.cookies->cookies[0].value = "changed";
    copy.ownedCardRefId.clear();
    EXPECT_EQ(decoded.cookies->cookies[0].value, "b");
    EXPECT_EQ(decoded.ownedCardRefId.size(), 2);
}

TEST(Arena, ListsOfBothKindsMixAndEncodeAsTheyDid)
{
    auto decoded = decode<PlayerTokenTO>(encode(sampleTokens()));
    PlayerTokenTO onTheHeap = sampleTokens();

    // Copied into the arena, moved with its own blocks, and back: the bytes never change.
    decoded.earnedTokens = onTheHeap.earnedTokens;
    onTheHeap.ownedCardRefId = std::move(decoded.ownedCardRefId);
    decoded.ownedCardRefId = onTheHeap.ownedCardRefId;
    std::swap(decoded.cookies, onTheHeap.cookies);

    EXPECT_EQ(encode(decoded), encode(sampleTokens()));
    EXPECT_EQ(encode(onTheHeap), encode(sampleTokens()));
    EXPECT_EQ(arenaOf(decoded.earnedTokens), arenaOf(onTheHeap.ownedCardRefId));
}

TEST(Arena, WhatADecodedListGrowsIntoComesFromTheHeap)
{
    auto tokens = decode<PlayerTokenTO>(encode(sampleTokens()));
    const Arena& arena = *arenaOf(tokens.ownedCardRefId);
    ASSERT_TRUE(arena.owns(tokens.ownedCardRefId.data()));

    // Parts of one message may then change on two threads, and a message that keeps changing keeps no garbage.
    tokens.ownedCardRefId.resize(100);
    EXPECT_FALSE(arena.owns(tokens.ownedCardRefId.data()));
    // Even when given the arena for its content, the new part itself lies outside it.
    EXPECT_FALSE(arena.owns(&tokens.cookies.emplace(tokens.earnedTokens.get_allocator().arena())));
    // This untouched list still holds the arena, which keeps the reference `arena` good to the
    // end.
    EXPECT_TRUE(arena.owns(tokens.earnedTokens.data()));
}

TEST(Arena, AMessageLargerThanItsFirstChunkTakesMore)
{
    // Two bytes for each empty cookie, far more than that for each in memory.
    std::string bytes;
    for (int i = 0; i < 5000; ++i)
        bytes += fromHex("0A 00");
    // A last cookie of three bytes: its field 1, the name, has length 1 and holds 7A, the letter
    // z. It shows that the content stays right after the arena has taken further chunks.
    bytes += fromHex("0A 03 0A 01 7A");

    const auto cookies = decode<CookiesTO>(bytes);
    ASSERT_EQ(cookies.cookies.size(), 5001);
    EXPECT_EQ(cookies.cookies.back().name, "z");
    EXPECT_GT(arenaOf(cookies.cookies)->capacity(), 5001 * sizeof(CookieTO));
    // Empty cookies are kept and written again, so all 10,005 bytes come back.
    EXPECT_EQ(encode(cookies), bytes);
}

TEST(Arena, AMessageThatWouldTakeMoreThanItsBoundIsRefusedBeforeItIsBuilt)
{
    // Cookies two bytes each on the wire, a run or one by one: counted first, or grown into.
    const std::string emptyCookie = fromHex("0A 00");
    std::string run;
    for (int i = 0; i < 5000; ++i)
        run += emptyCookie;
    std::string scattered = run;
    for (std::size_t i = 2; i < scattered.size(); i += 4)
        scattered.replace(i, 2, fromHex("10 01"));
    for (const std::string& bytes : {run, scattered}) {
        // Room for 3000 cookies. The run of 5000 cannot fit. The 2500 scattered ones would fit by
        // themselves, so it is the room used up while their list grows that passes the bound.
        const std::size_t most = 3000 * sizeof(CookieTO);
        EXPECT_THROW(decode<CookiesTO>(bytes, most), DecodeError);
        const auto cookies = decode<CookiesTO>(bytes, 4 * most);
        EXPECT_EQ(cookies.cookies.size(), bytes == run ? 5000 : 2500);
        EXPECT_LE(arenaOf(cookies.cookies)->capacity(), 4 * most) << "its chunks cut to the bound";
    }

    // Content of 4,000 cards, each with 200 empty evolution costs: every list within its own bound, and all of them
    // in under 3 MB of bytes.
    const auto varint = [](std::size_t value) {
        std::string bytes;
        for (; value > 0x7F; value >>= 7)
            bytes += static_cast<char>((value & 0x7F) | 0x80);
        return bytes + static_cast<char>(value);
    };
    std::string costs;
    for (int i = 0; i < 200; ++i)
        costs += fromHex("82 02 00");
    // Field 12 with its length: 1 + 2 + 600 = 603 bytes a card, so 4,000 cards take 2,412,000
    // bytes and claim 800,000 costs.
    const std::string card = fromHex("62") + varint(costs.size()) + costs;
    std::string content;
    for (int i = 0; i < 4'000; ++i)
        content += card;
    // Caught by hand, because the message has to be compared as well as the type.
    try {
        decode<GameContentTO>(content);
        ADD_FAILURE() << "decoded within the default bound";
    } catch (const DecodeError& error) {
        EXPECT_EQ(error.what(),
                  fmt::format("The message takes more memory than {} bytes once decoded", MAX_DECODED_SIZE));
    }
}

TEST(Arena, BadBytesLeaveNothingBehind)
{
    // Each fails after lists and parts were made in the arena; the leak sanitizer sees whatever stays.
    for (const char* bad : {"0A 00 0A 00 0A 05 0A", "0A 02 0A 00 2A 04 0A 02 0A 05 12", "0A 02 0A 00 0A 02 0A FF"}) {
        EXPECT_THROW(decode<PlayerTokenTO>(fromHex(bad)), DecodeError) << bad;
        EXPECT_THROW(decode<CookiesTO>(fromHex(bad)), DecodeError) << bad;
    }
}

TEST(Arena, TheLastPartMayGoOnAnotherThread)
{
    // The arena is released from three threads in no fixed order, and whichever comes last must
    // free it, exactly once. Repeating the round gives different orders a chance to occur.
    for (int round = 0; round < 20; ++round) {
        auto tokens = decode<PlayerTokenTO>(encode(sampleTokens()));
        // The list moves into the thread's own function object. Clearing it destroys the texts,
        // and its hold on the arena ends when that object goes.
        std::thread first([owned = std::move(tokens.ownedCardRefId)]() mutable { owned.clear(); });
        std::thread second([cookies = std::move(tokens.cookies)]() mutable { cookies.reset(); });
        tokens = {};
        first.join();
        second.join();
    }
}

} // namespace
} // namespace tarrowind::proto
