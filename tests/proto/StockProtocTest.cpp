/*
 * Compares the codec with a protoc binary that stands beside the schema in the tests' directory.
 * runProtoc() sends text or bytes through it in a shell; the tests then hold its output against
 * what encode() and decode() make of the same values, written once as protoc's text and once as
 * structs. It needs a POSIX shell.
 */
#include "base/Files.h"
#include "proto/Messages.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <limits>

namespace tarrowind::proto {
namespace {

/// Pipes `input` through protoc with `--encode` or `--decode`.
std::string runProtoc(const std::string& mode, const std::string& type, const std::string& input)
{
    // Three octal digits for each byte, 'a' = 97 being \141, keep quotes and zero bytes away from
    // the shell. The input grows fourfold: 17,000 bytes become 68,000 characters, and Linux takes
    // at most 128 KiB in one argument.
    std::string escaped;
    for (const unsigned char byte : input)
        escaped += {'\\', static_cast<char>('0' + byte / 64), static_cast<char>('0' + byte / 8 % 8),
                    static_cast<char>('0' + byte % 8)};
    // The directory is changed first because protoc and the schema are named relative to it.
    const std::string command = "cd '" + executableDirectory().string() + "/tests/proto' && printf '" + escaped +
                                "' | ./protoc -I schema Operations.proto " + mode + "=com.quillfen.tarrowind.proto." +
                                type;

    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    // fgetc() gives an int so that the byte FF, common in binary output, is not taken for the end.
    for (int byte = 0; (byte = std::fgetc(pipe)) != EOF;)
        output += static_cast<char>(byte);
    // The status is that of protoc, the last command of the pipe. A failure is recorded, but the
    // output is still returned.
    EXPECT_EQ(pclose(pipe), 0);
    return output;
}

/// Every type and label that the schema uses, at the ends of their ranges.
constexpr const char* REPLY_TEXT = R"(
    type: SyncPlayer
    notifications { sequencedTimestamp: "n1" timestamp: -9223372036854775808 notificationType: GemsReward
                    message: "" title: "宝石" autoClaim: true resourceRewardNotification { amount: -2147483648 } }
    serverTime: 1710331200000
    respSyncPlayer {
        playerState {
            clide: "p1"
            profile { clide: "p1" xp: 0 teamEntries { teamId: 4 teamCardIds: [1, 2147483647] }
                      lastClaimedRewardId: 0 lastDailyRewardClaimTime: 0 activeTeam: 4
                      lastLoginTime: 9223372036854775807
                      locationEntriesLeft { locationId: "mine" entriesLeft: 4294967295 } }
            playerTokens { setting { musicOn: false } cookies {} }
            claimedRewardCollectionIds: ["a", "", "b"]
        }
    }
    respQuickCombat { isBattleWon: false }
    respRefreshPvPMatch { matchedMaps { refId: "arena" makingTime: 1 layers { layerNumber: 0 name: "Ada" playerLevel: 3
        enemies { id: 1 refId: "rat" level: 1 bonusAttack: 2 bonusDefence: 3 bonusSpeed: -0.1 bonusHealth: 4
                  currentAttack: 5 currentDefence: 6 currentSpeed: 3.4e38 currentHealth: 7 } } } }
)";

BaseResp sampleReply()
{
    using Int32 = std::numeric_limits<std::int32_t>;
    using Int64 = std::numeric_limits<std::int64_t>;

    // Holds the same values as REPLY_TEXT, so the two must be changed together. Values without a
    // name follow the order of the struct, which can differ from the text: a layer has its enemies
    // before its name.
    BaseResp reply{.type = ReqRepType::SyncPlayer, .serverTime = 1'710'331'200'000};
    reply.notifications.push_back({"n1", Int64::min(), NotificationTypeTO::GemsReward, "", "宝石", true,
                                   ResourceRewardNotificationTO{Int32::min()}});
    // lastClaimedRewardId and lastDailyRewardClaimTime are 0 in the text and left out here: unset,
    // they have to be written as zeros for the bytes to match.
    reply.respSyncPlayer.ensure().playerState = PlayerStateTO{
        .clide = "p1",
        .profile = PlayerProfileTO{.clide = "p1",
                                   .xp = 0,
                                   .teamEntries = {{4, {1, Int32::max()}}},
                                   .activeTeam = 4,
                                   .lastLoginTime = Int64::max(),
                                   .locationEntriesLeft = {{"mine", 4'294'967'295}}},
        .playerTokens = PlayerTokenTO{.setting = SettingTO{.musicOn = false}, .cookies = CookiesTO{}},
        .claimedRewardCollectionIds = {"a", "", "b"},
    };
    reply.respQuickCombat.emplace();
    const CharacterCardTO enemy{1, "rat", 1, 2, 3, -0.1F, 4, 5, 6, 3.4e38F, 7};
    reply.respRefreshPvPMatch.ensure().matchedMaps.push_back({"arena", {{0, {enemy}, "Ada", 3}}, 1});
    return reply;
}

TEST(StockProtoc, ItsBytesAndOursHoldTheSameValues)
{
    const std::string theirs = runProtoc("--encode", "BaseResp", REPLY_TEXT);

    // Both directions are needed: equal values show that we read its bytes, equal bytes that we
    // write the same ones.
    EXPECT_TRUE(decode<BaseResp>(theirs) == sampleReply());
    EXPECT_EQ(encode(sampleReply()), theirs);
}

TEST(StockProtoc, LengthsOfMoreThanOneByteInsideEachOtherAreItsBytes)
{
    // Near 127, the cookie's length grows and only then makes the list's grow; the largest takes three bytes.
    for (const std::size_t size : {123, 124, 125, 126, 127, 17'000}) {
        // At 125 letters the cookie has 1 + 1 + 125 = 127 bytes and its length fits one byte; at
        // 126 it has 128 and needs two. At 17,000 it has 17,004, past the 16,383 that two bytes
        // hold.
        const std::string value(size, 'x');
        const PlayerTokenTO tokens{.onboardingTokens = {"before"},
                                   .cookies = CookiesTO{{{.value = value}, {.name = "after"}}}};
        const std::string text = "onboardingTokens: \"before\"\ncookies {\n  cookies { value: \"" + value +
                                 "\" }\n  cookies { name: \"after\" }\n}\n";

        EXPECT_EQ(encode(tokens), runProtoc("--encode", "PlayerTokenTO", text)) << size;
    }
}

TEST(StockProtoc, ReadsBackWhatWeWriteOutOfNumberOrder)
{
    // We write field 3001 before field 3000, and protoc prints by number, so reqDebug comes first
    // in the expected text.
    const BaseReq request{.type = ReqRepType::Debug,
                          .reqLinkedAccountConflictCheck = ReqLinkedAccountConflictCheck{.googlePlayId = "g"},
                          .reqDebug = ReqDebug{DebugType::DEBUG_ERROR}};

    EXPECT_EQ(runProtoc("--decode", "BaseReq", encode(request)),
              "type: Debug\n"
              "reqDebug {\n  type: DEBUG_ERROR\n}\n"
              "reqLinkedAccountConflictCheck {\n  googlePlayId: \"g\"\n}\n");
}

} // namespace
} // namespace tarrowind::proto
