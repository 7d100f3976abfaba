/*
 * Checks that the decoder takes a list or a text up to the bound in the schema and refuses it at
 * one more. A walk over messageShapes() finds the messages that can arrive, small builders write
 * the wire bytes of one field by hand, without the encoder, and refusalOf() turns the decoder's
 * answer into text to compare. The last test makes a table from the same shapes, so changing a
 * bound also means changing the document it is compared with.
 */
#include "base/Files.h"
#include "proto/Codec.h"
#include "proto/Shapes.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <vector>

namespace tarrowind::proto {
namespace {

/// What the game decodes from outside: the three parts of a reply, the content kept on the device and the leaderboard
/// wins kept in the preferences. Whatever these hold can arrive too.
constexpr std::string_view ARRIVING[] = {"ProxyResp", "ServerHeaderResp", "BaseResp", "GameContentTO",
                                         "LeaderboardWinDataTO"};

const MessageShape& shapeOf(std::string_view name)
{
    // `shapes` is gone after the return, so messageShapes() has to give a view of lasting storage;
    // the pointers kept by arrivingMessages() need the same.
    const auto shapes = messageShapes();
    const auto shape = std::ranges::find(shapes, name, &MessageShape::name);
    // Throwing makes a misspelt root, or a field type without a shape, fail the test instead of
    // shortening the walk.
    if (shape == shapes.end())
        throw std::invalid_argument(std::string(name) + " is no message of the schema");
    return *shape;
}

/// Every message that can arrive, in the order of the schema.
std::vector<const MessageShape*> arrivingMessages()
{
    std::set<std::string_view> reached;
    std::vector<std::string_view> waiting(std::begin(ARRIVING), std::end(ARRIVING));
    while (!waiting.empty()) {
        const std::string_view name = waiting.back();
        waiting.pop_back();
        // insert().second is false for a name met before, which ends the walk when messages refer
        // to each other in a circle.
        if (!reached.insert(name).second)
            continue;
        for (const FieldShape& field : shapeOf(name).fields) {
            if (field.kind == FieldShape::Kind::Message)
                waiting.push_back(field.type);
        }
    }
    // The stack leaves the names in no useful order; a second pass over the schema restores the
    // declared one, which the table's rows follow.
    std::vector<const MessageShape*> messages;
    for (const MessageShape& shape : messageShapes()) {
        if (reached.contains(shape.name))
            messages.push_back(&shape);
    }
    return messages;
}

// Seven bits to a byte, lowest first, the top bit set while more follow: 300 gives 0x2C | 0x80 =
// AC, then 300 >> 7 = 2, so AC 02. Zero skips the loop and is still one byte.
std::string varint(std::uint64_t value)
{
    std::string bytes;
    for (; value >= 0x80; value >>= 7)
        bytes += static_cast<char>((value & 0x7F) | 0x80);
    return bytes + static_cast<char>(value);
}

std::string key(const FieldShape& field, bool lengthDelimited)
{
    // Lists of numbers can be written with a key for each value or as one packed run, hence the
    // flag: a float field 3 has the key 1D for one value and 1A for a run.
    const unsigned wireType = lengthDelimited ? 2 : field.kind == FieldShape::Kind::Float ? 5 : 0;
    return varint(std::uint64_t{field.number} << 3 | wireType);
}

/// The smallest value of the field's type, after its key.
std::string emptyValue(const FieldShape& field)
{
    switch (field.kind) {
    case FieldShape::Kind::Varint: return key(field, false) + varint(0);
    case FieldShape::Kind::Float: return key(field, false) + std::string(4, '\0');
    case FieldShape::Kind::Text:
    case FieldShape::Kind::Message: return key(field, true) + varint(0);
    }
    return {};
}

std::string repeat(const std::string& bytes, std::size_t count)
{
    std::string all;
    all.reserve(bytes.size() * count);
    for (std::size_t i = 0; i < count; ++i)
        all += bytes;
    return all;
}

/// `count` entries of the list: in one run, or cut in two by a field that the message does not declare.
std::string entries(const MessageShape& message, const FieldShape& field, std::size_t count, bool scattered)
{
    const std::string one = emptyValue(field);
    if (!scattered)
        return repeat(one, count);
    // One more than the highest number in the message belongs to none of its fields. The decoder
    // has to step over that field and go on counting the list. An odd count stays whole: 5 is cut
    // into 2 and 3.
    std::uint32_t undeclared = 1;
    for (const FieldShape& other : message.fields)
        undeclared = std::max(undeclared, other.number + 1);
    return repeat(one, count / 2) + varint(std::uint64_t{undeclared} << 3) + varint(1) + repeat(one, count - count / 2);
}

/// What decoding `bytes` as the message says: "" when it is taken.
std::string refusalOf(const MessageShape& message, const std::string& bytes)
{
    try {
        message.decode(bytes, MAX_DECODED_SIZE);
        return "";
    } catch (const DecodeError& error) {
        return error.what();
    }
}

TEST(Bounds, EveryListAndTextThatCanArriveDeclaresItsBound)
{
    // Gathering the names lets one failure list them all; zero means that no bound is declared.
    // The size check at the end is needed because a walk that reached nothing would leave this
    // list empty too.
    std::vector<std::string> unbounded;
    for (const MessageShape* message : arrivingMessages()) {
        for (const FieldShape& field : message->fields) {
            if (field.repeated && field.mostEntries == 0)
                unbounded.push_back(fmt::format("{}.{}: entries", message->name, field.name));
            if (field.kind == FieldShape::Kind::Text && field.mostBytes == 0)
                unbounded.push_back(fmt::format("{}.{}: bytes", message->name, field.name));
        }
    }
    EXPECT_EQ(unbounded, std::vector<std::string>{});
    EXPECT_GT(arrivingMessages().size(), 90U) << "the walk reaches the content, the state and every reply";
}

TEST(Bounds, AListTakesAsManyEntriesAsItsBoundAndIsRefusedAtOneMore)
{
    for (const MessageShape* message : arrivingMessages()) {
        for (const FieldShape& field : message->fields) {
            if (field.mostEntries == 0)
                continue;
            const std::string name = fmt::format("{}.{}", message->name, field.name);
            const std::string refusal = fmt::format("The list {} holds more than {} entries", name, field.mostEntries);
            for (const bool scattered : {false, true}) {
                EXPECT_EQ(refusalOf(*message, entries(*message, field, field.mostEntries, scattered)), "") << name;
                EXPECT_EQ(refusalOf(*message, entries(*message, field, field.mostEntries + 1, scattered)), refusal)
                    << name << (scattered ? ", scattered" : ", in one run");
            }
            if (field.kind == FieldShape::Kind::Varint || field.kind == FieldShape::Kind::Float) {
                // A packed run has one key for all its values, so the key is cut off here, leaving
                // one byte for a varint or four for a float.
                const std::string value = emptyValue(field).substr(key(field, false).size());
                const auto packed = [&](std::size_t count) {
                    const std::string run = repeat(value, count);
                    return key(field, true) + varint(run.size()) + run;
                };
                EXPECT_EQ(refusalOf(*message, packed(field.mostEntries)), "") << name << ", packed";
                // The first run fills the list and the second adds one value, so the count has to
                // carry over between runs.
                EXPECT_EQ(refusalOf(*message, packed(field.mostEntries) + packed(1)), refusal) << name << ", packed";
            }
        }
    }
}

TEST(Bounds, ATextTakesAsManyBytesAsItsBoundAndIsRefusedAtOneMore)
{
    for (const MessageShape* message : arrivingMessages()) {
        for (const FieldShape& field : message->fields) {
            if (field.mostBytes == 0)
                continue;
            const std::string name = fmt::format("{}.{}", message->name, field.name);
            // In a list of texts this is a single entry: the bound holds for one text, not for
            // their sum.
            const auto text = [&](std::size_t size) {
                return key(field, true) + varint(size) + std::string(size, 'x');
            };
            EXPECT_EQ(refusalOf(*message, text(field.mostBytes)), "") << name;
            EXPECT_EQ(refusalOf(*message, text(field.mostBytes + 1)),
                      fmt::format("The text {} is longer than {} bytes", name, field.mostBytes))
                << name;
        }
    }
}

TEST(Bounds, AnEntryPastTheBoundDeepInsideRefusesTheWholeMessage)
{
    // A language of the content, inside the content, inside a sync reply: each length is written as it is known.
    const auto field = [](std::uint32_t number, const std::string& value) {
        return varint(std::uint64_t{number} << 3 | 2) + varint(value.size()) + value;
    };
    const auto reply = [&](std::size_t texts) {
        // Each empty text is the two bytes 12 00. The 50,000 below is written out, so a new bound
        // in the schema needs a new number here.
        const std::string language = field(1, "en") + repeat(field(2, ""), texts);
        return field(500, field(2, field(25, language)));
    };
    EXPECT_EQ(refusalOf(shapeOf("BaseResp"), reply(50'000)), "");
    EXPECT_EQ(refusalOf(shapeOf("BaseResp"), reply(50'001)), "The list LangTO.texts holds more than 50000 entries");
}

// The table of docs/bounds.md

std::string withThousands(std::uint32_t number)
{
    std::string digits = std::to_string(number);
    // `at` is signed because it passes below zero: "50000" gets a comma at 2 and the loop ends at
    // -1, while "999" starts at 0 and gets none.
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    return digits;
}

// Both markers include their line end, so the table starts right after the first and stops right
// before the second.
constexpr std::string_view TABLE_START = "<!-- The table below is made from the schema. -->\n";
constexpr std::string_view TABLE_END = "<!-- The table above is made from the schema. -->\n";

/// One row for each message that can arrive and holds a list or a text.
std::string tableOfBounds()
{
    std::string table = "| Message | Entries of a list, at most | Bytes of a text (of each, in a list), at most |\n"
                        "|---|---|---|\n";
    for (const MessageShape* message : arrivingMessages()) {
        std::vector<std::string> lists;
        std::vector<std::string> texts;
        for (const FieldShape& field : message->fields) {
            if (field.mostEntries != 0)
                lists.push_back(fmt::format("{} {}", field.name, withThousands(field.mostEntries)));
            if (field.mostBytes != 0)
                texts.push_back(fmt::format("{} {}", field.name, withThousands(field.mostBytes)));
        }
        if (!lists.empty() || !texts.empty())
            table += fmt::format("| `{}` | {} | {} |\n", message->name, fmt::join(lists, ", "), fmt::join(texts, ", "));
    }
    return table;
}

TEST(Bounds, TheTableOfBoundsShowsTheSchemasOwn)
{
    const auto documentPath = executableDirectory() / "tests/proto/bounds.md";
    std::ifstream file(documentPath);
    std::stringstream read;
    read << file.rdbuf();
    const std::string document = read.str();
    const auto start = document.find(TABLE_START);
    const auto end = document.find(TABLE_END);
    ASSERT_NE(start, std::string::npos) << "docs/bounds.md marks where the schema's table goes";
    ASSERT_NE(end, std::string::npos);
    // Markers in the wrong order would make the unsigned subtraction below wrap into a huge
    // length.
    ASSERT_LT(start, end);

    const auto tableStart = start + TABLE_START.size();
    const std::string table = tableOfBounds();
    if (document.substr(tableStart, end - tableStart) != table) {
        const auto fixed = executableDirectory() / "tests/proto/bounds.md.new";
        // The stream is a temporary, so the file is closed when this statement ends, before the
        // failure names it.
        std::ofstream(fixed) << document.substr(0, tableStart) << table << document.substr(end);
        ADD_FAILURE() << "docs/bounds.md differs from the schema: " << fixed.string() << " is the document as it "
                      << "should be";
    }
}

} // namespace
} // namespace tarrowind::proto
