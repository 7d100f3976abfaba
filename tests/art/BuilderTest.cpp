/*
 * Tests the asset builder from end to end and in parts. The `Builder` tests write a small project
 * into the storage folder, run whole builds over it and look at the report and the files made. The
 * remaining tests call the expression, timeline and sound code directly, without a build. In the
 * build tests the choice of cache and output folder decides what a build may reuse.
 */
#include "asset-builder/AssetBuilder.h"
#include "asset-builder/language/Expression.h"
#include "asset-builder/movies/Timeline.h"
#include "asset-builder/output/Files.h"
#include "asset-builder/sound/Synthesizer.h"
#include "platform/Platform.h"
#include "platform/Storage.h"

#include <gmock/gmock.h>

namespace tarrowind::assetbuilder {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Builder : public testing::Test {
protected:
    // Has a picture, a library and a sound, so one build passes through each kind of output. The
    // `each` block draws one picture for each distinct `graphicId` in the content.
    static constexpr auto SHEET = R"(
atlas SD/ui
  tile 8x8 square +pressed
each card in cards unique=graphicId
  images SD/cards
    {card.graphicId} 8x8 square color={card.color}
library SD/spin.zip
  texture square 8x8 square
  movie spin
    layer square @10 rotation=90
sound common/beep.mp3 seconds=.2
  play wave=noise A4
)";

    Builder()
    {
        write("icons.json", R"({"icons": {}})");
        write("art/templates/all.xml",
              R"(<all><t template="square" color="#f00"><rect width="{w}" height="{h}" fill="{color}"/></t></all>)");
        write("art/sheet.art", SHEET);
        write("content.txt", card("ada", "#0f0"));
    }

    static std::string card(const std::string& id, const std::string& color)
    {
        // The price has a `color` of its own ahead of the card's. A reader that ignored nesting
        // could take 1 for the card's colour.
        return "cards {\n  price {\n    color: 1\n  }\n  graphicId: \"" + id + "\"\n  color: \"" + color + "\"\n}\n";
    }

    void write(const std::string& path, const std::string& text) const { writeFile(folder / path, text); }

    // A new cache name makes a cold build; a new output name alone keeps the cache warm.
    BuildReport build(const std::string& cache = "cache", const std::string& output = "out") const
    {
        return buildAssets({{folder / "art"},
                            folder / "builder",
                            folder / "content.txt",
                            folder / "icons.json",
                            folder / cache,
                            folder / output});
    }

    Platform platform;
    // Taken from `platform`, so it must be declared after it.
    const std::filesystem::path folder = platform.storage().storageDirectory();
};

TEST_F(Builder, TwoColdBuildsGiveTheSameBytes)
{
    const auto first = build();
    const auto second = build("otherCache", "otherOut");

    // Shows that nothing came from the first build's cache; otherwise equal bytes would prove
    // little. The path below uses the first version for both outputs, so the versions have to
    // agree too.
    EXPECT_EQ(second.jobsRun, second.jobs);
    const auto pack = "host/art/" + first.version + "/full/PC_SD.zip";
    EXPECT_EQ(readFile(folder / "out" / pack), readFile(folder / "otherOut" / pack));
}

TEST_F(Builder, RedoesOnlyWhatChangedAndLeavesNothingOld)
{
    const auto first = build();
    // The output folder is new but the cache is not, so it is filled without a single job.
    EXPECT_EQ(build("cache", "otherOut").jobsRun, 0U);

    // Two cards now share one `graphicId`, and differ in colour. Only one job may run for them,
    // and the picture of "ada" has to go, as has the folder of the old version.
    write("content.txt", card("bo", "#00f") + card("bo", "#fff"));
    const auto second = build();

    EXPECT_EQ(second.jobsRun, 1U);
    EXPECT_THAT(filesBelow(folder / "out/pack/SD/cards"), ElementsAre(folder / "out/pack/SD/cards/bo.png"));
    EXPECT_EQ(readFile(folder / "out/host/art/version.txt"), second.version);
    EXPECT_FALSE(exists(folder / "out/host/art" / first.version));

    // A change among the builder's own sources makes each cached result stale, so the job count
    // equals the full number.
    write("builder/Change.cpp", "changed");
    EXPECT_EQ(build().jobsRun, second.jobs);
}

TEST_F(Builder, NamesTheLineOfAMistake)
{
    const std::pair<std::string, std::string> cases[] = {
        {"atlas SD/x\n  a 8x8 circle", "bad.art:2: unknown template 'circle'"},
        {"atlas SD/x\n  a 8x8 square colour=red", "bad.art:2: template 'square' has no parameter 'colour'"},
        {"\natlas SD/x\n  a 8 square", "bad.art:3: '8' is not a size"},
        {"use nothing", "bad.art:1: 'nothing' is not defined"},
        {"library SD/x.zip\n  movie m\n    layer m", "bad.art:2: no texture or movie 'm'"},
        {"library SD/x.zip\n  movie m\n    layer a parent=a", "is its own parent"},
        {"atlas SD/x\n  a 4000x8 square", "bad.art:1: a is too large"},
    };
    // Each sheet overwrites the last, so a build meets one mistake at a time. Blank lines count,
    // as the case that opens with one shows, and an oversized picture is reported at its atlas's
    // line.
    for (const auto& [sheet, message] : cases) {
        write("art/bad.art", sheet);
        EXPECT_THAT([&] { build(); }, ThrowsMessage<std::exception>(HasSubstr(message)));
    }
}

TEST_F(Builder, WarnsOfNamesakes)
{
    // The fixture's `tile` with `+pressed` already makes this name. The build still finishes, with
    // exactly one warning.
    write("art/twin.art", "atlas SD/ui\n  tile-pressed 4x4 square");
    EXPECT_THAT(build().warnings, ElementsAre(HasSubstr("SD/ui/tile-pressed is also made at")));
}

TEST(Expressions, FollowTheUsualRules)
{
    Variables variables;
    variables.set("card.id", "rain_2");
    variables.set("red", "#f00");
    // Among the rules held here: 10-4-3 groups from the left, 0*-1 prints without a minus sign,
    // and a piece past the end is empty. Mixing a fifth of blue into red leaves 0.8 * 255 = 204,
    // or cc, of red and 51, or 33, of blue.
    const std::pair<std::string, std::string> cases[] = {
        {"a{1+2*3}b{10-4-3}", "a7b3"},
        {"{-(1+1)/8} {7%4} {0*-1}", "-0.25 3 0"},
        {"{1 > 2 ? 'a' : 2 >= 2 and !0 ? 'b' : 'c'}", "b"},
        {"{piece(card.id, '_', 0)}/{piece(card.id, '_', 2)}/{valueOr('none', 4)}", "rain//4"},
        {"{mix('red', #0000ff, .2)} {fade(red, 0)}", "#cc0033 #ff000000"},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(interpolate(text, variables), value);
    for (const auto* text : {"{1/0}", "{1 2}", "{nobody}", "{red+1}", "{min(1)}", "{1"})
        EXPECT_ANY_THROW(interpolate(text, variables)) << text;
}

TEST(Timelines, CarryChildrenRoundWithTheirParents)
{
    auto movie =
        parseSheet("test", "movie m\n  layer arm x=5 @20 rotation=90 @30 rotation=90\n  layer hand parent=arm x=100")
            .front();
    movie.scope = std::make_shared<Variables>();
    for (auto& line : movie.children)
        line.scope = movie.scope;

    const auto timeline = readTimeline(movie);

    const auto& hand = timeline.layers.at(1);
    // A quarter turn takes the hand's (100, 0) to (0, 100), and the arm's own x adds 5.
    EXPECT_NEAR(hand.frames.at(20).x, 5, 1e-6);
    EXPECT_NEAR(hand.frames.at(20).y, 100, 1e-6);
    EXPECT_THAT(timeline.layers.at(0).keyframes(), ElementsAre(0, 20, 30));
    // With keys at the ends alone the hand would cut across: halfway through the turn it belongs
    // near (75.7, 70.7), but a straight line from (105, 0) to (5, 100) passes (55, 50).
    EXPECT_GT(hand.keyframes().size(), 6U) << "an arc needs more keys than a turn on the spot";
}

TEST(Synthesizer, ALoopStartsWithWhatRingsPastItsEnd)
{
    // The note ends at 1.2 seconds, so its last 0.2 must sound at the start of the loop. The
    // sample count stays that of one second, and first and last samples lie close, or the seam
    // would click.
    const auto samples =
        synthesize({.seconds = 1, .loops = true, .notes = {{.start = 0.9, .length = 0.3, .frequency = 440}}});

    ASSERT_EQ(samples.size(), size_t{SAMPLE_RATE});
    EXPECT_GT(*std::max_element(samples.begin(), samples.begin() + 100), 0.9);
    EXPECT_NEAR(samples.front(), samples.back(), 0.1);
}

} // namespace
} // namespace tarrowind::assetbuilder
