#pragma once

#include "game/tasks/AsyncTask.h"

namespace tarrowind {

/// Unpacks a downloaded art pack over the installed art, and records its version. It completes after a
/// failure too, behind a popup that cannot be closed.
class ExtractMainAssetsAsyncTask final : public AsyncTask {
public:
    void execute() override;

private:
    /// Lets the preloader draw its new text, since extracting may block.
    static constexpr double START_DELAY = 20;
    static constexpr double DELETE_RETRY_DELAY = 1500;

    void extract();
    void showProgress(int progress);
    void onExtracted();
    void onError(const std::string& message);
    void finish();

    Scope _extracting{*this};
    double _startTime = 0;
};

} // namespace tarrowind
