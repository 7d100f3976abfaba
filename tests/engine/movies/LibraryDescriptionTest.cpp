/*
 * Checks how a library's JSON text becomes a LibraryDescription: what is read, which defaults fill
 * the gaps, what is refused and how its memory is charged. The helper serves tests that care only
 * for the content; the last test holds its own charges to watch the shared total. Refusals are
 * matched by a part of their message, so the wording of those parts is under test too.
 */
#include "engine/movies/LibraryDescription.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numbers>

namespace tarrowind {

using testing::ElementsAre;
using testing::Field;

namespace {

LibraryDescription read(std::string_view json)
{
    // The charge ends with this call while the description lives on in the caller, so nothing read
    // here may still count towards the total that the budget test compares.
    LibraryMemory::Charge charge;
    return LibraryDescription::read(json, charge);
}

} // namespace

TEST(LibraryDescription, ReadsMembersInAnyOrderAndPassesOverOthersWhateverTheyHold)
{
    // The frame count comes after the frames that it bounds, and members that are not read hold what read ones do.
    const auto description = read(R"({
        "movies": [{"layers": [{"name": "arm", "keyframes": [
                        {"symbol": "arm", "frame": 0, "x": 4, "rotation": 90, "blend": "add", "ease": "hold",
                         "note": {"frame": 99, "keyframes": [{"frame": 99}]}},
                        {"frame": 3, "scaleX": -1, "alpha": 0.5, "pivotY": 2, "tags": [null, true, [], {}]}]}],
                    "labels": [{"name": "end", "frame": 3}, {"frame": 0, "name": "start"}],
                    "frames": 4, "name": "walk"}],
        "extra": {"movies": [{"name": "ghost"}], "frameRate": -1},
        "atlases": [{"scale": 2, "name": "big"}, {"name": "small"}],
        "frameRate": 30})");

    EXPECT_EQ(description.frameRate, 30);
    ASSERT_EQ(description.atlases.size(), 2U);
    EXPECT_EQ(description.atlases[0].name, "big");
    EXPECT_EQ(description.atlases[0].scale, 2);
    // An atlas that gives no scale has scale 1.
    EXPECT_EQ(description.atlases[1].scale, 1);
    ASSERT_EQ(description.movies.size(), 1U);
    const MovieSymbol& walk = description.movies[0];
    EXPECT_EQ(walk.name, "walk");
    EXPECT_EQ(walk.numFrames, 4);
    // Labels come out ordered by frame, though the text lists frame 3 before frame 0.
    EXPECT_THAT(walk.labels, ElementsAre(Field(&FrameLabel::name, "start"), Field(&FrameLabel::name, "end")));
    ASSERT_EQ(walk.layers.size(), 1U);
    ASSERT_EQ(walk.layers[0].size(), 2U);
    const Keyframe& first = walk.layers[0][0];
    EXPECT_EQ(first.symbol, "arm");
    EXPECT_EQ(first.pose.position.x, 4);
    // The text gives degrees, the pose holds radians.
    EXPECT_EQ(first.pose.rotation, 90 * std::numbers::pi / 180);
    EXPECT_EQ(first.blendMode, BlendMode::Add);
    // "hold" is stored as no easing at all, while a keyframe that doesn't mention ease gets
    // Linear.
    EXPECT_EQ(first.easing, std::nullopt);
    const Keyframe& second = walk.layers[0][1];
    EXPECT_EQ(second.frame, 3);
    // A keyframe without a symbol is valid and shows nothing; it doesn't take over the symbol of
    // the one before.
    EXPECT_EQ(second.symbol, "");
    EXPECT_EQ(second.pose.scale.x, -1);
    EXPECT_EQ(second.pose.scale.y, 1);
    EXPECT_EQ(second.pose.alpha, 0.5);
    EXPECT_EQ(second.pose.pivot.y, 2);
    EXPECT_EQ(second.blendMode, BlendMode::Auto);
    EXPECT_EQ(second.easing, Easing::Linear);
}

TEST(LibraryDescription, AMemberThatComesTwiceHoldsWhatItSaysLast)
{
    const auto description = read(R"({"frameRate": 10, "frameRate": 20,
        "movies": [{"name": "lost", "frames": 1}],
        "movies": [{"name": "kept", "frames": 1, "layers": [{"keyframes": [{"frame": 0}]}],
                    "layers": [{"keyframes": [{"frame": 0, "x": 1, "x": 2}]}]}]})");
    EXPECT_EQ(description.frameRate, 20);
    // A repeated list replaces the earlier one and isn't appended to it, so "lost" is gone. The
    // same holds for the layers inside the movie, and for a plain number such as x.
    ASSERT_EQ(description.movies.size(), 1U);
    EXPECT_EQ(description.movies[0].name, "kept");
    ASSERT_EQ(description.movies[0].layers.size(), 1U);
    EXPECT_EQ(description.movies[0].layers[0].at(0).pose.position.x, 2);
}

TEST(LibraryDescription, RefusesWhatIsNoDescriptionWithItsReason)
{
    // Wraps one movie in an otherwise valid description, so that the movie is the only thing that
    // can be refused.
    const auto withMovie = [](const std::string& movie) { return R"({"frameRate": 30, "movies": [)" + movie + "]}"; };
    // Pairs a text with a part of the expected message. Frames count from 0, so a movie of 2
    // frames has frames 0 and 1, and a label on frame 2 is already one too far. Values aren't
    // converted: "30" in quotes, null and true are no numbers.
    const std::pair<std::string, std::string> cases[] = {
        {"", "parse error"},
        {R"({"frameRate": 30} {})", "parse error"},
        {"[]", "must hold an object"},
        {"30", "must hold an object"},
        {"{}", "no frameRate"},
        {R"({"frameRate": 0})", "must be positive"},
        {R"({"frameRate": "30"})", "frameRate must be a number"},
        {R"({"frameRate": null})", "frameRate must be a number"},
        {R"({"frameRate": 30, "movies": {}})", "movies must be a list"},
        {R"({"frameRate": 30, "atlases": [2]})", "where an object belongs"},
        {R"({"frameRate": 30, "atlases": [{"name": 2}]})", "name must be a text"},
        {withMovie(R"([])"), "where an object belongs"},
        {withMovie(R"({"frames": 1})"), "no name"},
        {withMovie(R"({"name": "m"})"), "no number of frames"},
        {withMovie(R"({"name": "m", "frames": true})"), "frames must be a number"},
        {withMovie(R"({"name": "m", "frames": 2, "labels": [{"frame": 2, "name": "end"}]})"), "m has no frame 2"},
        {withMovie(R"({"name": "m", "frames": 2, "labels": [{"frame": 1}]})"), "no name"},
        {withMovie(R"({"name": "m", "frames": 2, "layers": [{"keyframes": [{"x": 1}]}]})"), "no frame"},
        {withMovie(R"({"name": "m", "frames": 2, "layers": [{"keyframes": [{"frame": -1}]}]})"), "m has no frame -1"},
        {withMovie(R"({"name": "m", "frames": 2, "layers": [{"keyframes": [{"frame": 0, "symbol": {}}]}]})"),
         "symbol must be a text"},
        {withMovie(R"({"name": "m", "frames": 2, "layers": [{"keyframes": [{"frame": 0, "blend": "glow"}]}]})"),
         R"(Unknown blend "glow")"},
    };
    // Prints the text with a failure, as many cases share the same reason.
    for (const auto& [json, reason] : cases)
        EXPECT_THAT([&] { read(json); }, testing::ThrowsMessage<std::exception>(testing::HasSubstr(reason))) << json;
}

TEST(LibraryDescription, WhatAllLibrariesKeepIsBoundedAsTheMoviesAreBuilt)
{
    const std::string json = R"({"frameRate": 30, "movies": [{"name": "walk", "frames": 4, "labels": [
        {"frame": 0, "name": "idle"}], "layers": [{"keyframes": [{"frame": 0, "symbol": "arm"}, {"frame": 2}]}]}]})";
    LibraryMemory::Charge first;
    // The returned description is dropped at once, yet the bytes stay counted: they belong to the
    // charge, not to the description.
    LibraryDescription::read(json, first);
    const std::uint64_t one = first.bytes();
    // The movie has two keyframes, and their storage alone must be exceeded by the names, labels
    // and the rest.
    EXPECT_GT(one, 2 * sizeof(Keyframe));
    // Holds only if every earlier charge in this process has given its bytes back.
    EXPECT_EQ(LibraryMemory::held(), one);

    // Two fit in the room of two, a third not; it takes nothing, and one that goes makes room again.
    const LibraryMemory::BudgetForTests budget(2 * one);
    LibraryMemory::Charge second;
    EXPECT_NO_THROW(LibraryDescription::read(json, second));
    LibraryMemory::Charge third;
    EXPECT_THAT([&] { LibraryDescription::read(json, third); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("past its budget of")));
    // The third charge is still alive here, so whatever it took before the refusal has to be
    // returned by the failed read, not by its destructor.
    EXPECT_EQ(LibraryMemory::held(), 2 * one);
    second.release();
    LibraryMemory::Charge fourth;
    EXPECT_NO_THROW(LibraryDescription::read(json, fourth));
    first.release();
    fourth.release();
    // The second was released earlier and the third holds nothing, so these two releases must
    // bring the total to zero.
    EXPECT_EQ(LibraryMemory::held(), 0U);
}

} // namespace tarrowind
