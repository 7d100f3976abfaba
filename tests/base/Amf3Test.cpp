/*
 * Holds the AMF3 codec to exact bytes and then to its limits. The small cases compare encode with
 * written-out bytes and give the same bytes to decode, so a mistake made alike in both directions
 * still shows. The later ones measure a value with decodedMemory and use that figure as the bound
 * of decode and decodeItems, which must accept it and throw FormatError at one byte less.
 */
#include "base/Amf3.h"
#include "base/Numbers.h"

#include <gtest/gtest.h>

namespace tarrowind::amf3 {

TEST(Amf3, WritesARepeatedStringAsAReference)
{
    const Value yes{std::string("true")};
    const Bytes bytes = encode({Record{.members = {{"a", yes}, {"b", yes}}}});
    // Member names enter the string table too: "a" is index 0 and "true" index 1, so the second
    // value is 0x06 0x02, the index shifted left with its low bit clear. A literal sets that bit,
    // as 0x09 does for four characters.
    EXPECT_EQ(bytes, (Bytes{0x0A, 0x0B, 0x01, 0x03, 'a', 0x06, 0x09, 't', 'r', 'u', 'e', 0x03, 'b', 0x06, 0x02, 0x01}));
    EXPECT_EQ(*decode(bytes).as<Record>()->find("b")->as<std::string>(), "true");
}

TEST(Amf3, IntegersTakeOneToFourBytesAndThenBecomeReals)
{
    // Seven bits go in each byte but a fourth, which holds eight: 29 bits in all, read as signed.
    // So 128 is 0x81 0x00 (1 * 128 + 0), -1 is all ones, and 1 << 28, one past the largest such
    // integer, is written as an eight-byte real.
    const std::pair<std::int32_t, Bytes> cases[] = {
        {127, {0x04, 0x7F}},
        {128, {0x04, 0x81, 0x00}},
        {0x1FFFFF, {0x04, 0xFF, 0xFF, 0x7F}},
        {0x200000, {0x04, 0x80, 0xC0, 0x80, 0x00}},
        {-1, {0x04, 0xFF, 0xFF, 0xFF, 0xFF}},
        {1 << 28, {0x05, 0x41, 0xB0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& [number, bytes] : cases) {
        EXPECT_EQ(encode({number}), bytes);
        EXPECT_EQ(decode(bytes).number(), number);
    }
}

TEST(Amf3, TypedObjectsShareTheirTraits)
{
    const auto particle = [](Value x) { return Value{Record{"P", {{"x", x}}}}; };
    Bytes bytes{0x09, 0x05, 0x01, 0x0A, 0x13, 0x03, 'P', 0x03, 'x', 0x04, 0x07, 0x0A, 0x01, 0x03};
    EXPECT_EQ(encode({Array{particle({7}), particle({true})}}), bytes);

    // A third item, which refers to the first.
    bytes[1] = 0x07;
    // Objects are numbered as they begin, so the outer array is 0 and the first particle 1; 0x02
    // is that 1 shifted left.
    bytes.insert(bytes.end(), {0x0A, 0x02});
    const Array items = *decode(bytes).as<Array>();
    EXPECT_EQ(items.at(1).as<Record>()->classAlias, "P");
    EXPECT_TRUE(*items.at(1).as<Record>()->find("x")->as<bool>());
    EXPECT_EQ(items.at(2).as<Record>()->find("x")->number(), 7);
}

TEST(Amf3, AReferenceCostsTheCopyThatItMakesAndIsRefusedPastTheBound)
{
    // An array of a typed object and of references to it.
    const auto repeated = [](std::uint8_t references) {
        // The item count shares its byte with the literal bit, which stays a single byte up to 63
        // items, that is 62 references.
        Bytes bytes{0x09, std::uint8_t((references + 1) << 1 | 1), 0x01, 0x0A, 0x13, 0x03, 'P', 0x03, 'x', 0x04, 0x07};
        for (int reference = 0; reference < references; ++reference)
            bytes.insert(bytes.end(), {0x0A, 0x02});
        return bytes;
    };
    const std::size_t one = decodedMemory(repeated(0));
    const std::size_t two = decodedMemory(repeated(1));
    const std::size_t three = decodedMemory(repeated(2));
    // Each reference takes two bytes of input but must be charged as a whole record with its
    // member, at the same price every time.
    EXPECT_EQ(three - two, two - one);
    EXPECT_GT(two - one, sizeof(Member) + sizeof(Record));

    const Bytes bytes = repeated(2);
    const Array items = *decode(bytes, three).as<Array>();
    ASSERT_EQ(items.size(), 3U);
    EXPECT_EQ(items[2].as<Record>()->classAlias, "P");
    EXPECT_EQ(items[2].as<Record>()->find("x")->number(), 7);
    EXPECT_THROW(decode(bytes, three - 1), FormatError);
}

TEST(Amf3, AnArraysItemsAreHandedOverOneAtATimeWithinTheBoundOfAll)
{
    // Two typed objects sharing their traits, and a third that refers to the first, which is gone by then.
    const Bytes bytes{0x09, 0x07, 0x01, 0x0A, 0x13, 0x03, 'P', 0x03, 'x', 0x04, 0x07, 0x0A, 0x01, 0x03, 0x0A, 0x02};
    std::size_t count = 0;
    std::vector<std::string> items;
    std::size_t allowedByCount = MAX_DECODED_MEMORY;
    const auto counted = [&](std::size_t announced) {
        // The count must arrive before the first item, which is why items is cleared before a
        // further decoding of the array.
        EXPECT_TRUE(items.empty());
        count = announced;
        return allowedByCount;
    };
    const auto take = [&](const Value& item) {
        const Value& x = *item.as<Record>()->find("x");
        items.push_back(item.as<Record>()->classAlias + (x.as<bool>() ? "true" : std::to_string(toInt(x.number()))));
    };
    decodeItems(bytes, decodedMemory(bytes), counted, take);
    EXPECT_EQ(count, 3U);
    EXPECT_EQ(items, (std::vector<std::string>{"P7", "Ptrue", "P7"}));

    items.clear();
    EXPECT_THROW(decodeItems(bytes, decodedMemory(bytes) - 1, counted, take), FormatError);
    // The count may bound them more closely.
    allowedByCount = decodedMemory(bytes);
    items.clear();
    EXPECT_NO_THROW(decodeItems(bytes, MAX_DECODED_MEMORY, counted, take));
    allowedByCount = decodedMemory(bytes) - 1;
    items.clear();
    EXPECT_THROW(decodeItems(bytes, MAX_DECODED_MEMORY, counted, take), FormatError);
    // The bound is made wide again so that the next refusal comes from the root being a string,
    // not from its cost.
    allowedByCount = MAX_DECODED_MEMORY;
    items.clear();
    EXPECT_THROW(decodeItems(Bytes{0x06, 0x01}, MAX_DECODED_MEMORY, counted, take), FormatError);
    // The array within itself.
    EXPECT_THROW(decodeItems(Bytes{0x09, 0x03, 0x01, 0x09, 0x00}, MAX_DECODED_MEMORY, counted, take), FormatError);
}

TEST(Amf3, RefusesHostileBytes)
{
    Bytes deep;
    for (int level = 0; level < 10'000; ++level)
        deep.insert(deep.end(), {0x09, 0x03, 0x01});

    // Each array holds the one before it twice.
    Bytes doubling{0x09, 0x7F, 0x01, 0x09, 0x01, 0x01};
    // The loop adds 62 arrays, which with the empty one make the 63 that 0x7F announces. Array k +
    // 1 refers twice to array k, so 440 bytes would unfold into 2^62 copies of the empty array.
    for (std::uint8_t reference = 2; reference <= 124; reference += 2)
        doubling.insert(doubling.end(), {0x09, 0x05, 0x01, 0x09, reference, 0x09, reference});

    // Twenty arrays deep, and twenty more around a copy of it.
    Bytes deepCopy{0x09, 0x05, 0x01};
    // Reading goes only 21 arrays deep, but the second chain ends in a reference to the first, so
    // the finished value would be 41 deep. Depth has to be counted through copies as well.
    for (int twice = 0; twice < 2; ++twice) {
        for (int level = 0; level < 20; ++level)
            deepCopy.insert(deepCopy.end(), {0x09, 0x03, 0x01});
        const Bytes innermost = twice == 0 ? Bytes{0x01} : Bytes{0x09, 0x02};
        deepCopy.insert(deepCopy.end(), innermost.begin(), innermost.end());
    }

    const std::pair<const char*, Bytes> cases[] = {
        {"empty", {}},
        {"string longer than the data", {0x06, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"array longer than the data", {0x09, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}},
        {"unknown string", {0x06, 0x00}},
        {"unknown traits", {0x0A, 0x01}},
        {"cycle", {0x09, 0x03, 0x01, 0x09, 0x00}},
        {"unknown marker", {0x42}},
        {"trailing bytes", {0x01, 0x01}},
        {"deep", deep},
        {"doubling", doubling},
        {"a copy nested too deeply", deepCopy},
    };
    for (const auto& [name, bytes] : cases)
        EXPECT_THROW(decode(bytes), FormatError) << name;
}

} // namespace tarrowind::amf3
