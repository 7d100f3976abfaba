#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace tarrowind {

class SceneBase;

/// Which class each scene name stands for.
struct Scenes {
    /// The location id is the request's: only the PvP conflict scene has one.
    using Factory = std::function<std::shared_ptr<SceneBase>(const std::string& locationId)>;

    Scenes();

    /// A name without a row gives an empty scene of that name, so that the chain that asked for it goes on.
    static std::shared_ptr<SceneBase> create(const std::string& sceneName, const std::string& locationId = {});

    std::map<std::string, Factory> rows;
};

} // namespace tarrowind
