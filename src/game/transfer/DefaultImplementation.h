#pragma once

#include "base/Object.h"
#include "platform/kits/TransferKit.h"

#include <map>
#include <optional>

namespace tarrowind {

class ExtendedURLLoader;

/// The transfer service for devices without a native one. Its downloads end with the game and cannot be
/// suspended; saving and unzipping block.
class DefaultImplementation final : public Object, public TransferKit {
public:
    /// With the function's name, inside the call.
    Signal<std::string> notImplemented;

    Result call(std::string_view function, const std::vector<Argument>& arguments) override;

private:
    using Arguments = std::vector<Argument>;

    static constexpr double STATUS_DELAY = 10;

    Result initializeSession(const Arguments& arguments);
    Result createDownloadTask(const Arguments& arguments);
    Result cancelDownloadTask(const Arguments& arguments);
    Result saveFile(const Arguments& arguments);
    Result extractZip(const Arguments& arguments);

    void endDownload(const std::string& taskID, const std::optional<std::string>& error);
    void sendStatus(std::string level, std::string code);

    std::map<std::string, std::shared_ptr<ExtendedURLLoader>> _downloads;
};

} // namespace tarrowind
