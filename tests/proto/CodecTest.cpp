/*
 * Pins down the wire form of the messages byte by byte, with the expected bytes written as hex.
 * Where writing and reading mirror each other, expectWireForm() checks both directions at once.
 * Where the decoder takes more forms than the encoder writes, a test decodes first and then
 * compares what encoding gives back. errorOf() covers refused input by the exact text of the
 * error, so rewording an error means changing it here as well.
 */
#include "proto/Messages.h"
#include "support/Hex.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tarrowind::proto {
namespace {

using testing::ElementsAre;

// Fits only bytes that the encoder itself would write. Packed lists, left-out required fields or
// undeclared fields ahead of declared ones decode well but come back as other bytes.
template <class Message>
void expectWireForm(const Message& message, const std::string& bytes)
{
    EXPECT_EQ(encode(message), bytes);
    EXPECT_TRUE(decode<Message>(bytes) == message) << testing::PrintToString(bytes);
}

// Gives "no error" when decoding succeeds, so a missing refusal shows up in the comparison.
template <class Message>
std::string errorOf(const std::string& hex)
{
    try {
        decode<Message>(fromHex(hex));
        return "no error";
    } catch (const DecodeError& error) {
        return error.what();
    }
}

TEST(Codec, RequestBodiesHaveTheBytesThatTheServerExpects)
{
    // D4 08 is 0x54 + 8 * 128 = 1108, the type. DA 1F is 4058 = 507 * 8 + 2, so field 507 with a
    // length, and 00 is that length: a part that is present but empty is still written.
    expectWireForm(BaseReq{.type = ReqRepType::AccountReset, .reqAccountReset = ReqAccountReset{}},
                   fromHex("08 D4 08 DA 1F 00"));
    expectWireForm(BaseReq{.type = ReqRepType::LeaderboardList, .reqLeaderboardList = ReqLeaderboardList{}},
                   fromHex("08 D7 08 F2 1F 00"));
    expectWireForm(BaseReq{.type = ReqRepType::Debug, .reqDebug = ReqDebug{DebugType::DEBUG_ERROR}},
                   fromHex("08 B8 17 C2 BB 01 02 08 03"));
    expectWireForm(ReqEnterLocation{"theOldTower", Currency::CurrencyStamina},
                   fromHex("0A 0B") + "theOldTower" + fromHex("10 03"));
    // A layerNumber set to zero is written as 10 00, while one that is not set is left out, as the
    // next check shows. isBattleWon is written either way.
    expectWireForm(ReqPvPExitLocation{.isBattleWon = true, .layerNumber = 0}, fromHex("08 01 10 00"));
    expectWireForm(ReqPvPExitLocation{}, fromHex("08 00"));
    expectWireForm(ReqEvolveCharacter{{7, 9}, 5}, fromHex("08 07 08 09 10 05"));
    expectWireForm(ReqEvolveCharacter{{7, 9}, 5, Currency::CurrencyGems}, fromHex("08 07 08 09 10 05 18 02"));
}

TEST(Codec, AuditsHaveTheBytesThatTheServerExpects)
{
    using enum AuditChangeType;
    // 2^40 has 35 zero bits at its low end, which fill five bytes of 80; the rest is 2^5 = 0x20.
    expectWireForm(BaseAuditChange{.type = BattleUseTarot,
                                   .auditChangeTime = std::int64_t{1} << 40,
                                   .battleUseTarotAuditChange = BattleUseTarotAuditChange{}},
                   fromHex("10 B0 02 18 80 80 80 80 80 20 A2 19 00"));
    // The time was not set and is still written, as 18 00, but the cookie's unset value leaves no
    // trace. The length 07 is five bytes of name and two of the flag.
    expectWireForm(BaseAuditChange{.type = SetCookie,
                                   .setCookieAuditChange = SetCookieAuditChange{.name = "abc", .delete_ = true}},
                   fromHex("10 6C 18 00 82 0D 07 0A 03 61 62 63 18 01"));
    expectWireForm(BaseAuditChange{.buyContinueAuditChange = BuyContinueAuditChange{},
                                   .equipTarotAuditChange = EquipTarotAuditChange{},
                                   .battleLayerEndAuditChange = BattleLayerEndAuditChange{}},
                   fromHex("10 00 18 00 DA 0C 00 92 0D 00 9A 19 00"));
    expectWireForm(SetCookieAuditChange{"lastUnlockedLocation", "theOldTower"},
                   fromHex("0A 14") + "lastUnlockedLocation" + fromHex("12 0B") + "theOldTower");
    expectWireForm(SaveTeamAuditChange{{12, 300}}, fromHex("10 0C 10 AC 02"));
    // A float is four bytes, lowest first: 0.85F is 0x3F59999A.
    expectWireForm(BattleSkillAttackAuditChange{.attackerId = 4, .skillScore = 0.85F}, fromHex("08 04 1D 9A 99 59 3F"));
    expectWireForm(BattleSkillAttackAuditChange{.skillScore = 0.851F}, fromHex("08 00 1D 23 DB 59 3F"));
}

TEST(Codec, FieldsAreWrittenInTheOrderOfTheirDeclaration)
{
    // CA BB 01 is the key of field 3001 and C2 BB 01 that of field 3000, so sorting fields by
    // number would change these bytes.
    expectWireForm(BaseReq{.reqLinkedAccountConflictCheck = ReqLinkedAccountConflictCheck{}, .reqDebug = ReqDebug{}},
                   fromHex("08 00 CA BB 01 00 C2 BB 01 02 08 00"));
}

TEST(Codec, EnumerationsAreOpenAndNegativeNumbersTakeTenBytes)
{
    expectWireForm(BaseReq{ReqRepType{77}}, fromHex("08 4D"));
    // A negative number is widened to 64 bits before it is written: nine bytes of seven bits and
    // one for the last bit. The unsigned 0xFFFFFFFF below has no sign to widen and takes five.
    expectWireForm(BaseReq{ReqRepType{-1}}, fromHex("08 FF FF FF FF FF FF FF FF FF 01"));
    expectWireForm(RespRefillTarot{-1}, fromHex("08 FF FF FF FF FF FF FF FF FF 01"));
    expectWireForm(LocationEntriesLeft{"", 0xFFFFFFFF}, fromHex("0A 00 10 FF FF FF FF 0F"));
}

TEST(Codec, ADefaultIsReadButNotWritten)
{
    // The three settings read as true although nothing was set, and encoding still gives no bytes:
    // the default comes from the accessor and is not stored.
    const auto untouched = decode<SettingTO>("");
    EXPECT_TRUE(untouched.soundOnOrDefault() && untouched.pushOnOrDefault() && untouched.musicOnOrDefault());
    EXPECT_FALSE(LocationTO{}.isPvPOrDefault());
    EXPECT_FALSE(decode<SettingTO>(fromHex("18 00")).musicOnOrDefault());

    expectWireForm(untouched, "");
    expectWireForm(SettingTO{.soundOn = true}, fromHex("08 01"));
    // The value is 0x10 << 28 = 2^32. Cut to 32 bits before the test against zero, it would read
    // as false.
    EXPECT_EQ(decode<SettingTO>(fromHex("08 80 80 80 80 10")).soundOn, true) << "2^32 is not zero";
}

TEST(Codec, AMissingRequiredFieldReadsAsZeroOrAsNoMessage)
{
    const auto month = decode<LeaderboardRankMonthTO>("");
    EXPECT_EQ(encode(month), fromHex("08 00"));
    EXPECT_FALSE(month.leaderboardRank);
    // A missing number can stand in as zero, but a missing message has nothing to point at, so
    // reaching through it throws.
    EXPECT_THROW(static_cast<void>(month.leaderboardRank->rankName), MissingPartError);

    const auto withEmptyRank = decode<LeaderboardRankMonthTO>(fromHex("12 00"));
    // Reading and writing again is not the same bytes here: the empty rank gains its required
    // fields, 08 00 and 12 00, and its length goes from 0 to 4.
    EXPECT_EQ(encode(withEmptyRank), fromHex("08 00 12 04 08 00 12 00"));
    EXPECT_FALSE(withEmptyRank == month);
}

TEST(Codec, NumberListsAreReadPackedOrNot)
{
    // One list in three forms: a single 1, a packed run of three bytes holding 2 and 300, a single
    // 4, and an empty run that adds nothing. Writing uses a key for each number.
    const auto evolve = decode<ReqEvolveCharacter>(fromHex("08 01 0A 03 02 AC 02 10 05 08 04 0A 00"));
    EXPECT_THAT(evolve.evoMaterialCharacterIds, ElementsAre(1, 2, 300, 4));
    EXPECT_EQ(encode(evolve), fromHex("08 01 08 02 08 AC 02 08 04 10 05"));

    const auto location = decode<LocationTO>(fromHex("AA 01 08 00 00 80 3F 00 00 00 40 AD 01 00 00 40 40"));
    EXPECT_THAT(location.extraButton, ElementsAre(1, 2, 3));
}

TEST(Codec, AListSplitIntoRunsKeepsItsOrderAndACutRunStillFails)
{
    // 98 06 is the key of an undeclared field 99. It cuts the list in two, yet the cookies keep
    // their order and it is written after them.
    const auto cookies = decode<CookiesTO>(fromHex("0A 00 0A 03 0A 01 61 98 06 05 0A 03 0A 01 62 0A 00"));
    ASSERT_EQ(cookies.cookies.size(), 4);
    EXPECT_EQ(cookies.cookies[1].name, "a");
    EXPECT_EQ(cookies.cookies[2].name, "b");
    EXPECT_EQ(encode(cookies), fromHex("0A 00 0A 03 0A 01 61 0A 03 0A 01 62 0A 00 98 06 05"));

    EXPECT_EQ(errorOf<CookiesTO>("0A 00 0A 00 0A 05 0A"), "Invalid message length: 5");
    EXPECT_EQ(errorOf<ReqEvolveCharacter>("08 01 08 02 08 FF"), "Unexpected end of input");
}

TEST(Codec, ADeclaredFieldIgnoresTheWireTypeOfItsKey)
{
    // 0F is field 1 with wire type 7. For a declared field the schema decides how to read it; an
    // undeclared one is refused with such a type, as its length is unknown.
    EXPECT_EQ(decode<RespRefillTarot>(fromHex("0F 07")).gems, 7);
    EXPECT_EQ(decode<ReqRefillTarot>(fromHex("08 01 61")).tarotId, "a");
}

TEST(Codec, UndeclaredFieldsAreWrittenBackAfterTheDeclaredOnes)
{
    // Fields 99 to 102 cover the wire types 0, 1, 2 and 5, and 99 comes twice: both values are
    // kept, in order.
    const std::string undeclared =
        "98 06 05  98 06 04  A1 06 01 02 03 04 05 06 07 08  AA 06 02 68 69  B5 06 01 02 03 04 ";
    EXPECT_EQ(encode(decode<RespRefillTarot>(fromHex(undeclared + "08 07"))), fromHex("08 07 " + undeclared));

    // The undeclared field stays inside the cookie it came in.
    const auto nested = decode<CookiesTO>(fromHex("0A 05 98 06 05 0A 00"));
    EXPECT_EQ(encode(nested), fromHex("0A 05 0A 00 98 06 05"));
}

TEST(Codec, TextsOfEveryShortLengthAreWrittenWhole)
{
    // Short texts are copied word by word: each length has its own way, and its neighbours must stay untouched.
    for (std::size_t length = 0; length <= 40; ++length) {
        std::string text;
        for (std::size_t i = 0; i < length; ++i)
            text += static_cast<char>('a' + i % 26);
        const SetCookieAuditChange change{.name = text, .value = "z"};
        // Lengths are cast to one byte, which holds below 128. The longest is 2 * 40 + 4 = 84;
        // from 62 letters on it would need two bytes.
        const std::string bytes = fromHex("0A") + static_cast<char>(length) + text + fromHex("12 01") + "z";
        expectWireForm(change, bytes);
        expectWireForm(CookiesTO{{{.name = text}, {.name = text, .value = text}}},
                       fromHex("0A") + static_cast<char>(length + 2) + fromHex("0A") + static_cast<char>(length) +
                           text + fromHex("0A") + static_cast<char>(2 * length + 4) + fromHex("0A") +
                           static_cast<char>(length) + text + fromHex("12") + static_cast<char>(length) + text);
    }
}

TEST(Codec, NestedLengthsGrowWithTheirMessages)
{
    // A request's texts are the ones that may be this long.
    for (const std::size_t size : {120, 121, 122, 123, 124, 125, 126, 16'376, 16'380, 16'381, 2'100'000}) {
        // A length takes one byte up to 127, two up to 16,383 and three up to 2,097,151. Inner and
        // outer lengths cross these steps at different sizes, and the second change shows that
        // what follows still lands in its place.
        const ReqAuditChange changes{{{.setCookieAuditChange = SetCookieAuditChange{.value = std::string(size, 'x')}},
                                      {.saveProfileNameAuditChange = SaveProfileNameAuditChange{"after"}}}};
        EXPECT_TRUE(decode<ReqAuditChange>(encode(changes)) == changes) << size;
    }
}

TEST(Codec, BadBytesGiveTheirErrors)
{
    EXPECT_EQ(errorOf<BaseReq>("08 01 08 01"), "Bad data format: BaseReq.type cannot be set twice.");
    EXPECT_EQ(errorOf<SetCookieAuditChange>("18 01 18 01"),
              "Bad data format: SetCookieAuditChange.__delete cannot be set twice.");
    EXPECT_EQ(errorOf<RespExitLocation>("12 00 0A 00 0A 00 12 00"),
              "Bad data format: RespExitLocation.tarotUsedTime cannot be set twice.");
    EXPECT_EQ(errorOf<BaseAuditChange>("A2 19 00 A2 19 00"),
              "Bad data format: BaseAuditChange.battleUseTarotAuditChange cannot be set twice.");

    EXPECT_EQ(errorOf<CookiesTO>("0A 03 0A 00"), "Invalid message length: 3");
    // Added to an offset, a length of 2^64 - 1 would wrap around, so it has to be compared with
    // the bytes left.
    EXPECT_EQ(errorOf<CookiesTO>("0A FF FF FF FF FF FF FF FF FF 01"), "Invalid message length: 18446744073709551615");
    // The text's one byte is there in the input, but past the end of the two-byte cookie.
    EXPECT_EQ(errorOf<CookiesTO>("0A 02 0A 01 61"), "Invalid nested message");
    EXPECT_EQ(errorOf<SaveTeamAuditChange>("12 05 01"), "Invalid message length: 5");
    EXPECT_EQ(errorOf<SaveTeamAuditChange>("12 01 AC 02"), "Invalid packed repeated data");

    EXPECT_EQ(errorOf<CookiesTO>("13"), "Invalid wire type: 3");
    EXPECT_EQ(errorOf<CookiesTO>("14"), "Invalid wire type: 4");
    EXPECT_EQ(errorOf<CookiesTO>("16"), "Invalid wire type: 6");
    EXPECT_EQ(errorOf<CookiesTO>("17"), "Invalid wire type: 7");
    EXPECT_EQ(errorOf<CookiesTO>("00 00"), "Invalid field number: 0");
    // This varint has eleven bytes; 64 bits need at most ten.
    EXPECT_EQ(errorOf<RespRefillTarot>("08 FF FF FF FF FF FF FF FF FF FF 01"), "Invalid varint");

    // Cut in turn within a key, before a length, within a text, before a long text, and within the
    // values of wire types 5, 1 and 2.
    for (const char* cut : {"80", "0A", "0A 02 61", "0A FF 01", "1D 00 00 00", "21 00", "22 01"})
        EXPECT_EQ(errorOf<RaceDamageBonusTO>(cut), "Unexpected end of input") << cut;
}

TEST(Codec, ACopyOfAMessageSharesNothingWithIt)
{
    // The profile is reached through a pointer-like holder, so copying the state has to copy the
    // profile too; otherwise gems would show up in both.
    PlayerStateTO state;
    state.profile.ensure().coins = 5;

    PlayerStateTO copy = state;
    copy.profile.ensure().gems = 6;

    EXPECT_EQ(copy.profile->coins, 5);
    EXPECT_FALSE(state.profile->gems);
}

} // namespace
} // namespace tarrowind::proto
