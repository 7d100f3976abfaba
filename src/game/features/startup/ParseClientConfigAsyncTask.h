#pragma once

#include "game/core/Constants.h"
#include "game/tasks/AsyncTask.h"

#include <optional>
#include <string>
#include <vector>

namespace tarrowind {

/// Asks the file host where this client version finds its server. It never completes for a version that
/// no gateway serves.
class ParseClientConfigAsyncTask final : public AsyncTask {
public:
    // A real file lists a gateway for each client version still served and a port or two, in a kilobyte or so. A
    // longer one fails as a connection does, one more nested or with more entries as a file that does not parse.
    static constexpr std::uint64_t MAX_SIZE = 256 << 10;
    static constexpr std::size_t MAX_GATEWAYS = 1000;
    static constexpr std::size_t MAX_PORTS = 64;

    struct ClientConfig {
        std::vector<Gateway> gateways;
        std::vector<int> ports;
    };

    /// None for a file that does not parse, lacks a part, or holds more than the bounds above.
    static std::optional<ClientConfig> readClientConfig(const std::string& text);

    void execute() override;

private:
    static constexpr double IDLE_TIMEOUT = 8000;
    /// A file of a few kilobytes that takes longer comes from a host that is broken.
    static constexpr double DEADLINE = 30'000;
    /// Of the file's text in the log.
    static constexpr std::size_t MAX_LOGGED_LENGTH = 1000;

    /// What a worker reads of the file: its configuration, or what the log and the popup quote of a file that does not
    /// parse.
    struct Reading {
        std::optional<ClientConfig> config;
        std::string logged;
        std::string firstLine;
    };

    static Reading read(const std::string& text);
    void onRead(Reading& reading);
    void chooseGateway();
    void offerRetry(const std::string& title, const std::string& message);
};

} // namespace tarrowind
