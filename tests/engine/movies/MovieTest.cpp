/*
 * Plays movies built from a small sample library and checks their labels, frames, bounds and
 * pixels. Every test starts with a fresh library and a "walk" movie on frame 0, whose passed
 * labels are collected in a list. Time is given in seconds and moves the movie ten frames a
 * second, so 0.1 is one frame. Libraries are read from zip bytes in memory, which also lets the
 * last tests vary or break them.
 */
#include "../render/RenderFixture.h"
#include "engine/movies/LibraryArchive.h"
#include "engine/movies/Movie.h"
#include "engine/movies/MovieLibrary.h"
#include "support/SampleAssets.h"

namespace tarrowind {

using testing::ElementsAre;

class MovieTest : public RenderFixture {
protected:
    // Two movie objects without the enclosing list, which sample::library has to supply. "hit" is
    // there twice on purpose, and the keyframe on frame 8 has no symbol, so the layer is empty
    // from there on.
    static constexpr char MOVIES[] = R"(
        {"name": "walk", "frames": 10,
         "labels": [{"frame": 0, "name": "idle"}, {"frame": 3, "name": "idleEnd"}, {"frame": 4, "name": "hit"},
                    {"frame": 6, "name": "hit"}],
         "layers": [{"keyframes": [{"frame": 0, "symbol": "box"}, {"frame": 4, "symbol": "box", "x": 40, "ease": "hold"},
                                   {"frame": 6, "symbol": "box", "x": 100, "pivotY": 10, "rotation": 90, "scaleX": 3},
                                   {"frame": 8}]}]},
        {"name": "carrier", "frames": 50, "layers": [{"keyframes": [{"frame": 0, "symbol": "walk", "y": 20}]}]})";

    static std::shared_ptr<MovieLibrary> read(const std::string& file, double scale = 1)
    {
        return make<MovieLibrary>(LibraryArchive::read(toBytes(file), scale, ImageFile::Decoding::Now));
    }

    MovieTest()
    {
        movie->labelPassed.add(*movie, [this](std::string_view label) { labels.emplace_back(label); });
    }

    // Empties the list as it returns it, so each check sees only the labels passed since the last
    // one.
    std::vector<std::string> takeLabels() { return std::exchange(labels, {}); }

    // The movie is created from the library, so the library must be declared before it.
    std::shared_ptr<MovieLibrary> library = read(sample::library(MOVIES));
    std::shared_ptr<Movie> movie = library->createMovie("walk");
    std::vector<std::string> labels;
};

TEST_F(MovieTest, ReportsEveryLabelInOrderOverSkippedFramesAndOnJumps)
{
    // 13.5 frames lead once round the 10 frames to frame 3. "idle" is missing at the start, as the
    // movie already stood on frame 0, and comes after FIRST_FRAME on the way round.
    movie->advanceTime(1.35);
    EXPECT_THAT(takeLabels(),
                ElementsAre("idleEnd", "hit", "hit", Movie::LAST_FRAME, Movie::FIRST_FRAME, "idle", "idleEnd"));
    EXPECT_EQ(movie->frame(), 3);

    // Of two labels with the same name the first is taken, frame 4, and only the label on the
    // frame landed on is reported.
    movie->goTo("hit");
    EXPECT_THAT(takeLabels(), ElementsAre("hit"));
    EXPECT_EQ(movie->frame(), 4);
    EXPECT_EQ(movie->countLabel("hit"), 2);
    EXPECT_EQ(movie->getFrameForLabel("fly"), -1);
    EXPECT_THROW(movie->goTo("fly"), std::invalid_argument);
}

TEST_F(MovieTest, AListenerThatJumpsOrDisposesEndsTheAdvance)
{
    Scope listener;
    movie->labelPassed.addOnce(listener, [this] { movie->goTo(1); });
    // 7.5 frames would pass both "hit" labels, but the jump at "idleEnd" drops the time that is
    // left, so the movie stays on frame 1.
    movie->advanceTime(0.75);
    EXPECT_THAT(takeLabels(), ElementsAre("idleEnd"));
    EXPECT_EQ(movie->frame(), 1);

    library->dispose();
    movie->labelPassed.addOnce(listener, [this] { movie->dispose(); });
    // The movie still plays after its library is disposed, until its own disposal on frame 3 cuts
    // the 50 frames short.
    movie->advanceTime(5);
    EXPECT_THAT(takeLabels(), ElementsAre("idleEnd"));
}

TEST_F(MovieTest, PlayOnceStopsOnTheLastFrame)
{
    movie->playOnce();
    movie->advanceTime(5);
    EXPECT_EQ(movie->frame(), 9);
    EXPECT_FALSE(movie->isPlaying());
    EXPECT_THAT(takeLabels(), ElementsAre("idleEnd", "hit", "hit", Movie::LAST_FRAME));
}

TEST_F(MovieTest, BoundsFollowInterpolatedHeldAndEmptyKeyframes)
{
    // The times add up. Frame 1.5 lies at 40 * 1.5 / 4 = 15; frame 5.5 is held at 40; frame 7.5
    // doesn't blend towards the empty keyframe. There the box is 30 by 10 after scaling, and the
    // quarter turn about its lower left corner makes it 10 wide and 30 high.
    const std::pair<double, Rect> steps[] = {
        {0.15, {15, 0, 10, 10}}, {0.4, {40, 0, 10, 10}}, {0.2, {100, 0, 10, 30}}, {0.1, {}}};
    for (const auto& [seconds, expected] : steps) {
        movie->advanceTime(seconds);
        const Rect bounds = movie->boundsIn(movie.get());
        EXPECT_NEAR(distance({bounds.x, bounds.y}, {expected.x, expected.y}), 0, 1e-4) << movie->frame();
        EXPECT_NEAR(distance(bounds.center(), expected.center()), 0, 1e-4) << movie->frame();
    }
}

TEST_F(MovieTest, NestedMoviesPlayOnUnderAStoppedTimelineAndOutliveTheLibrary)
{
    const auto carrier = stage.addChild(library->createMovie("carrier"));
    library->dispose();
    freeReleased();

    carrier->playChildrenOnly();
    carrier->advanceTime(0.2);
    carrier->stop();
    carrier->advanceTime(0.2);

    EXPECT_EQ(carrier->frame(), 0);
    // The nested box moved for 0.2 seconds only, to x = 40 * 2 / 4 = 20, and y = 20 comes from the
    // carrier. Had stop not halted the child too, the box would be at 40 and the first pixel
    // black.
    EXPECT_TRUE(shows({{25, 25, WHITE}, {15, 25, BLACK}, {35, 25, BLACK}}));
}

TEST_F(MovieTest, TakesTheAtlasesNearestToTheScale)
{
    const auto file = sample::zip({
        {"library.json", R"({"frameRate": 10, "atlases": [{"name": "a", "scale": 2}, {"name": "a", "scale": 1}],
            "movies": [{"name": "m", "frames": 1, "layers": [{"keyframes": [{"frame": 0, "symbol": "box"}]}]}]})"},
        {"a.png", sample::png(10, 10)},
        {"a.xml", sample::atlasXml({"box"})},
    });
    // Both atlases use the same 10 pixel image, so the width tells which was chosen: 10 / 1 = 10
    // or 10 / 2 = 5. No atlas has scale 3, so the nearest, 2, is used.
    EXPECT_EQ(read(file, 1)->createMovie("m")->width(), 10);
    EXPECT_EQ(read(file, 3)->createMovie("m")->width(), 5);
    EXPECT_EQ(read(file, LibraryArchive::DEFAULT_SCALE)->createMovie("m")->width(), 5);
}

TEST_F(MovieTest, ABrokenLibraryIsRefusedWithItsReason)
{
    // The movie is named "m" and has frames 0 and 1, so a keyframe on frame 2 is out of range and
    // one with the symbol "m" nests the movie in itself.
    const auto withKeyframes = [](const std::string& keyframes) {
        return sample::library(R"({"name": "m", "frames": 2, "layers": [{"keyframes": [)" + keyframes + "]}]}");
    };
    const std::pair<std::string, std::string> cases[] = {
        {sample::zip({{"other", ""}}), "library.json is missing"},
        {sample::library(R"({"name": "m", "frames": 0})"), "no frames"},
        {withKeyframes(R"({"frame": 2})"), "no frame 2"},
        {withKeyframes(R"({"frame": 1}, {"frame": 0})"), "out of order"},
        {withKeyframes(R"({"frame": 0, "symbol": "hat"})"), "Unknown symbol hat"},
        {withKeyframes(R"({"frame": 0, "symbol": "m"})"), "contains itself"},
        {withKeyframes(R"({"frame": 0, "ease": "wobble"})"), "wobble"},
    };
    for (const auto& item : cases)
        EXPECT_THAT([&] { read(item.first); }, testing::ThrowsMessage<std::exception>(testing::HasSubstr(item.second)));
}

} // namespace tarrowind
