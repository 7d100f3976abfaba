/*
 * Turns the environment and the command line into settings and runs the game with them. Defaults
 * are gathered first, the parser overwrites those that are named, and the checks come last, so a
 * default size or density passes the same test as a given one. A bad value is thrown with a text
 * for the player, which `runProgram` prints before it returns the failing exit code; a call for
 * help yields no settings and counts as success.
 */
#include "platform/CommandLine.h"

#include "base/Random.h"
#include "platform/Loop.h"
#include "platform/Platform.h"
#include "platform/StopSignals.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <sys/utsname.h>

#include <charconv>
#include <cstdlib>
#include <iostream>

namespace tarrowind {

namespace {

constexpr int MIN_SCREEN_SIDE = 240;
constexpr int MAX_SCREEN_SIDE = 8192;
constexpr int MIN_DPI = 10;
constexpr int MAX_DPI = 2000;

std::string environmentValue(const char* name)
{
    // An unset variable reads as an empty one, so callers test for emptiness alone.
    const char* value = std::getenv(name);
    return value ? value : "";
}

/// "de_DE.UTF-8" gives "de". Only Chinese keeps its region, which tells the script.
std::string userLanguage()
{
    // The first that is not empty decides, in the order in which POSIX ranks them.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string locale = environmentValue(variable);
        if (locale.empty())
            continue;
        const std::string language = locale.substr(0, locale.find_first_of("_.@"));
        // "zh_HK.UTF-8" gives "zh-TW"; a plain "zh" or any other region gives "zh-CN".
        if (language == "zh")
            return locale.starts_with("zh_TW") || locale.starts_with("zh_HK") ? "zh-TW" : "zh-CN";
        // The encoding is already cut off, so "C.UTF-8" gives "en" as well.
        return language == "C" || language == "POSIX" ? "en" : language;
    }
    return "en";
}

std::string systemDescription()
{
    utsname system{};
    return uname(&system) == 0 ? std::string(system.sysname) + " " + system.release : "Linux";
}

std::filesystem::path userDataDirectory()
{
    const std::filesystem::path dataHome = environmentValue("XDG_DATA_HOME");
    // An unset variable makes an empty path, which is not absolute, so it falls through to the
    // home directory just as a relative one does.
    if (dataHome.is_absolute())
        return dataHome / "tarrowind";

    const std::filesystem::path home = environmentValue("HOME");
    if (home.empty())
        throw std::runtime_error("There is no home directory: name a folder with --data-dir");
    return home / ".local/share/tarrowind";
}

int parseScreenSide(std::string_view text)
{
    int side = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    // `from_chars` stops at the first character that is no digit, so the end is compared too:
    // "640px" is refused. An empty text is an error of its own.
    if (error != std::errc() || end != text.data() + text.size() || side < MIN_SCREEN_SIDE || side > MAX_SCREEN_SIDE) {
        throw std::runtime_error("--size takes a width and a height from " + std::to_string(MIN_SCREEN_SIDE) + " to " +
                                 std::to_string(MAX_SCREEN_SIDE) + ", such as 1136x640");
    }
    return side;
}

void setScreenSize(DeviceFacts& device, std::string_view size)
{
    const std::size_t cross = size.find('x');
    device.screenWidth = parseScreenSide(size.substr(0, cross));
    // Without a cross the height is passed as empty and so refused. In "800x600x2" the height is
    // "600x2", which fails as well.
    device.screenHeight = parseScreenSide(cross == std::string_view::npos ? "" : size.substr(cross + 1));
}

std::string checkedFileHost(std::string address)
{
    if (!address.starts_with("http://") && !address.starts_with("https://"))
        throw std::runtime_error("--file-host takes an http or https address");
    while (address.ends_with('/'))
        address.pop_back();
    return address;
}

void addService(Settings& settings, const std::string& assignment)
{
    const std::size_t equals = assignment.find('=');
    // Only the first equals sign divides, so "KEY=a=b" stores "a=b". The name must not be empty,
    // but the value may be, and a repeated name keeps its last value.
    if (equals == 0 || equals == std::string::npos)
        throw std::runtime_error("--service takes NAME=VALUE");
    settings.services[assignment.substr(0, equals)] = assignment.substr(equals + 1);
}

} // namespace

std::optional<Settings> parseCommandLine(int argc, const char* const* argv)
{
    Settings settings{.timeMode = TimeMode::Real, .seed = Random::freshSeed(), .decodeImagesWhenDrawn = false};
    settings.device.language = userLanguage();
    settings.device.operatingSystem = systemDescription();

    // Must be filled before the options are declared, since each captures its variable's value
    // there as the default that the help shows.
    std::string size = std::to_string(settings.device.screenWidth) + "x" + std::to_string(settings.device.screenHeight);
    std::string dataDirectory;
    std::vector<std::string> services;

    CLI::App options("Tarrowind, a fantasy card-battle game.", "tarrowind");
    // Options declared after this inherit it: when one is repeated, the last value wins.
    // `--service` overrides that below and keeps them all.
    options.option_defaults()->always_capture_default()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    options.add_option("--size", size, "The device's screen in pixels")->type_name("WxH");
    options.add_option("--dpi", settings.device.dpi, "Its density; a diagonal over 5.5 inches is a tablet")
        ->type_name("N");
    options.add_option("--language", settings.device.language, "The device's language")->type_name("CODE");
    options.add_option("--data-dir", dataDirectory, "Holds all that the game stores [$XDG_DATA_HOME/tarrowind]")
        ->type_name("DIR");
    options.add_option("--file-host", settings.fileHost, "Serves the client configuration")->type_name("URL");
    options.add_option("--service", services, "An address, key or token of an outside service")
        ->type_name("NAME=VALUE")
        ->default_str("")
        ->take_all();

    try {
        options.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // The call for help is itself a kind of parse error in CLI11, so it has to be caught ahead
        // of the general case.
        std::cout << options.help();
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw std::runtime_error(std::string(error.what()) + " (--help lists the options)");
    }

    // Asks for the range and negates it, because NaN compares false with both bounds and would
    // slip past a test for values outside them.
    if (!(settings.device.dpi >= MIN_DPI && settings.device.dpi <= MAX_DPI))
        throw std::runtime_error("--dpi takes a number from " + std::to_string(MIN_DPI) + " to " +
                                 std::to_string(MAX_DPI));
    setScreenSize(settings.device, size);
    settings.fileHost = checkedFileHost(settings.fileHost);
    // A relative folder is fixed against the working directory now. The home directory is looked
    // up only when no folder was named, so a system without one can still run with `--data-dir`.
    settings.dataDirectory = dataDirectory.empty() ? userDataDirectory() : std::filesystem::absolute(dataDirectory);
    for (const std::string& assignment : services)
        addService(settings, assignment);
    return settings;
}

int runProgram(int argc, const char* const* argv, const std::function<void(Platform&)>& play)
{
    try {
        if (const auto settings = parseCommandLine(argc, argv)) {
            // Before the platform starts its threads, which then leave the stop signals to it.
            StopSignals stopSignals;
            Platform platform(*settings);
            // Declared last and so destroyed first, while the signals and the loop that it was
            // given still exist.
            const StopSignals::Watching watching(stopSignals, platform.loop());
            // Called for its effect alone, so that an error it throws ends the program before the
            // game starts.
            platform.storage();
            play(platform);
            // A window that could not be opened has ended the loop: its error is the program's.
            if (platform.hasWindow())
                platform.window();
        }
        return EXIT_SUCCESS;
    } catch (...) {
        std::cerr << "tarrowind: " << errorText(std::current_exception()) << '\n';
        return EXIT_FAILURE;
    }
}

} // namespace tarrowind
