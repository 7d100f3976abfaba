#pragma once

#include "game/tasks/AsyncTask.h"

namespace tarrowind {

class ExtendedAssetManager;

/// Loads a pack that comes with the program.
class LoadInstalledPackTask : public AsyncTask {
protected:
    void load(ExtendedAssetManager& manager, std::string_view folder);
};

class LoadEmbeddedAsyncTask final : public LoadInstalledPackTask {
public:
    void execute() override;
};

class LoadPreloaderAsyncTask final : public LoadInstalledPackTask {
public:
    void execute() override;
};

} // namespace tarrowind
