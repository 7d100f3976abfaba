/*
 * Answers questions about the build, the environment and the outside addresses. Values that can
 * change while the game runs sit in one shared Environment, written by setEnvironment and through
 * the references returned here; the rest is read from the platform's settings at each call.
 * environment has to wait for setEnvironment, while logglyURL can be called before it and then has
 * null in place of the name.
 */
#include "game/core/Constants.h"

#include "base/Numbers.h"
#include "game/core/Debug.h"
#include "game/core/Globals.h"
#include "platform/Platform.h"
#include "platform/Settings.h"

#include <fmt/format.h>

namespace tarrowind {

namespace {

constexpr char PRODUCTION_APPLICATION_ID[] = "com.quillfen.tarrowind";

struct Environment {
    std::string clientVersion = Platform::current().application().versionNumber;
    std::optional<std::string> name;
    // Stands until setEnvironment runs. After that a missing host is an empty string, so the two
    // states can be told apart.
    std::string host = "HOST_NOT_SET";
    std::vector<int> serverPorts = {8080, 80};
    std::vector<Gateway> gateways;
};

const Settings& platformSettings()
{
    return Platform::current().settings();
}

} // namespace

std::string& Constants::CLIENT_APP_VERSION()
{
    // This refers to the stored version itself, so assigning to the result changes it for later
    // callers.
    return global<Environment>().clientVersion;
}

std::string Constants::CLIENT_APP_FILENAME()
{
    return platformSettings().application.fileName;
}

bool Constants::isProductionBuild()
{
    // The whole file name decides, with its case. A build under some other name is neither
    // production nor dev.
    return CLIENT_APP_FILENAME() == "Tarrowind";
}

bool Constants::isDevBuild()
{
    return CLIENT_APP_FILENAME() == "QZ DEV";
}

void Constants::setEnvironment(const std::string& name, const std::optional<std::string>& host)
{
    global<Environment>().name = name;
    global<Environment>().host = host.value_or("");
    Debug::logWarning(fmt::format("Environment: {} App ID: {} App filename: {}\nServer URL: {}", name,
                                  platformSettings().application.id, CLIENT_APP_FILENAME(), host.value_or("null")));
}

const std::string& Constants::environment()
{
    const auto& name = global<Environment>().name;
    if (!name)
        throw std::logic_error("environment is null or not initialized");
    return *name;
}

const std::string& Constants::host()
{
    return global<Environment>().host;
}

std::vector<int>& Constants::serverPorts()
{
    return global<Environment>().serverPorts;
}

std::vector<Gateway>& Constants::gateways()
{
    return global<Environment>().gateways;
}

std::string Constants::CONFIG_FILE_URL()
{
    return platformSettings().fileHost + "/clientconfig/clientConfig.json";
}

std::string Constants::MAINTENANCE_FILE_URL()
{
    return platformSettings().fileHost + "/clientconfig/maintenance.txt";
}

std::string Constants::logglyURL()
{
    const auto& settings = platformSettings();
    return fmt::format("{}/inputs/{}/tag/client{}", settings.service("logCollector", settings.fileHost),
                       settings.service("logCustomerToken", "00000000-0000-0000-0000-000000000000"),
                       global<Environment>().name.value_or("null"));
}

std::string Constants::GOOGLE_PLAY_CLIENT_ID()
{
    // Goes by the application id and not by the file name that isProductionBuild checks, so
    // renaming the file leaves this choice alone.
    const bool isProduction = platformSettings().application.id == PRODUCTION_APPLICATION_ID;
    return platformSettings().service(isProduction ? "googlePlayClientId" : "googlePlayTestClientId", "");
}

std::string Constants::SUPPORT_EMAIL()
{
    return platformSettings().service("supportEmail", "support@localhost");
}

std::string Constants::GAME_FORUM()
{
    return platformSettings().service("gameForum", platformSettings().fileHost + "/forum/");
}

std::size_t Constants::maxReplySize()
{
    // The largest reply, a sync with the whole content, is under 2 MB at a live game's size.
    constexpr std::size_t DEFAULT_SIZE = 16 << 20;
    // A parsed size of 0 counts as unset and gives 16 << 20, which is 16,777,216 bytes. A positive
    // size is used as it is, even one below the default.
    const std::size_t size = toUint(parseNumber(platformSettings().service("maxReplySize", "")));
    return size > 0 ? size : DEFAULT_SIZE;
}

} // namespace tarrowind
