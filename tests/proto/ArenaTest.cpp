#include "proto/Messages.h"
#include "support/Hex.h"

#include <gtest/gtest.h>

#include <thread>

namespace tarrowind::proto {
namespace {

PlayerTokenTO sampleTokens()
{
    return {.earnedTokens = {{"theOldTower", 3}, {"ghastlands1", 1}},
            .ownedCardRefId = {"wanderingHero_1", "a name long enough to leave the string itself"},
            .setting = SettingTO{.soundOn = false},
            .onboardingTokens = {"firstBattle"},
            .cookies = CookiesTO{{{.name = "a", .value = "b"}, {.name = "lastUnlockedLocation"}}}};
}

template <class T>
const Arena* arenaOf(const List<T>& list)
{
    return list.get_allocator().arena();
}

TEST(Arena, ADecodedMessageKeepsItsListsAndPartsInOneArena)
{
    const auto tokens = decode<PlayerTokenTO>(encode(sampleTokens()));

    ASSERT_NE(arenaOf(tokens.earnedTokens), nullptr);
    EXPECT_EQ(arenaOf(tokens.ownedCardRefId), arenaOf(tokens.earnedTokens));
    EXPECT_EQ(arenaOf(tokens.cookies->cookies), arenaOf(tokens.earnedTokens));
    EXPECT_EQ(arenaOf(tokens.onboardingTokens), arenaOf(tokens.earnedTokens));
    EXPECT_EQ(arenaOf(decode<CookiesTO>("").cookies), nullptr) << "nothing to keep, no arena";
}

TEST(Arena, PartsTakenOutLiveOnAfterTheirMessage)
{
    auto tokens = std::make_unique<PlayerTokenTO>(decode<PlayerTokenTO>(encode(sampleTokens())));
    List<std::string> owned = std::move(tokens->ownedCardRefId);
    Box<CookiesTO> cookies = std::move(tokens->cookies);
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
    EXPECT_FALSE(arena.owns(&tokens.cookies.emplace(tokens.earnedTokens.get_allocator().arena())));
    EXPECT_TRUE(arena.owns(tokens.earnedTokens.data()));
}

TEST(Arena, AMessageLargerThanItsFirstChunkTakesMore)
{
    // Two bytes for each empty cookie, far more than that for each in memory.
    std::string bytes;
    for (int i = 0; i < 5000; ++i)
        bytes += fromHex("0A 00");
    bytes += fromHex("0A 03 0A 01 7A");

    const auto cookies = decode<CookiesTO>(bytes);
    ASSERT_EQ(cookies.cookies.size(), 5001);
    EXPECT_EQ(cookies.cookies.back().name, "z");
    EXPECT_GT(arenaOf(cookies.cookies)->capacity(), 5001 * sizeof(CookieTO));
    EXPECT_EQ(encode(cookies), bytes);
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
    for (int round = 0; round < 20; ++round) {
        auto tokens = decode<PlayerTokenTO>(encode(sampleTokens()));
        std::thread first([owned = std::move(tokens.ownedCardRefId)]() mutable { owned.clear(); });
        std::thread second([cookies = std::move(tokens.cookies)]() mutable { cookies.reset(); });
        tokens = {};
        first.join();
        second.join();
    }
}

} // namespace
} // namespace tarrowind::proto
