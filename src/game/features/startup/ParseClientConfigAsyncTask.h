#pragma once

#include "game/tasks/AsyncTask.h"

namespace tarrowind {

/// Asks the file host where this client version finds its server. It never completes for a version that
/// no gateway serves.
class ParseClientConfigAsyncTask final : public AsyncTask {
public:
    void execute() override;

private:
    static constexpr double IDLE_TIMEOUT = 8000;
    /// A file of a few kilobytes that takes longer comes from a host that is broken.
    static constexpr double DEADLINE = 30'000;
    /// Of the file's text in the log.
    static constexpr std::size_t MAX_LOGGED_LENGTH = 1000;

    void onLoaded(const std::string& text);
    void chooseGateway();
    void offerRetry(const std::string& title, const std::string& message);
};

} // namespace tarrowind
