#pragma once

#include "engine/ui/LayoutGroup.h"

#include <string>

namespace tarrowind {

template <class Item>
class List;

/// Every resource of the player as a tile; a tap opens its details, and the tile shows what was bought there.
class ResourcesScreen : public LayoutGroup {
public:
    /// Resource ids: the tiles read the amounts from the player, so a redraw shows the amount of the moment.
    using ResourceList = List<std::string>;

    ResourcesScreen();

protected:
    void initialize() override;

private:
    static constexpr double LIST_HEIGHT = 414;

    void openDetails(const std::string& resourceId, int index);

    std::shared_ptr<ResourceList> _list;
};

} // namespace tarrowind
