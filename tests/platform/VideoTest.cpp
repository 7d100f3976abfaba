/*
 * Drives video streams from an HTTP reply on loopback through decoding to the pictures, sound and
 * receiver calls that come out, and checks both whole films and damaged or hostile ones. The
 * fixture gathers connection events and receiver calls in one log, so a test can assert their
 * order across both sources. A small host thread serves each body, with a stated length that may
 * be false, while the test runs the loop until the stream stops. Films that lie about their size
 * are built bit by bit, written by FFmpeg's muxer and fed straight to a decoder under a heap
 * measurement. The last test repeats a cut transfer in real time, with the stream destroyed inside
 * its own failure handler.
 */
#include "base/Files.h"
#include "platform/PlatformFixture.h"
#include "platform/sound/SoundOutput.h"
#include "platform/video/VideoConnection.h"
#include "platform/video/VideoDecoder.h"
#include "platform/video/VideoStream.h"
#include "support/HeapPeak.h"
#include "support/SampleAssets.h"

extern "C" {
#include <libavformat/avformat.h>
}

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

namespace tarrowind {

namespace {

// Gives an empty string when the film cannot be opened, as inserting from a buffer that yields
// nothing only sets the fail bit. The size check at the start of the first playing test catches
// that.
std::string readIntro()
{
    std::ifstream file(executableDirectory() / "host/streaming/Tarrowind-TheStory.mp4", std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

/// The bits of a picture's header, with the codes of numbers of any size that the header's fields take.
class HeaderBits {
public:
    // Appends the lowest `count` bits of the value, highest first: add(5, 3) appends 1, 0, 1. A
    // byte moves to `_bytes` once its eighth bit is in, so up to seven bits may wait in `_byte`
    // between calls. The count may be at most 32, the width of the shifted value.
    void add(unsigned value, int count)
    {
        for (int bit = count - 1; bit >= 0; --bit) {
            _byte = _byte << 1 | (value >> bit & 1);
            if (++_used == 8) {
                _bytes += static_cast<char>(_byte);
                _used = 0;
                _byte = 0;
            }
        }
    }
    // The code is value + 1 in binary, preceded by one zero for each bit after its first. So 0
    // becomes 1, 7 becomes 000 1000, and 999 becomes nine zeros and the ten bits of 1000. A reader
    // counts the zeros to learn how many bits follow.
    void addNumber(unsigned value)
    {
        int size = 0;
        while ((value + 1) >> (size + 1) != 0)
            ++size;
        add(0, size);
        add(value + 1, size + 1);
    }
    /// Ends the header as the format ends each of its units, and escapes what would read as the start of a unit.
    std::string unit(int type)
    {
        // A single 1 and then zeros up to the next whole byte mark where the content ends. This
        // changes the object's own bits, so each header is turned into a unit once, after its last
        // field.
        add(1, 1);
        while (_used != 0)
            add(0, 1);
        // The length of 4 is needed because the literal begins with a zero, at which a plain C
        // string would already end. Types 7, 8 and 5 give the header bytes 0x67, 0x68 and 0x65.
        std::string unit = std::string("\0\0\0\1", 4) + static_cast<char>(0x60 | type);
        int zeros = 0;
        for (const char byte : _bytes) {
            // After two zeros a byte of 0 to 3 gets a 3 in front, so 00 00 01 is written as 00 00
            // 03 01 and cannot pass for a start code. The cast matters where char is signed: 0xFF
            // would otherwise compare as -1 and be escaped too.
            if (zeros >= 2 && static_cast<unsigned char>(byte) <= 3) {
                unit += '\3';
                zeros = 0;
            }
            unit += byte;
            zeros = byte == 0 ? zeros + 1 : 0;
        }
        return unit;
    }

private:
    std::string _bytes;
    unsigned _byte = 0;
    int _used = 0;
};

/// A film of less than a kilobyte, in the game's form of file, whose track claims one size and whose one picture
/// another, in blocks of 16 x 16 pixels. The picture is damaged after its first block.
std::string filmClaiming(int trackSide, int pictureBlocks)
{
    // The sequence header, which carries the picture's own size. Fields must follow the order and
    // widths of the H.264 standard exactly, since nothing in the bits names them and one wrong
    // width would shift all that follow.
    HeaderBits sequence;
    sequence.add(66, 8); // the simplest profile
    sequence.add(0, 8);
    sequence.add(51, 8); // the highest level
    for (const unsigned field : {0, 0, 0, 0, 1})
        sequence.addNumber(field);
    sequence.add(0, 1);
    // Sizes are stored as blocks less one: 1000 blocks are written as 999 and read back as 1000 x
    // 16 = 16000 pixels a side.
    sequence.addNumber(unsigned(pictureBlocks - 1));
    sequence.addNumber(unsigned(pictureBlocks - 1));
    // Whole frames rather than fields, and neither cropping nor further display data, so the
    // claimed size stands as it is and the header ends here.
    sequence.add(0b1100, 4);
    // The picture parameters, with every field zero: they refer to sequence 0, use the simpler
    // variable-length coding and leave optional tools off.
    HeaderBits pictures;
    for (const unsigned field : {0, 0})
        pictures.addNumber(field);
    pictures.add(0, 2);
    for (const unsigned field : {0, 0, 0})
        pictures.addNumber(field);
    pictures.add(0, 3);
    for (int field = 0; field < 3; ++field)
        pictures.addNumber(0);
    pictures.add(0, 3);
    // The slice header of an intra picture, type 7, starting at block 0.
    HeaderBits slice;
    for (const unsigned field : {0, 7, 0})
        slice.addNumber(field);
    // The frame number takes 4 bits because the zero in the sequence header stands for that
    // smallest width. The picture order count takes 4 as well, and with two marking flags makes up
    // the 6 bits below.
    slice.add(0, 4);
    slice.addNumber(0);
    slice.add(0, 6);
    slice.addNumber(0);
    // These 32 ones are all the picture data there is, however many blocks the header claims.
    slice.add(~0U, 32);
    const std::string description = sequence.unit(7) + pictures.unit(8);
    const std::string picture = slice.unit(5);

    // The muxer goes back to fill in sizes once they are known, so it writes to a real file that
    // can be sought in. The process id keeps test processes that run side by side from sharing it.
    const auto path = std::filesystem::temp_directory_path() / ("film-" + std::to_string(getpid()) + ".mp4");
    AVFormatContext* format = nullptr;
    avformat_alloc_output_context2(&format, nullptr, "mp4", path.c_str());
    AVStream* track = avformat_new_stream(format, nullptr);
    track->codecpar->codec_type = AVMEDIA_TYPE_VIDEO;
    track->codecpar->codec_id = AV_CODEC_ID_H264;
    // The track's size comes from its own parameter and is not taken from the sequence header,
    // which is how the two can disagree.
    track->codecpar->width = trackSide;
    track->codecpar->height = trackSide;
    // FFmpeg frees this block together with the format context, so it must come from FFmpeg's
    // allocator, and its readers expect zeroed padding past the end.
    track->codecpar->extradata =
        static_cast<std::uint8_t*>(av_mallocz(description.size() + AV_INPUT_BUFFER_PADDING_SIZE));
    std::memcpy(track->codecpar->extradata, description.data(), description.size());
    track->codecpar->extradata_size = static_cast<int>(description.size());
    track->time_base = {1, 25};
    avio_open(&format->pb, path.c_str(), AVIO_FLAG_WRITE);
    EXPECT_GE(avformat_write_header(format, nullptr), 0);
    AVPacket* packet = av_packet_alloc();
    av_new_packet(packet, static_cast<int>(picture.size()));
    std::memcpy(packet->data, picture.data(), picture.size());
    packet->flags |= AV_PKT_FLAG_KEY;
    // Times of zero stay right even if writing the header made the muxer choose another time base
    // for the track, so no rescaling is needed.
    packet->pts = packet->dts = 0;
    packet->duration = 1;
    EXPECT_GE(av_interleaved_write_frame(format, packet), 0);
    // Writing the frame took over the packet's data; this frees the packet itself.
    av_packet_free(&packet);
    // The index is written here, so the trailer must come before the file is closed, and the file
    // is closed before its context goes.
    av_write_trailer(format);
    avio_closep(&format->pb);
    avformat_free_context(format);
    std::string film(asText(readWholeFile(path)));
    std::filesystem::remove(path);
    return film;
}

/// Answers one HTTP request on loopback with a fixed reply, which may stop short of its stated length, or
/// go on for ever after its body with no length stated.
class OneFileHost {
public:
    static constexpr std::size_t ENDLESS = std::string::npos;

    OneFileHost(int status, std::string body, std::size_t statedLength) : _listener(socket(AF_INET, SOCK_STREAM, 0))
    {
        // No port is given, so the system picks a free one on bind, and getsockname reads it back
        // for the address. As the socket already listens when the constructor returns, a client
        // may connect before the thread reaches accept.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        bind(_listener, reinterpret_cast<sockaddr*>(&address), size);
        listen(_listener, 1);
        getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &size);
        url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/streaming/video.mp4";
        _thread = std::thread([this, status, body = std::move(body), statedLength] {
            const int connection = accept(_listener, nullptr, nullptr);
            std::string request;
            // One byte at a time, so that reading stops exactly at the empty line that ends the
            // request. A closed or failed connection ends the loop too.
            for (char letter = 0; !request.ends_with("\r\n\r\n") && recv(connection, &letter, 1, 0) == 1;)
                request += letter;
            // With no length stated, the client can only take the body to last until the
            // connection closes.
            const std::string length =
                statedLength == ENDLESS ? "" : "Content-Length: " + std::to_string(statedLength) + "\r\n";
            const std::string reply =
                "HTTP/1.1 " + std::to_string(status) + " X\r\n" + length + "Connection: close\r\n\r\n" + body;
            // Made known before the first send, which blocks while the client does not read: the
            // destructor shuts this socket down to wake it.
            _connection = connection;
            // Without MSG_NOSIGNAL, a client that closed early would end the whole test process
            // with a signal instead of failing the send.
            bool isOpen = send(connection, reply.data(), reply.size(), MSG_NOSIGNAL) > 0;
            const std::string filler(64 << 10, '\0');
            while (isOpen && statedLength == ENDLESS && !_isStopping) {
                const auto count = send(connection, filler.data(), filler.size(), MSG_NOSIGNAL);
                isOpen = count > 0;
                // A failed send returns -1, which would wrap the unsigned counter around.
                sent += std::max<ssize_t>(count, 0);
            }
            close(connection);
        });
    }

    // The flag is set first, so that a woken send does not begin another round. Shutting down the
    // listener ends an accept that no client came for, without which the join would wait for ever.
    // The listener is closed only after the join, as the thread may still be using it.
    ~OneFileHost()
    {
        _isStopping = true;
        shutdown(_listener, SHUT_RDWR);
        if (const int connection = _connection; connection >= 0)
            shutdown(connection, SHUT_RDWR);
        _thread.join();
        close(_listener);
    }

    std::string url;
    /// Bytes sent after the body.
    std::atomic<std::uint64_t> sent = 0;

private:
    int _listener;
    std::atomic<int> _connection = -1;
    std::atomic<bool> _isStopping = false;
    std::thread _thread;
};

/// A loopback port that notes whether anything connected to it.
class Trap {
public:
    Trap() : _listener(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0))
    {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        bind(_listener, reinterpret_cast<sockaddr*>(&address), size);
        listen(_listener, 4);
        getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
    }

    ~Trap() { close(_listener); }

    // The listener does not block, so accept fails at once when nothing waits. Each call takes one
    // connection off the queue: after a single visitor the first call gives true and the next
    // false.
    bool wasReached() const
    {
        const int connection = accept(_listener, nullptr, nullptr);
        if (connection >= 0)
            close(connection);
        return connection >= 0;
    }

    int port = 0;

private:
    int _listener;
};

/// Notes every call of the stream, and tells `heard` of it.
class RecordingReceiver : public VideoStreamReceiver {
public:
    explicit RecordingReceiver(std::vector<std::string>& log) : _log(log) {}

    void onMetadata(const Metadata& metadata) override
    {
        duration = metadata.duration;
        note("metadata " + std::to_string(metadata.width.value_or(0)) + "x" +
             std::to_string(metadata.height.value_or(0)));
    }
    void onPlayStatus(std::string_view code) override { note(std::string(code)); }
    void onCuePoint(const std::string& name, double) override { note("cue " + name); }
    void onTextData(const std::string& key, const std::string& value) override
    {
        // Other keys go unnoted, so that the tests can compare the whole log with a fixed list.
        if (key == "title")
            note("title " + value);
    }

    double duration = 0;
    std::function<void(const std::string&)> heard;

private:
    // The entry is written before `heard` runs, so a handler that closes the stream finds its own
    // event last in the log, and whatever came after the closing would show behind it.
    void note(const std::string& text)
    {
        _log.push_back(text);
        if (heard)
            heard(text);
    }

    std::vector<std::string>& _log;
};

// The error handlers put only the id in the log and keep the text apart in `errorText`, so tests
// can match entries without the wording. The connection is opened and settled before any test body
// runs.
class VideoTest : public PlatformFixture {
protected:
    VideoTest()
    {
        connection->status.add(owner, [this](const std::string& code) { log.push_back(code); });
        connection->ioError.add(owner, [this](int id, const std::string& text) {
            log.push_back("io error " + std::to_string(id));
            errorText = text;
        });
        connection->asyncError.add(owner, [this](int id, const std::string& text) {
            log.push_back("async error " + std::to_string(id));
            errorText = text;
        });
        connection->connect();
        loop.settle();
    }

    // The new stream is stored before it starts to play, so handlers called from then on that use
    // `stream` reach the right one. The previous stream is let go by the assignment.
    void play(const std::string& url)
    {
        stream = make<VideoStream>(*connection, receiver);
        stream->play(url);
    }

    // Read once for the whole process and shared by the tests, which copy it where they need to
    // change it.
    static const std::string& intro()
    {
        static const std::string bytes = readIntro();
        return bytes;
    }

    std::shared_ptr<VideoConnection> connection = make<VideoConnection>();
    std::shared_ptr<RecordingReceiver> receiver = std::make_shared<RecordingReceiver>(log);
    // Declared after the connection and the receiver, so it is let go before them.
    std::shared_ptr<VideoStream> stream;
    std::string errorText;
};

} // namespace

TEST_F(VideoTest, PlaysTheIntroInTimeWithItsSound)
{
    ASSERT_GT(intro().size(), 100'000u);
    ASSERT_LT(intro().size(), 10'000'000u);
    OneFileHost host(200, intro(), intro().size());
    play(host.url);

    loop.runFor(1000);
    // The loop's time at which the film stood at 0, so that delays before the first picture do not
    // count against its length below.
    const double startedAt = loop.now() - stream->time();
    const auto early = *stream->picture();
    EXPECT_EQ(early.width, 960);
    EXPECT_EQ(early.height, 540);
    loop.runFor(4000);
    // The early picture was taken at 1000 and the loop now stands 4000 later, so the film must
    // have moved on by as much, within 100.
    EXPECT_NEAR(stream->time(), 5000 - 1000 + early.time, 100);
    EXPECT_NE(stream->picture()->pixels, early.pixels);

    ASSERT_TRUE(loop.runUntil([&] { return !stream->isPlaying(); }, 40'000));
    EXPECT_THAT(log, ElementsAre(VideoConnection::CONNECTED, "metadata 960x540", "title Tarrowind: The Story",
                                 "Play.Start", "Play.Complete"));
    EXPECT_NEAR(receiver->duration, 32'000, 200);
    EXPECT_NEAR(loop.now() - startedAt, receiver->duration, 300);
    const SoundStream* sound = stream->sound();
    ASSERT_TRUE(sound);
    EXPECT_NEAR(sound->queuedLength(), receiver->duration, 300);
    EXPECT_GT(sound->peak(), 0.05);
}

TEST_F(VideoTest, ABrokenFileEndsWithAnErrorAndNoCompletion)
{
    struct Case {
        const char* name;
        int status;
        std::string body;
        std::size_t statedLength;
        const char* expected;
    };
    // The same half serves two cases. Stated as the full length, the transfer itself fails and
    // gives an io error; stated as its own length, the transfer succeeds and the decoder has to
    // find the film short.
    const std::string half = intro().substr(0, intro().size() / 2);
    std::string scrambled = intro();
    // The first 4096 bytes stay whole, and then every seventh byte changes. Each one really does:
    // b * 31 + 7 equals b only if 30 * b + 7 is a multiple of 256, and that sum is odd.
    for (std::size_t i = 4096; i < scrambled.size(); i += 7)
        scrambled[i] = static_cast<char>(scrambled[i] * 31 + 7);
    const Case cases[] = {
        {"missing", 404, "", 0, "io error 404"},
        {"cut on the way", 200, half, intro().size(), "io error 200"},
        {"cut on the host", 200, half, half.size(), "async error"},
        {"not a video", 200, "<html>nothing here</html>", 25, "async error 1"},
        {"scrambled", 200, scrambled, scrambled.size(), "async error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        {
            OneFileHost host(c.status, c.body, c.statedLength);
            play(host.url);
            EXPECT_TRUE(loop.runUntil([&] { return !stream->isPlaying(); }, 40'000));
        }
        // Runs on with the host gone, so that a completion arriving late, after the error, would
        // still be seen.
        loop.runFor(100);
        ASSERT_FALSE(log.empty());
        EXPECT_THAT(log.back(), testing::StartsWith(c.expected));
        EXPECT_THAT(log, testing::Not(testing::Contains("Play.Complete")));
        EXPECT_FALSE(errorText.empty());
    }
}

TEST_F(VideoTest, AFilmInAnyOtherFormIsNotReadAndOpensNothingThatItNames)
{
    const Trap trap;
    const std::string elsewhere = "http://127.0.0.1:" + std::to_string(trap.port);
    std::string rawPictures = "YUV4MPEG2 W16 H16 F25:1 Ip A1:1 C420jpeg\n";
    // A 16 x 16 picture in this format has 256 bytes of brightness and two colour planes of 64,
    // 384 in all. The highest fill value, 49 * 5 = 245, still fits a byte.
    for (int i = 0; i < 50; ++i)
        rawPictures += "FRAME\n" + std::string(16 * 16 * 3 / 2, static_cast<char>(i * 5));
    const std::string forms[] = {
        "#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=1000\n" + elsewhere + "/next.m3u8\n",
        "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\n" + elsewhere + "/part.ts\n#EXTINF:1,\nfile:///etc/hosts\n",
        rawPictures,
    };
    for (const std::string& body : forms) {
        SCOPED_TRACE(body.substr(0, 60));
        log.clear();
        {
            OneFileHost host(200, body, body.size());
            play(host.url);
            EXPECT_TRUE(loop.runUntil([&] { return !stream->isPlaying(); }, 40'000));
        }
        // The whole log is compared: neither metadata nor a start may come before the refusal.
        EXPECT_THAT(log, ElementsAre("async error 1"));
        EXPECT_THAT(errorText, HasSubstr("not a video"));
        EXPECT_FALSE(trap.wasReached());
    }
}

TEST_F(VideoTest, AFilmThatNeverEndsHoldsItsHostBackAndPlaysOnInBoundedMemory)
{
    OneFileHost host(200, intro(), OneFileHost::ENDLESS);
    play(host.url);

    loop.runFor(3000);
    EXPECT_TRUE(stream->isPlaying());
    EXPECT_GT(stream->pictureCount(), 60);
    // What the film took, and what waits in the sockets' buffers.
    EXPECT_LT(host.sent, 48u << 20);
    // The host is local to the test and goes before the fixture's stream, so the stream is closed
    // while the host still stands.
    stream->close();
}

TEST_F(VideoTest, TheReceiverMayCloseTheStreamInAnyOfItsCalls)
{
    for (const std::string closer : {"metadata 960x540", "title Tarrowind: The Story", "Play.Start"}) {
        SCOPED_TRACE(closer);
        log.clear();
        receiver->heard = [&](const std::string& text) {
            if (text == closer)
                stream->close();
        };
        OneFileHost host(200, intro(), intro().size());
        play(host.url);
        loop.runFor(1000);
        EXPECT_FALSE(stream->isPlaying());
        EXPECT_EQ(log.back(), closer);
    }
    // The handler refers to variables of the loop above, which are gone, while the receiver lives
    // on in the fixture.
    receiver->heard = nullptr;
}

TEST_F(VideoTest, ClosingMidwayStopsEverythingAtOnce)
{
    OneFileHost host(200, intro(), intro().size());
    play(host.url);
    loop.runFor(2000);
    const int shown = stream->pictureCount();
    EXPECT_GT(shown, 20);
    stream->close();
    loop.runFor(2000);
    EXPECT_EQ(stream->pictureCount(), shown);
    EXPECT_TRUE(stream->sound()->isStopped());
    EXPECT_THAT(log, testing::Not(testing::Contains("Play.Complete")));
    // Lets go of the closed stream and then runs what the loop still holds, which must not need
    // it.
    stream.reset();
    loop.settle();
}

/// A film of a few hundred bytes whose index claims sixteen million samples of one size, all in its one chunk.
std::string filmOfClaimedSamples()
{
    std::string film = filmClaiming(64, 4);
    // Overwrites a four-byte big-endian field, counted from the end of the box's name. 1 << 24
    // becomes the bytes 01 00 00 00, or 16,777,216. No byte is added, so the sizes and offsets
    // elsewhere in the file stay right.
    const auto claim = [&](const char* box, std::size_t offset) {
        const std::size_t at = film.find(box) + 4 + offset;
        for (int shift = 24; shift >= 0; shift -= 8)
            film[at + std::size_t(24 - shift) / 8] = static_cast<char>((1U << 24) >> shift);
    };
    // Past 4 bytes of version and flags and 4 of common sample size lies the sample count.
    claim("stsz", 8);
    // Past version and flags, entry count and first chunk, 4 bytes each, lies the number of
    // samples in each chunk.
    claim("stsc", 12);
    return film;
}

/// A film's pictures may claim other sides than its track, and its index more samples than it holds. A picture that
/// claims more than the bound, 16000 x 16000, whether its track does too or not, is refused before a decoder makes
/// room for it, hundreds of megabytes; an index of millions of samples is not made, and the film shows nothing.
TEST(FilmDecoding, AClaimOverTheBoundTakesNoMemoryBeforeItIsRefused)
{
    struct Case {
        const char* what;
        std::string film;
        /// None where the film may as well end with nothing shown.
        const char* error;
    };
    const Case cases[] = {
        {"a track and a picture of 16000 x 16000", filmClaiming(16000, 1000), "size is out of range"},
        {"a track of 64 x 64 and a picture of 16000 x 16000", filmClaiming(64, 1000), "size is out of range"},
        {"an index of sixteen million samples", filmOfClaimedSamples(), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_GT(c.film.size(), 100U);
        // Started after the films are built, so that building them does not count.
        const HeapPeak peak;
        {
            VideoDecoder decoder;
            decoder.setExpectedSize(c.film.size());
            decoder.feed(asBytes(c.film));
            decoder.endFeed(true);
            // Nothing here drives the decoder, which works on its own once fed, so the test only
            // waits for it to end.
            while (!decoder.hasEnded())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            if (c.error) {
                EXPECT_THAT(decoder.takeError(), Optional(HasSubstr(c.error)));
            }
            EXPECT_FALSE(decoder.hasPicture());
        }
        if (peak.isMeasured()) {
            // At even one byte a pixel, 16000 x 16000 would take 256 million bytes, far over this
            // limit.
            EXPECT_LT(peak.megabytes(), 16U);
        }
    }
}

/// A failure handler may let go of the stream, as the game's player does, during the poll that brought the failure.
TEST(RealTimeVideo, AFilmCutOnTheWayMayLetGoOfItsStreamInItsFailure)
{
    Platform platform(Settings{.timeMode = TimeMode::Real});
    // In the game the HTTP client is there long before the film, and so is polled before it.
    platform.http();
    Scope owner;
    const auto connection = make<VideoConnection>();
    connection->connect();
    platform.loop().settle();
    ASSERT_TRUE(platform.loop().runUntil([&] { return connection->isConnected(); }));

    const std::string intro = readIntro();
    OneFileHost host(200, intro.substr(0, intro.size() / 2), intro.size());
    std::vector<std::string> log;
    auto stream = make<VideoStream>(*connection, std::make_shared<RecordingReceiver>(log));
    connection->ioError.add(owner, [&] {
        log.emplace_back("io error");
        // This is the last reference the test holds, so the stream may be destroyed while the code
        // that reported the failure is still running beneath this handler.
        stream = nullptr;
    });
    stream->play(host.url);
    EXPECT_TRUE(platform.loop().runUntil([&] { return !stream; }));
    // A few more frames bring out anything that would still call into the stream after it went.
    platform.loop().runFrames(3);
    EXPECT_THAT(log, testing::Contains("io error"));
}

} // namespace tarrowind
