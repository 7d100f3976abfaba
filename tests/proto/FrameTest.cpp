/*
 * Checks how a stream of length-prefixed frames is written and cut apart again. Bytes enter a
 * FrameReader through append(), or through room(), fill() and take(); they leave as a parted frame
 * with next(), as uncut bytes with nextWhole(), or dropped with skip(). These three share one
 * buffer and position, so the tests mix them and compare what is left.
 */
#include "proto/Frame.h"
#include "support/Hex.h"

#include <gtest/gtest.h>

namespace tarrowind::proto {
namespace {

/// One frame of each shape: with a proxy and a header, alone, without a body, empty ones.
std::vector<Frame> everyShape()
{
    // {"", ""} has an empty header and {""} has none; the two must stay apart when read back.
    return {{"proxy", "header", "body"}, {"alone"}, {"proxy", "no body"}, {"", ""}, {""}};
}

std::string encodeAll(const std::vector<Frame>& frames)
{
    std::string stream;
    for (const Frame& frame : frames)
        stream += encodeFrame(frame);
    return stream;
}

TEST(Frame, EveryShapeIsCutOnceHoweverTheBytesAreSplit)
{
    const std::vector<Frame> frames = everyShape();
    const std::string stream = encodeAll(frames);

    // The steps run from single bytes to the whole stream at once, so a cut falls at each place
    // within a frame, also inside its lengths.
    for (std::size_t step = 1; step <= stream.size(); ++step) {
        FrameReader reader;
        std::vector<Frame> cut;
        for (std::size_t offset = 0; offset < stream.size(); offset += step) {
            reader.append(stream.substr(offset, step));
            // One piece can complete several frames, so the reader is emptied before the next
            // piece.
            while (auto frame = reader.next())
                cut.push_back(*frame);
        }
        EXPECT_TRUE(cut == frames) << step;
        EXPECT_EQ(reader.pending(), "");
        EXPECT_EQ(reader.position(), stream.size());
        EXPECT_EQ(reader.received(), stream.size());
    }
}

TEST(Frame, WholeFramesAndSkippedOnesLeaveTheStreamAsCutOnesDo)
{
    const std::vector<Frame> frames = everyShape();
    const std::string stream = encodeAll(frames);

    for (std::size_t step = 1; step <= stream.size(); ++step) {
        FrameReader reader;
        std::vector<Frame> whole;
        std::size_t skipped = 0;
        for (std::size_t offset = 0; offset < stream.size(); offset += step) {
            reader.append(stream.substr(offset, step));
            // Every other frame is taken whole and taken apart as a worker would, the rest dropped.
            for (;;) {
                // The sum grows with each frame taken or dropped, so frames 0, 2 and 4 are taken
                // and 1 and 3 dropped. A failed try leaves it unchanged, and the same frame is
                // tried again with more bytes.
                if ((whole.size() + skipped) % 2 == 1) {
                    if (!reader.skip())
                        break;
                    ++skipped;
                    continue;
                }
                const auto frame = reader.nextWhole();
                if (!frame)
                    break;
                const FrameView view = viewFrame(frame->bytes());
                // The view points into the bytes of `frame`, which ends with this round, so its
                // parts are copied.
                whole.push_back({std::string(view.proxy),
                                 view.header ? std::optional<std::string>(*view.header) : std::nullopt,
                                 std::string(view.body)});
            }
        }
        EXPECT_TRUE((whole == std::vector{frames[0], frames[2], frames[4]})) << step;
        EXPECT_EQ(skipped, 2U) << step;
        EXPECT_EQ(reader.pending(), "");
        EXPECT_EQ(reader.position(), stream.size());
    }
}

TEST(Frame, AWholeFrameIsHandedOnWithoutCopyingItUnlessWhatFollowsItIsSmaller)
{
    const std::string large = encodeFrame({"proxy", "header", std::string(4096, 'b')});
    const std::string small = encodeFrame({"alone"});
    struct Case {
        std::string after;
        bool isHandedOn;
    };
    for (const auto& [after, isHandedOn] :
         {Case{"", true}, Case{small + "\x00\x00", true}, Case{large + large, false}}) {
        FrameReader reader;
        reader.append(large + after);
        // Finding the frame at this address later shows that it was not copied. With two large
        // frames behind it, the frame itself is the smaller part and is copied out instead.
        const char* const arrived = reader.pending().data();
        const auto frame = reader.nextWhole();
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->bytes(), large);
        EXPECT_EQ(frame->bytes().data() == arrived, isHandedOn) << after.size();
        EXPECT_EQ(reader.pending(), after);
    }
}

TEST(Frame, BytesReadInPlaceCountOnceTakenAndAFrameGoesOnInTheMemoryReadInto)
{
    const std::string first = encodeFrame({"proxy", "header", std::string(4096, 'b')});
    const std::string second = encodeFrame({"alone"});
    FrameReader reader;
    const std::span<char> room = reader.room(first.size() + second.size());
    (first + second).copy(room.data(), room.size());
    // fill() says how many bytes were written into the room, but they do not count as received,
    // nor form a frame, until take() has passed over them.
    reader.fill(room.size());
    EXPECT_EQ(reader.received(), 0U);
    EXPECT_FALSE(reader.nextWhole());

    EXPECT_EQ(reader.take(first.size()), first);
    const auto frame = reader.nextWhole();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->bytes(), first);
    EXPECT_EQ(frame->bytes().data(), room.data());
    // What was read after it comes along, still to be taken.
    EXPECT_EQ(reader.pending(), "");
    // The first frame went off with the memory that both were read into, so these bytes must have
    // been carried over to be taken now.
    EXPECT_EQ(reader.take(second.size()), second);
    EXPECT_EQ(reader.next(), Frame{"alone"});
    EXPECT_EQ(reader.position(), first.size() + second.size());
}

TEST(Frame, TheBufferGrowsWithWhatHasComeNotWithWhatAFrameClaims)
{
    constexpr std::size_t PIECE = 64 << 10;
    constexpr std::size_t LIMIT = 16 << 20;
    FrameReader reader(LIMIT);
    // The frame claims nearly 16 MiB, just under the limit, and this first piece holds its
    // lengths; the later pieces are plain body.
    std::string piece = encodeFrame({"proxy", "header", std::string(LIMIT - 32, 'b')}).substr(0, PIECE);
    for (std::size_t arrived = 0; arrived < LIMIT / 4; arrived += PIECE) {
        const std::span<char> room = reader.room(PIECE);
        piece.copy(room.data(), PIECE);
        reader.fill(PIECE);
        reader.take(PIECE);
        EXPECT_FALSE(reader.nextWhole());
        // After the first piece at most 128 KiB may be held, whatever the frame claims.
        ASSERT_LE(reader.held(), 2 * (arrived + PIECE)) << arrived;
        piece.assign(PIECE, 'b');
    }
}

TEST(Frame, ABadLengthIsRefusedWithoutWaitingForTheRest)
{
    // In the sixth case 8 + 0xFFFFFFFC wraps to 4 in 32 bits, which would seem to fit into 10. In
    // the last, the header would end at 4 + 4 + 1 + 4 + 2 = 15 of 14 bytes.
    for (const char* start : {
             "FF FF FF FF",                            // far over the limit
             "04 00 00 01",                            // one over
             "00 00 00 00",                            // shorter than its own length field
             "00 00 00 07",                            // no room for the proxy part's length
             "00 00 00 0A 00 00 00 03",                // the proxy part runs past the total
             "00 00 00 0A FF FF FF FC",                // ... by so much that 32 bits would wrap
             "00 00 00 0B 00 00 00 00",                // three bytes left for the header's length
             "00 00 00 0E 00 00 00 01 00 00 00 00 02", // the header runs past the total
         }) {
        // Each way of reading gets a fresh reader, since each has to check the lengths itself.
        const auto refuses = [&](const auto& read) {
            FrameReader reader;
            reader.append(fromHex(start));
            EXPECT_THROW(read(reader), FrameError) << start;
        };
        refuses([](FrameReader& reader) { return reader.next(); });
        refuses([](FrameReader& reader) { return reader.nextWhole(); });
        refuses([](FrameReader& reader) { return reader.skip(); });
    }

    FrameReader reader;
    reader.append(fromHex("04 00 00 00"));
    EXPECT_FALSE(reader.next()) << "exactly 64 MiB is allowed";
}

TEST(Frame, TheTopBitOfALengthIsClearedOnWritingOnly)
{
    // Writing turns 81 into 01. Reading keeps the 81 and takes the first four bytes, highest
    // first, leaving the 05 alone.
    EXPECT_EQ(IOUtil::intToBytes(0x81020304), fromHex("01 02 03 04"));
    EXPECT_EQ(IOUtil::bytesToInt(fromHex("81 02 03 F4 05")), 0x810203F4);
}

} // namespace
} // namespace tarrowind::proto
