#include "base/Files.h"
#include "platform/PlatformFixture.h"
#include "platform/sound/SoundOutput.h"
#include "platform/video/VideoConnection.h"
#include "platform/video/VideoStream.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <thread>

namespace tarrowind {

namespace {

std::string readIntro()
{
    std::ifstream file(executableDirectory() / "host/streaming/Tarrowind-TheStory.mp4", std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

/// Answers one HTTP request on loopback with a fixed reply, which may stop short of its stated length.
class OneFileHost {
public:
    OneFileHost(int status, std::string body, std::size_t statedLength) : _listener(socket(AF_INET, SOCK_STREAM, 0))
    {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        bind(_listener, reinterpret_cast<sockaddr*>(&address), size);
        listen(_listener, 1);
        getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &size);
        url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/streaming/video.mp4";
        _thread = std::thread([this, status, body = std::move(body), statedLength] {
            const int connection = accept(_listener, nullptr, nullptr);
            std::string request;
            for (char letter = 0; !request.ends_with("\r\n\r\n") && recv(connection, &letter, 1, 0) == 1;)
                request += letter;
            const std::string reply = "HTTP/1.1 " + std::to_string(status) +
                                      " X\r\nContent-Length: " + std::to_string(statedLength) +
                                      "\r\nConnection: close\r\n\r\n" + body;
            send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
            close(connection);
        });
    }

    ~OneFileHost()
    {
        shutdown(_listener, SHUT_RDWR);
        _thread.join();
        close(_listener);
    }

    std::string url;

private:
    int _listener;
    std::thread _thread;
};

/// Notes every call of the stream.
class RecordingReceiver : public VideoStreamReceiver {
public:
    explicit RecordingReceiver(std::vector<std::string>& log) : _log(log) {}

    void onMetadata(const Metadata& metadata) override
    {
        _log.push_back("metadata " + std::to_string(metadata.width.value_or(0)) + "x" +
                       std::to_string(metadata.height.value_or(0)));
        duration = metadata.duration;
    }
    void onPlayStatus(std::string_view code) override { _log.push_back(std::string(code)); }
    void onCuePoint(const std::string& name, double) override { _log.push_back("cue " + name); }
    void onTextData(const std::string& key, const std::string& value) override
    {
        if (key == "title")
            _log.push_back("title " + value);
    }

    double duration = 0;

private:
    std::vector<std::string>& _log;
};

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

    void play(const std::string& url)
    {
        stream = make<VideoStream>(*connection, receiver);
        stream->play(url);
    }

    static const std::string& intro()
    {
        static const std::string bytes = readIntro();
        return bytes;
    }

    std::shared_ptr<VideoConnection> connection = make<VideoConnection>();
    std::shared_ptr<RecordingReceiver> receiver = std::make_shared<RecordingReceiver>(log);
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
    const double startedAt = loop.now() - stream->time();
    const auto early = *stream->picture();
    EXPECT_EQ(early.width, 960);
    EXPECT_EQ(early.height, 540);
    loop.runFor(4000);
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
    const std::string half = intro().substr(0, intro().size() / 2);
    std::string scrambled = intro();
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
        loop.runFor(100);
        ASSERT_FALSE(log.empty());
        EXPECT_THAT(log.back(), testing::StartsWith(c.expected));
        EXPECT_THAT(log, testing::Not(testing::Contains("Play.Complete")));
        EXPECT_FALSE(errorText.empty());
    }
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
    stream.reset();
    loop.settle();
}

} // namespace tarrowind
