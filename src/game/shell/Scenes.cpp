/*
 * Makes scenes from the shared table of rows: a known name goes to its row's factory, which alone
 * receives the location id.
 */
#include "game/shell/Scenes.h"

#include "game/core/Globals.h"
#include "game/ui/SceneBase.h"

namespace tarrowind {

std::shared_ptr<SceneBase> Scenes::create(const std::string& sceneName, const std::string& locationId)
{
    const auto& rows = instance().rows;
    const auto row = rows.find(sceneName);
    return row == rows.end() ? make<SceneBase>(sceneName) : row->second.make(locationId);
}

Scenes& Scenes::instance()
{
    return global<Scenes>();
}

} // namespace tarrowind
