/*
 * Exercises the platform layer against the real system: the command line, files, secrets, address
 * opening, the libraries' environment, locale text and the window with its GL context. Tests on
 * the fixture share its platform, loop, owner and log, while the others build a Platform of their
 * own to choose its settings or to make several in turn. Many results arrive only when the loop
 * turns, so a test often checks that nothing has happened yet, then turns the loop and checks
 * again. Environment variables belong to the whole process, so a test that changes one puts it
 * back or does so in a death test's child process.
 */
#include "base/Files.h"
#include "platform/AddressOpener.h"
#include "platform/CommandLine.h"
#include "platform/Lifecycle.h"
#include "platform/Locale.h"
#include "platform/PlatformFixture.h"
#include "platform/ProcessEnvironment.h"
#include "platform/SecureStore.h"
#include "platform/Storage.h"
#include "platform/Timers.h"
#include "platform/Window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <sys/socket.h>
#include <sys/un.h>

#include <chrono>
#include <cstdlib>
#include <future>
#include <optional>
#include <thread>

namespace tarrowind {

namespace {

// Takes the arguments without the program's name, which is put in front here because a command
// line starts with it. The vector is taken by value, so the insertion does not reach the caller. A
// command line that gives no settings makes value() throw, which fails the test instead of
// carrying on with defaults.
Settings settingsFrom(std::vector<const char*> arguments)
{
    arguments.insert(arguments.begin(), "tarrowind");
    return parseCommandLine(static_cast<int>(arguments.size()), arguments.data()).value();
}

} // namespace

using DeviceTest = PlatformFixture;

TEST(CommandLine, SetsTheDeviceAndItsServices)
{
    // Repeating an option means different things here. The last --file-host wins and loses its
    // closing slash, while --service options add up. A service is split at its first equals sign,
    // so "key=a=b" gives the key "key" and the value "a=b".
    const Settings settings =
        settingsFrom({"--size", "1024x768", "--dpi", "132", "--language", "de", "--data-dir", "/data", "--file-host",
                      "http://first", "--file-host", "http://last/", "--service", "key=a=b", "--service", "url=u"});
    EXPECT_EQ(settings.timeMode, TimeMode::Real);
    // FieldsAre needs a matcher for each field, so the two wildcards stand for fields that this
    // test leaves open.
    EXPECT_THAT(settings.device, testing::FieldsAre(1024, 768, 132, "de", testing::_, testing::_));
    EXPECT_EQ(settings.dataDirectory, "/data");
    EXPECT_EQ(settings.fileHost, "http://last");
    EXPECT_EQ(settings.service("key", "default"), "a=b");
    EXPECT_EQ(settings.service("other", "default"), "default");
}

TEST(CommandLine, AMistakeGivesOneLineAndAFailure)
{
    // Each argument comes close to being valid: a width of zero, a third dimension, a dpi that
    // number parsers accept although it is not a number. The last one parses well and fails only
    // later, because /dev/null is no folder and nothing can be made below it, whoever runs the
    // test.
    const std::pair<const char*, const char*> cases[] = {
        {"--size=1136", "--size"},      {"--size=0x640", "--size"},
        {"--size=800x600x2", "--size"}, {"--dpi=nan", "--dpi"},
        {"--nonsense", "--nonsense"},   {"--file-host=ftp://a", "--file-host"},
        {"--service=a", "--service"},   {"--data-dir=/dev/null/game", "Cannot write to the data directory"},
    };
    for (const auto& [argument, expected] : cases) {
        const char* arguments[] = {"tarrowind", argument};
        testing::internal::CaptureStderr();
        EXPECT_NE(runProgram(2, arguments, [](Platform&) {}), 0) << argument;
        // This also ends the capture, so it comes before the checks, and the next case starts a
        // capture of its own.
        const std::string message = testing::internal::GetCapturedStderr();
        EXPECT_THAT(message, HasSubstr(expected));
        // Exactly one line break means that the message is one finished line, with no usage text
        // after it.
        EXPECT_EQ(std::ranges::count(message, '\n'), 1) << message;
    }
}

TEST_F(DeviceTest, AFileIsReplacedWholeOrNotAtAll)
{
    // Nothing here makes this folder, so the first replacement has to make it.
    const auto folder = platform.storage().storageDirectory() / "new";
    replaceFile(folder / "file", asBytes("old"));
    // The temporary object dies at the end of this statement with its data written but the
    // replacement never completed. The old contents must stay, and the count of one entry below
    // shows that no half-written file is left beside them.
    FileReplacement(folder / "file").write(asBytes("abandoned"));
    EXPECT_EQ(readWholeFile(folder / "file"), toBytes("old"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);

    // Empty data gives an empty file, which differs from a missing one: reading a missing file
    // throws.
    replaceFile(folder / "file", {});
    EXPECT_THAT(readWholeFile(folder / "file"), IsEmpty());
    EXPECT_THROW(replaceFile(folder, asBytes("over a folder")), std::system_error);
    EXPECT_THROW(readWholeFile(folder), std::system_error);
    EXPECT_THROW(readWholeFile(folder / "missing"), std::system_error);
}

TEST(SecureStore, OutlivesThePlatformOutOfReachOfOthersAndOfArtPacks)
{
    using std::filesystem::perms;
    // Lends its data directory to both platforms below, so that the second can find what the first
    // one stored.
    const Storage temporary(Settings{});
    const Settings settings{.dataDirectory = temporary.dataDirectory()};
    // This platform is gone at the end of the statement, so the secret read back later can come
    // only from the disk.
    Platform(settings).secureStore().set("../key", "secret");
    // The secret must lie outside the storage directory, or it would be lost here.
    std::filesystem::remove_all(temporary.storageDirectory());

    // Looks at folders as well as files: one bit for the group or for others on any entry is a
    // failure.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(temporary.dataDirectory()))
        EXPECT_EQ(entry.status().permissions() & (perms::group_all | perms::others_all), perms::none) << entry.path();

    Platform restarted(settings);
    EXPECT_EQ(restarted.secureStore().get("../key"), "secret");
    // The key "../key" is a name and not a path. If it were cut down to its last part, this lookup
    // would find the secret.
    EXPECT_EQ(restarted.secureStore().get("key"), std::nullopt);
}

TEST_F(DeviceTest, OpensOnlyWebAndMailAddressesAndRefusesTheRestLater)
{
    // The listener keeps a copy of the pointer, because it runs after the loop variable is gone.
    // The literals it points to last as long as the program.
    for (const char* address : {"file:///etc/passwd", "--help", "/bin/sh", "mailto:a@example.com"})
        platform.addressOpener().open(address, {owner, [this, address] { log.emplace_back(address); }});
    // A refusal never comes from inside open(), so a caller can finish its own work before its
    // listener runs.
    EXPECT_THAT(log, IsEmpty());
    loop.settle();
    EXPECT_THAT(log, ElementsAre("file:///etc/passwd", "--help", "/bin/sh"));
    EXPECT_THAT(platform.addressOpener().opened(), ElementsAre("mailto:a@example.com"));
}

// Real openers on the PATH: none at all, one that finds no program for the address, and one that opens it.
TEST(AddressOpener, LearnsWhatTheDesktopsOpenerMadeOfTheAddress)
{
    const Storage temporary(Settings{});
    const std::filesystem::path& folder = temporary.dataDirectory();
    // Each opener gets a folder of its own, so that PATH can name exactly one of them. The script
    // needs the permission to execute, which a newly written file does not have by itself.
    const auto addOpener = [&](const std::string& name, const std::string& script) {
        std::filesystem::create_directories(folder / name);
        replaceFile(folder / name / "xdg-open", asBytes("#!/bin/sh\n" + script + "\n"));
        std::filesystem::permissions(folder / name / "xdg-open", std::filesystem::perms::owner_all);
    };
    // Uses the helper for the folder alone and then removes the script, so that PATH names a
    // folder that exists but holds no opener.
    addOpener("none", "");
    std::filesystem::remove(folder / "none" / "xdg-open");
    addOpener("failing", "exit 3");
    // The expansion cuts the script's name off its own path, so the address is written beside the
    // script. The shell's own printf adds no line break, and the file can be compared byte for
    // byte.
    addOpener("opening", R"(printf %s "$1" >"${0%/*}/address")");
    // Taken as one argument, with no shell to read it.
    const std::string address = "https://example.com/a b;$(exit 1)'\"";

    // Copied into a string, since the pointer from getenv may no longer hold after setenv.
    const std::string formerPath = std::getenv("PATH");
    for (const auto& [opener, isRefused] : {std::pair{"none", true}, {"failing", true}, {"opening", false}}) {
        setenv("PATH", (folder / opener).c_str(), 1);
        Platform platform(Settings{.timeMode = TimeMode::Real});
        Scope owner;
        bool refused = false;
        platform.addressOpener().open(address, {owner, [&] { refused = true; }});
        EXPECT_FALSE(refused) << opener;
        const auto written = folder / opener / "address";
        // The shell creates the file before printf fills it, so its existence does not yet mean
        // that the address is in it. The further run below leaves time for that too.
        platform.loop().runUntil([&] { return refused || std::filesystem::exists(written); }, 10'000);
        // Long enough for the opener's end to come back.
        platform.loop().runFor(300);
        EXPECT_EQ(refused, isRefused) << opener;
        if (!isRefused) {
            EXPECT_EQ(readWholeFile(written), toBytes(address));
        }
    }
    setenv("PATH", formerPath.c_str(), 1);
}

// A bus found by its address or in the user's runtime folder is left to the libraries; with neither, they are
// given one that starts nothing, which the programs that the game starts are not given.
TEST(ProcessEnvironmentDeathTest, KeepsTheLibrariesFromStartingABusOnlyWhereNoneIsFound)
{
    // The threadsafe style starts the test program afresh for each death test, so the child does
    // not inherit the state of threads that earlier tests started.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const Storage temporary(Settings{});
    const std::filesystem::path& runtime = temporary.dataDirectory();
    const std::filesystem::path withBus = runtime / "withBus";
    std::filesystem::create_directories(withBus);
    const int bus = socket(AF_UNIX, SOCK_STREAM, 0);
    // The path starts out as zeros and the copy stops one byte short of its size, so it stays
    // terminated.
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    (withBus / "bus").string().copy(address.sun_path, sizeof(address.sun_path) - 1);
    // Binding is what creates the socket's file in the folder. Nothing listens on it, as the test
    // needs only something to be found there.
    ASSERT_EQ(bind(bus, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);

    struct Case {
        const char* busAddress;
        std::filesystem::path runtime;
        const char* expected;
    };
    // With no address and no socket in the folder, the process itself sees "disabled:" while the
    // environment for programs has no such variable. With a socket the variable stays unset. A
    // given address is kept and is also passed on.
    for (const auto& [busAddress, folder, expected] :
         {Case{nullptr, runtime, "disabled:"}, Case{nullptr, withBus, nullptr},
          Case{"unix:path=/b", runtime, "unix:path=/b"}}) {
        EXPECT_EXIT(
            {
                busAddress ? setenv("DBUS_SESSION_BUS_ADDRESS", busAddress, 1) : unsetenv("DBUS_SESSION_BUS_ADDRESS");
                setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
                keepLibrariesFromStartingPrograms();
                const char* given = std::getenv("DBUS_SESSION_BUS_ADDRESS");
                const std::vector<std::string> passedOn = environmentForPrograms();
                const bool isPassedOn = std::ranges::any_of(passedOn, [](const std::string& variable) {
                    // The equals sign keeps a longer name that starts the same way from matching.
                    return variable.starts_with("DBUS_SESSION_BUS_ADDRESS=");
                });
                std::exit(std::string(given ? given : "") == (expected ? expected : "") &&
                                  isPassedOn == (busAddress != nullptr)
                              ? 0
                              : 1);
            },
            testing::ExitedWithCode(0), "")
            << (busAddress ? busAddress : "no address") << " in " << folder;
    }
    close(bus);
}

TEST(Locale, NamesMonthsAndWritesNumbers)
{
    // Months count from 0, so 2 is March and 12 is out of range. An unknown language falls back to
    // English.
    EXPECT_EQ(monthName(2, "de"), "März");
    EXPECT_EQ(monthName(0, "zh-TW"), "1月");
    EXPECT_EQ(monthName(11, "nonsense", MonthStyle::Abbreviated), "Dec");
    EXPECT_THROW(monthName(12, "en"), std::out_of_range);
    EXPECT_EQ(monthAndYearName(3, 2034, "en"), "April 2034");
    EXPECT_EQ(monthAndYearName(0, 2027, "ja"), "2027年1月");
    EXPECT_EQ(monthAndYearName(11, 2026, "nonsense"), "December 2026");
    EXPECT_THROW(monthAndYearName(-1, 2026, "en"), std::out_of_range);
    // The value 1234.25 is exact in binary, so this is a true tie, and it goes up to 3 where
    // rounding to even would give 2. The number of decimals is an upper limit: 2.0 with two
    // decimals is written "2".
    EXPECT_EQ(localeNumberText(1234.25, 1, "de_DE"), "1.234,3");
    EXPECT_EQ(localeNumberText(2.0, 2, "en"), "2");
}

TEST(Window, EachPlatformInTurnGetsAWorkingContext)
{
    // The first window is gone before the second opens, so a context or size left over from it
    // would show in the second round.
    for (const int width : {320, 480}) {
        Platform platform(Settings{.device = {.screenWidth = width, .screenHeight = 240}});
        EXPECT_THAT(platform.window().viewport(), testing::FieldsAre(0, 0, width, 240));
        EXPECT_FALSE(SDL_IsScreenSaverEnabled());

        std::array<std::uint8_t, 4> pixel{};
        glClearColor(1, 0, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        // Reads the far corner, (319, 239) and then (479, 239), which exists only if the surface
        // really has the size asked for.
        glReadPixels(width - 1, 239, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
        EXPECT_THAT(pixel, ElementsAre(255, 0, 255, 255));
    }
}

TEST(Window, OpensOnAThreadOfItsOwnAndHandsItsContextToTheLoopsThread)
{
    Platform platform(Settings{.device = {.screenWidth = 320, .screenHeight = 240}});
    std::optional<std::thread::id> preparedOn;
    GLuint texture = 0;
    platform.openWindow([&](Window&) {
        preparedOn = std::this_thread::get_id();
        glGenTextures(1, &texture);
        // A name from glGenTextures becomes a texture only once it is bound, and glIsTexture below
        // would deny it before that.
        glBindTexture(GL_TEXTURE_2D, texture);
    });
    // Waits for the opening and makes the context current on this thread. The GL calls below
    // depend on it.
    platform.window();

    EXPECT_TRUE(platform.isWindowSettled());
    EXPECT_NE(preparedOn, std::this_thread::get_id());
    // What was made there is in the context current here.
    EXPECT_TRUE(glIsTexture(texture));
    std::array<std::uint8_t, 4> pixel{};
    glClearColor(0, 1, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
    EXPECT_THAT(pixel, ElementsAre(0, 255, 0, 255));
}

TEST(Window, ThatCannotOpenEndsTheLoopAndSaysWhyWheneverItIsAsked)
{
    const char* const before = std::getenv("SDL_VIDEODRIVER");
    // Copies the text before setenv can replace it, and keeps an unset variable apart from an
    // empty one, so that the end can restore either.
    const std::optional<std::string> driver = before ? std::optional<std::string>(before) : std::nullopt;
    setenv("SDL_VIDEODRIVER", "no such driver", 1);
    {
        Platform platform;
        platform.openWindow();
        // Asked twice, because the failure has to be kept and thrown again, not used up by the
        // first caller.
        for (int asked = 0; asked < 2; ++asked)
            EXPECT_THROW(platform.window(), std::runtime_error);
        // It would run on until this timer if the window had not quit it.
        Scope owner;
        setTimeout(owner, 1000, [&] { platform.loop().quit(); });
        platform.loop().run();
        EXPECT_LT(platform.loop().now(), 1000);
    }
    if (driver)
        setenv("SDL_VIDEODRIVER", driver->c_str(), 1);
    else
        unsetenv("SDL_VIDEODRIVER");
}

// The window's thread held, as a library that waits for ever would hold it. The wait is long enough for the context to
// be made on a loaded machine, so that the step named is the one held.
TEST(WindowDeathTest, ThatDoesNotOpenInTimeEndsTheProgramSayingWhatItWaitsFor)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The time limit has to work both while this thread only looks at isSettled() and while it is
    // blocked in awaitOpen(). If the window ever settled, the child would exit with 0 and fail the
    // check.
    for (const bool isAwaited : {false, true}) {
        EXPECT_EXIT(
            {
                Platform platform(Settings{.device = {.screenWidth = 320, .screenHeight = 240}});
                std::promise<void> forever;
                const std::shared_future<void> never = forever.get_future().share();
                Window window(
                    platform.settings(), platform.loop(), platform.input(), platform.lifecycle(),
                    [never](Window&) { never.wait(); }, std::chrono::milliseconds(3000));
                if (isAwaited)
                    window.awaitOpen();
                while (!window.isSettled())
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                std::exit(0);
            },
            testing::ExitedWithCode(EXIT_FAILURE),
            "The window has not opened in 3 s; it still waits for what is made with its OpenGL ES 3.0 context");
    }
}

TEST(Window, GivesScreenPixelsWhenResizedAndDeactivatesOnlyWhenMinimised)
{
    Platform platform(Settings{.timeMode = TimeMode::Real, .device = {.screenWidth = 400, .screenHeight = 300}});
    // Opens the window now, as the resize below looks it up through the current context.
    platform.window();
    Scope owner;
    std::vector<PointerInput> touches;
    platform.input().pointer.add(owner, [&](const PointerInput& touch) { touches.push_back(touch); });
    const auto send = [&](SDL_Event event) {
        SDL_PushEvent(&event);
        platform.loop().settle();
    };

    // Twice the size, with bars of 100 pixels left and right.
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 1000, 600);
    // The right button must leave no touch, so the expected list starts with the left one.
    send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}});
    send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 100, .y = 20}});
    send({.motion = {.type = SDL_MOUSEMOTION, .x = 900, .y = 600}});
    send({.tfinger = {.type = SDL_FINGERUP, .fingerId = 0, .x = 0.5F, .y = 0.5F}});
    using enum PointerInput::Phase;
    using testing::FieldsAre;
    // The scale is the smaller of 1000/400 and 600/300, so 2. The mouse at (100, 20) becomes ((100
    // - 100) / 2, 20 / 2) = (0, 10). The finger gives fractions of the window: (0.5, 0.5) is (500,
    // 300), which becomes (200, 150). Finger 0 is reported as 1, which keeps it apart from the
    // mouse, which is 0.
    EXPECT_THAT(touches,
                ElementsAre(FieldsAre(0, Began, 0, 10), FieldsAre(0, Moved, 400, 300), FieldsAre(1, Ended, 200, 150)));

    // The order matters, as each event starts from the state that the one before it left.
    for (const auto& [change, isActive] : {std::pair<Uint8, bool>{SDL_WINDOWEVENT_FOCUS_LOST, true},
                                           {SDL_WINDOWEVENT_MINIMIZED, false},
                                           {SDL_WINDOWEVENT_RESTORED, true}}) {
        send({.window = {.type = SDL_WINDOWEVENT, .event = change}});
        EXPECT_EQ(platform.lifecycle().isActive(), isActive);
    }
}

} // namespace tarrowind
