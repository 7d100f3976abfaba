/*
 * Lists the ids of the player's resources in a paged grid and opens a details pop-up for the
 * tapped tile. When that pop-up closes, the tile's item is set again so that its renderer reads
 * the current amount.
 */
#include "game/features/growth/inventory/ResourcesScreen.h"

#include "engine/ui/PopUpManager.h"
#include "engine/ui/layout/LayoutData.h"
#include "engine/ui/scrolling/List.h"
#include "game/features/growth/inventory/ResourceInventoryItemRenderer.h"
#include "game/features/growth/resources/ResourceDetailsPopup.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/PlayerProfile.h"
#include "game/ui/popups/PopupBase.h"
#include "game/ui/theme/UITheme.h"

namespace tarrowind {

ResourcesScreen::ResourcesScreen() : LayoutGroup(AnchorLayout{}) {}

void ResourcesScreen::initialize()
{
    UITheme::customBorderInitializer(*this, 11, 11, 0, 15);

    _list = addChild(make<ResourceList>());
    _list->setName("resourceList");
    _list->setLayout(TiledRowsLayout{.gap = 15, .padding = 15, .verticalAlign = VerticalAlign::Top});
    _list->setHorizontalScrollPolicy(ScrollPolicy::Off);
    _list->setSnapToPages(true);
    _list->setScrollBarDisplayMode(ScrollBarDisplayMode::None);
    _list->setItemRendererType<ResourceInventoryItemRenderer>();
    _list->itemTriggered.add(*this, [this](ResourceList::Renderer& tile) {
        if (tile.hasData())
            openDetails(tile.data(), tile.index());
    });
    setLayoutData(*_list, AnchorLayoutData{.top = 6, .right = 20, .bottom = 20, .left = 20});

    // The ids are collected once, at initialization; the amounts are left for the tiles to look
    // up.
    std::vector<std::string> ids;
    for (const auto& resource : signedInProfile().resources())
        ids.push_back(resource.resourceId);
    _list->setItems(std::move(ids));
}

// The closing listener runs long after this call, so it holds its own copies of the id and index
// rather than references to the tile's data.
void ResourcesScreen::openDetails(const std::string& resourceId, int index)
{
    const auto popUp = make<ResourceDetailsPopup>();
    popUp->setResource(resourceId);
    popUp->addEventListener(PopupBase::POP_UP_CLOSE, *this, [this, index, resourceId] {
        // The index dates from the tap, so it is checked against the list as it is at closing.
        // Writing back the same id changes no data; it serves to redraw the tile.
        if (_list && index >= 0 && index < _list->itemCount())
            _list->setItemAt(index, resourceId);
    });
    PopUpManager::instance().addPopUp(popUp);
}

} // namespace tarrowind
