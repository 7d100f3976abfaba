// Our codec beside libprotobuf's generated code and beside a walk that builds nothing, on the sample world's
// content and on a made-up content message of a live game's size.

#include "WireWalk.h"
#include "base/Bytes.h"
#include "base/Files.h"
#include "proto/GameContent.h"

#include <GameContent.pb.h>
#include <benchmark/benchmark.h>
#include <google/protobuf/arena.h>

namespace tarrowind::proto {
namespace {

using StockContent = com::quillfen::tarrowind::proto::GameContentTO;

constexpr int CARDS = 1500;
constexpr int LOCATIONS = 400;
constexpr int TEXTS_PER_LANGUAGE = 2000;

// The number alone decides what varies, so every run makes the same card: card 7 is
// wanderingHero_7 with rarity 3, attack 47, defence 27 and health 349.
CardTemplateTO sampleCard(int number)
{
    const std::string id = "wanderingHero_" + std::to_string(number);
    return {
        .id = id,
        .name = id + "Name",
        .rarity = 1 + number % 5,
        .race = "lycanthrope",
        .job = "berserker",
        .attack = 40 + number,
        .defence = 20 + number % 90,
        .health = 300 + 7 * number,
        .speed = 2.5F,
        .skill1 = "mightyBlow",
        .maxLevel = 30,
        .sellPrices = {{.resourceId = "coins", .amountFormulaId = "sellPrice"},
                       {.resourceId = "ironBark", .amount = 2}},
        .enchantPatterns = {"early", "middle", "late"},
        .maxRarity = 5,
        .evolutionCosts = {{2, EvolutionCostsType::EvolutionCost_Card, id},
                           {5000, EvolutionCostsType::EvolutionCost_Coins}},
        .graphicId = id,
        .locationIds = {"ghastlands1", "howlingWood"},
    };
}

LocationTO sampleLocation(int number)
{
    LocationTO location{.id = "location" + std::to_string(number), .energyCost = 5, .x = 9 * number, .y = 3000};
    location.extraButton = {0, 12, 200, 80};
    for (int layer = 0; layer < 5; ++layer) {
        location.layers.push_back({.layerNumber = layer, .honourPoints = 10 * layer});
        location.rewardsDescription.push_back({"chanceLow", 1, ChanceRewardTypeTO::TypeResource, "emberDust"});
    }
    return location;
}

std::string madeUpBytes()
{
    GameContentTO content{.version = 1};
    content.globalSetting.ensure().gemCostPerTarot = FormulaExpressionTO{"tarot", "minutes / 10", "minutes"};
    for (int i = 0; i < CARDS; ++i)
        content.cards.push_back(sampleCard(i));
    for (int i = 0; i < LOCATIONS; ++i)
        content.locations.push_back(sampleLocation(i));
    for (const char* language : {"en", "ja", "ko", "th", "zh-cn", "zh-tw"}) {
        LangTO& table = content.langTexts.emplace_back(LangTO{language});
        // Every tenth text has 250 characters and the others between 6 and 64: text 12 has the key
        // popupText144 and 17 characters. The largest square, 1999 * 1999, still fits an int.
        for (int i = 0; i < TEXTS_PER_LANGUAGE; ++i)
            table.texts.push_back(
                {"popupText" + std::to_string(i * i), std::string(i % 10 == 0 ? 250 : 5 + i % 60, 'x')});
    }
    return encode(content);
}

/// The bytes are read once, so that every benchmark sees the same.
const std::string& bytesOf(const std::string& input)
{
    // Both inputs are made on the first call, whichever is asked for. The benchmarks call this
    // before their timed loop, so neither reading the file nor encoding the made-up content is
    // measured. Any input other than "real" gets the made-up one.
    static const std::string realContent(asText(readWholeFile(CONTENT_FILE)));
    static const std::string madeUp = madeUpBytes();
    return input == "real" ? realContent : madeUp;
}

// Every benchmark here ends in this loop, so their figures differ by the work alone. Without
// DoNotOptimize the compiler could drop work whose result is unused.
template <class Work>
void measure(benchmark::State& state, const std::string& bytes, Work work)
{
    for ([[maybe_unused]] auto round : state)
        benchmark::DoNotOptimize(work());
    // Set after the loop, when the count of iterations is final. The size is that of the wire
    // bytes even when encoding, which keeps the rates comparable: 100 rounds over 3,000,000 bytes
    // count as 300,000,000.
    state.SetBytesProcessed(state.iterations() * std::ssize(bytes));
    state.counters["size"] = static_cast<double>(bytes.size());
}

// Decoding includes freeing the message. libprotobuf is spared its check of required fields.

void decodeOurs(benchmark::State& state, const std::string& input)
{
    const std::string& bytes = bytesOf(input);
    measure(state, bytes, [&] { return decode<GameContentTO>(bytes).cards.size(); });
    // What the lists and sub-messages take, all chunks of their arena together.
    const Arena* arena = decode<GameContentTO>(bytes).cards.get_allocator().arena();
    state.counters["arena"] = arena ? static_cast<double>(arena->capacity()) : 0;
}

/// Its strongest form: an arena whose first block holds all of the message and is used again for every decode,
/// so that decoding allocates nothing and freeing is one step.
void decodeLibprotobuf(benchmark::State& state, const std::string& input)
{
    constexpr std::size_t ROOM_PER_BYTE = 4;
    const std::string& bytes = bytesOf(input);
    std::vector<char> block(ROOM_PER_BYTE * bytes.size());
    google::protobuf::ArenaOptions options;
    // The arena does not own this block, which must outlive every arena made from these options.
    options.initial_block = block.data();
    options.initial_block_size = block.size();
    // A trial decode, outside the timing. A total above the block's size means that the arena had
    // to allocate another block, so the timed rounds would allocate too. For 1,000,000 bytes of
    // input the limit is 4,000,000.
    if (google::protobuf::Arena arena(options);
        !google::protobuf::Arena::CreateMessage<StockContent>(&arena)->ParsePartialFromString(bytes) ||
        arena.SpaceAllocated() > block.size())
        return state.SkipWithError("The first block does not hold the message");
    measure(state, bytes, [&] {
        google::protobuf::Arena arena(options);
        return google::protobuf::Arena::CreateMessage<StockContent>(&arena)->ParsePartialFromString(bytes);
    });
}

// A message without an arena: its nested messages and lists are allocated and freed one by one
// within the round.
void decodeLibprotobufOnTheHeap(benchmark::State& state, const std::string& input)
{
    const std::string& bytes = bytesOf(input);
    measure(state, bytes, [&] { return StockContent().ParsePartialFromString(bytes); });
}

void walkWithoutBuilding(benchmark::State& state, const std::string& input)
{
    const std::string& bytes = bytesOf(input);
    // The plans are built once here, so reading the descriptors is not part of the figure.
    const WireWalk walk(*StockContent::descriptor());
    measure(state, bytes, [&] { return walk.walk(bytes); });
}

void encodeOurs(benchmark::State& state, const std::string& input)
{
    const std::string& bytes = bytesOf(input);
    const auto content = decode<GameContentTO>(bytes);
    // The output must equal the input byte for byte; otherwise the rate, which is reckoned from
    // the input's size, would describe other bytes.
    if (encode(content) != bytes)
        return state.SkipWithError("Our codec does not give back what it read");
    measure(state, bytes, [&] { return encode(content); });
}

void encodeLibprotobuf(benchmark::State& state, const std::string& input)
{
    const std::string& bytes = bytesOf(input);
    StockContent content;
    // Here the check of required fields does run, once; the timed call below uses the partial
    // form, which leaves it out.
    if (!content.ParseFromString(bytes) || content.SerializeAsString() != bytes)
        return state.SkipWithError("The two codecs disagree");
    measure(state, bytes, [&] { return content.SerializePartialAsString(); });
}

// Makes two benchmarks of a function, such as decodeOurs/real and decodeOurs/madeUp. The last line
// has no semicolon, so each use supplies it.
#define BOTH_INPUTS(function)                                                                                          \
    BENCHMARK_CAPTURE(function, real, "real")->Unit(benchmark::kMicrosecond);                                          \
    BENCHMARK_CAPTURE(function, madeUp, "madeUp")->Unit(benchmark::kMicrosecond)

BOTH_INPUTS(decodeOurs);
BOTH_INPUTS(decodeLibprotobuf);
BOTH_INPUTS(decodeLibprotobufOnTheHeap);
BOTH_INPUTS(walkWithoutBuilding);
BOTH_INPUTS(encodeOurs);
BOTH_INPUTS(encodeLibprotobuf);

} // namespace
} // namespace tarrowind::proto
