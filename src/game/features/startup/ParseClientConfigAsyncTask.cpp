/*
 * Downloads the client configuration and sets the gateways, ports and environment in Constants
 * from it. execute sends the request, a worker runs read over the body, and onRead stores the
 * result and ends in chooseGateway. A failed download or an unreadable file leads to offerRetry,
 * whose popup starts again from execute. The task completes only once a gateway's version equals
 * the client's.
 */
#include "game/features/startup/ParseClientConfigAsyncTask.h"

#include "base/JsonDepth.h"
#include "base/Numbers.h"
#include "base/Unicode.h"
#include "engine/ui/PopUpManager.h"
#include "game/core/Constants.h"
#include "game/core/Debug.h"
#include "game/model/content/Localization.h"
#include "game/transfer/LocalStorage.h"
#include "game/ui/popups/ErrorPopup.h"
#include "game/ui/popups/RetryPopup.h"
#include "game/ui/popups/VersionUpgradePopup.h"
#include "platform/Lifecycle.h"
#include "platform/Platform.h"
#include "platform/Workers.h"
#include "platform/net/HttpClient.h"

#include <nlohmann/json.hpp>

namespace tarrowind {

namespace {

/// Throws for what is neither a text nor a number.
std::string textForm(const nlohmann::json& value)
{
    // A version or port may thus stand in the file as a bare number or as a quoted text.
    return value.is_number() ? numberText(value.get<double>()) : value.get<std::string>();
}

// Takes 8080 and "8080" alike. Anything else throws, which makes readClientConfig refuse the whole
// file and not just this entry.
int readPort(const nlohmann::json& value)
{
    constexpr double HIGHEST_PORT = 65535;
    const double port = parseNumber(textForm(value));
    // The range is checked before the conversion to int: 0 and 65536 are refused, and so is NaN,
    // which fails both comparisons.
    if (port >= 1 && port <= HIGHEST_PORT)
        return toInt(port);
    throw std::out_of_range("not a port");
}

// Has to run before chooseGateway, which looks for the version set here. An unset or empty
// override leaves the version as it is.
void applyVersionOverride()
{
    const auto version = LocalStorage::retrieveMessage(LocalStorage::PREF_CLIENT_VERSION_DEBUG_OVERRIDE);
    if (!version || version->empty())
        return;
    Constants::CLIENT_APP_VERSION() = *version;
    Debug::logWarning("!!!!!WARNING: Overriding app version to " + *version);
}

} // namespace

std::optional<ParseClientConfigAsyncTask::ClientConfig>
ParseClientConfigAsyncTask::readClientConfig(const std::string& text)
{
    using Array = const nlohmann::json::array_t&;
    // The depth is judged on the raw text, before the parser builds anything from it.
    if (!jsonNestsWithin(text))
        return std::nullopt;
    // A missing key, a value of the wrong type and a bad port all throw, and all end in the same
    // empty result. A half-filled config never gets out.
    try {
        const auto file = nlohmann::json::parse(text);
        // The key is "iOS" on every platform.
        const auto& gateways = file.at("iOS").at("gateways").get_ref<Array>();
        const auto ports = file.find("ports");
        // A missing "ports" and a null one both mean that the file names no ports. Any other value
        // that is not an array throws at get_ref.
        const bool hasPorts = ports != file.end() && !ports->is_null();
        // Counted before any entry is copied. Exactly MAX_GATEWAYS or MAX_PORTS entries still
        // pass.
        if (gateways.size() > MAX_GATEWAYS || (hasPorts && ports->get_ref<Array>().size() > MAX_PORTS))
            return std::nullopt;
        ClientConfig config;
        for (const auto& gateway : gateways)
            config.gateways.push_back({textForm(gateway.at("version")), textForm(gateway.at("environmentName")),
                                       textForm(gateway.at("url"))});
        if (hasPorts)
            std::ranges::transform(ports->get_ref<Array>(), std::back_inserter(config.ports), readPort);
        return config;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void ParseClientConfigAsyncTask::execute()
{
    const auto onResponse = [this](HttpResponse& response) {
        if (response.ok()) {
            // Read on a worker, so that the game thread walks none of the file.
            Platform::current().workers().run(
                *this, [text = std::move(response.body)] { return read(text); },
                [this](Reading& reading) { onRead(reading); });
            return;
        }
        Debug::logError("Unable to load config file " + response.error + " " +
                        abbreviated(response.body, MAX_LOGGED_LENGTH));
        Platform::current().lifecycle().runWhenActive(*this, [this] {
            offerRetry(Localization::getText("noInternetPopupTitle"), Localization::getText("noInternetPopupMessage"));
        });
    };
    Platform::current().http().send(
        {.url = Constants::CONFIG_FILE_URL(), .idleTimeout = IDLE_TIMEOUT, .deadline = DEADLINE, .sizeLimit = MAX_SIZE},
        *this, onResponse);
}

// Runs on a worker, so it is static and works on the text alone. It returns only shortened quotes
// of a bad file, not the file itself.
ParseClientConfigAsyncTask::Reading ParseClientConfigAsyncTask::read(const std::string& text)
{
    Reading reading{.config = readClientConfig(text)};
    if (!reading.config) {
        // A file of any size may come; its first line tells a developer enough.
        reading.logged = abbreviated(text, MAX_LOGGED_LENGTH);
        // Without a line break find gives npos, and substr then takes the whole text; abbreviated
        // bounds it either way.
        reading.firstLine =
            abbreviated(std::string_view(text).substr(0, text.find('\n')), ErrorPopup::MAX_MESSAGE_LENGTH);
    }
    return reading;
}

void ParseClientConfigAsyncTask::onRead(Reading& reading)
{
    if (!reading.config) {
        Debug::logError("Cannot parse config JSON. " + reading.logged);
        // Players of a production build see a general message; other builds show the first line of
        // what came instead.
        offerRetry(Localization::getText("serverError"),
                   Constants::isProductionBuild() ? Localization::getText("serverErrorMessage") : reading.firstLine);
        return;
    }

    // The gateways are replaced as a whole. The ports are replaced only if the file lists some, so
    // an absent or empty list keeps those already set.
    Constants::gateways() = std::move(reading.config->gateways);
    if (!reading.config->ports.empty())
        Constants::serverPorts() = std::move(reading.config->ports);
    applyVersionOverride();
    chooseGateway();
}

void ParseClientConfigAsyncTask::chooseGateway()
{
    // The versions have to be equal, not merely compatible, and the first match wins if several
    // gateways carry the same one.
    const auto gateway = std::ranges::find(Constants::gateways(), Constants::CLIENT_APP_VERSION(), &Gateway::version);
    if (gateway == Constants::gateways().end()) {
        PopUpManager::instance().addPopUp(make<VersionUpgradePopup>());
        Constants::setEnvironment("none", std::nullopt);
        return;
    }
    Constants::setEnvironment(gateway->environmentName, gateway->url);
    dispatchCompleteSignal();
}

void ParseClientConfigAsyncTask::offerRetry(const std::string& title, const std::string& message)
{
    // The retry runs this same task again, with a new download, so whoever waits for its
    // completion need not subscribe anew.
    showRetryPopup(title, message, {*this, [this] { execute(); }});
}

} // namespace tarrowind
