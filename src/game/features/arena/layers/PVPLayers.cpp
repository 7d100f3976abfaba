/*
 * Shows the layers of one location and keeps them up to date while the page is open. setUpList is
 * the centre: it reads the match from the signed-in player, fills the master's panel and the list,
 * and starts the timer whose tick asks for a refresh. Requests leave as events, and the answer
 * leads back to setUpList, which starts the timer again. Without a match it asks for a new group
 * instead, at once the first time and after a delay from then on. A _refreshTimer that is null
 * marks a page on its way out, on which neither cycle may start again.
 */
#include "game/features/arena/layers/PVPLayers.h"

#include "engine/display/Image.h"
#include "engine/display/SlicedImage.h"
#include "engine/ui/PopUpManager.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/layout/LayoutData.h"
#include "engine/ui/scrolling/List.h"
#include "game/core/Constants.h"
#include "game/core/EventTracker.h"
#include "game/events/MenuEvents.h"
#include "game/features/arena/harvest/HarvestInfoPopUp.h"
#include "game/features/arena/layers/PVPLayerRows.h"
#include "game/model/content/Localization.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/GamePlayer.h"
#include "game/ui/MenuParts.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/ExtendedAssetManager.h"
#include "game/ui/popups/ConfirmOrCancelPopup.h"
#include "game/ui/theme/UITheme.h"
#include "game/utils/DeviceHelper.h"

#include <algorithm>
#include <ranges>

namespace tarrowind {

PVPLayers::PVPLayers(proto::LocationTO location) : MenuContent(true), _location(std::move(location))
{
    setAlpha(0);
    setLayout(AnchorLayout{});
}

double PVPLayers::listWidth()
{
    const double screen = DeviceHelper::gameWidth();
    // A screen of 1200 gives 960, one of 800 gives 770. At exactly 960 the margin still applies
    // and the list is 930 wide.
    return screen > WIDEST_LIST ? WIDEST_LIST : screen - 30;
}

void PVPLayers::onInitialize()
{
    const auto title = addChild(make<LayoutGroup>());
    MenuParts::fillTitle(*title, Localization::getText("guardians"));
    setLayoutData(*title, AnchorLayoutData{.top = 0, .horizontalCenter = 0});

    addFrame();
    addFoot();

    const auto help = addChild(createButtonWithStyle(UITheme::BUTTON_HELP_STYLE));
    help->setName("help");
    help->onTriggered.add(*this, [] { PopUpManager::instance().addPopUp(make<HarvestInfoPopUp>()); });
    setLayoutData(*help, AnchorLayoutData{.top = 14, .left = 24});

    const auto close = addChild(MenuParts::createCloseButton());
    close->onTriggered.add(*this, [this] {
        dispatchEvent(
            GameMenuSceneSwitchEvent(GameMenuSceneSwitchEvent::SHOW, MenuId::MAP, {.locationId = _location.id}));
    });

    // A tick only sends the request. The timer starts again when setUpList next finds a match, so
    // a slow answer puts off the next request instead of letting requests pile up.
    _refreshTimer->tick.add(*this, [this] { sendRequest(REQUEST_MATCH_REFRESH); });
}

void PVPLayers::addFrame()
{
    const double width = listWidth();
    const auto frame = addChild(make<LayoutGroup>(AnchorLayout{}));
    frame->setName("layersFrame");
    frame->addStyleName(UITheme::LAYOUT_GROUP_BORDER_STYLE);
    frame->setBackgroundSkin(make<Scale9Image>(UITheme::menuBackgroundFadeUpTextures()));
    frame->setWidth(width);
    setLayoutData(*frame,
                  AnchorLayoutData{.top = MenuParts::TITLE_HEIGHT, .bottom = FOOT_HEIGHT, .horizontalCenter = 0});

    // Where the screen is narrow the panel keeps 20 from its edges.
    const double panelWidth = width < WIDEST_LIST ? DeviceHelper::gameWidth() - 40 : width - 30;
    // The list is anchored to this panel further down, so the panel has to be created first.
    _masterPanel = frame->addChild(make<PVPTopPlayer>(panelWidth, PANEL_HEIGHT));
    _masterPanel->setName("masterPanel");
    setLayoutData(*_masterPanel, AnchorLayoutData{.top = 8, .horizontalCenter = 0});

    const double rowWidth = width - 2 * ROW_INSET;
    _list = frame->addChild(make<List<PvPMapLayer>>());
    _list->setName("layerList");
    // The width is captured by value, since the list may call the factory after this method has
    // returned.
    _list->setItemRendererFactory([rowWidth] { return make<PVPLayerListItemRenderer>(rowWidth); });
    _list->setLayout(VerticalLayout{.gap = 0,
                                    .paddingRight = ROW_INSET,
                                    .paddingLeft = ROW_INSET,
                                    .horizontalAlign = HorizontalAlign::Center,
                                    .useVirtualLayout = true});
    _list->setSelectable(false);
    _list->setSnapToPages(true);
    // One page is one row, so scrolling comes to rest on whole rows.
    _list->setPageHeight(PVPLayerListItemRenderer::HEIGHT);
    _list->setClipContent(true);
    setLayoutData(
        *_list, AnchorLayoutData{.top = 4, .right = 0, .bottom = 8, .left = 0, .topAnchorDisplayObject = _masterPanel});
}

void PVPLayers::addFoot()
{
    const auto changeGroup =
        addChild(make<LayoutGroup>(HorizontalLayout{.gap = 10, .verticalAlign = VerticalAlign::Middle}));
    _changeGroupButton = changeGroup->addChild(make<Button>());
    _changeGroupButton->setName("changeGroup");
    _changeGroupButton->setDefaultSkin(LobbyAssets::manager().getImage("refresh-button"));
    _changeGroupButton->setDownSkin(LobbyAssets::manager().getImage("refresh-button-pressed"));
    // Stays disabled until setUpList has found a match, as there is no group to change before
    // that.
    _changeGroupButton->setEnabled(false);
    // The local layout group has the same name as the method, so the call needs this->.
    _changeGroupButton->onTriggered.add(*this, [this] { this->changeGroup(); });
    const auto label = createLabel(UITheme::bmFrontenacTwentyWhiteBoldLeftTextRenderer, changeGroup.get());
    label->setText(Localization::getText("pvpLayerChangeGroupButtonText"));
    label->setWordWrap(false);
    // The margin beside the centred list, which lines both buttons up with its edges: on a screen
    // of 1200 it is 120, and the buttons sit 130 from the sides.
    const double side = (DeviceHelper::gameWidth() - listWidth()) / 2;
    setLayoutData(*changeGroup, AnchorLayoutData{.bottom = 12, .left = side + 10});

    const auto fight = addChild(make<Button>());
    fight->setName("fight");
    fight->setDefaultSkin(LobbyAssets::manager().getImage("button-fight"));
    fight->setDownSkin(LobbyAssets::manager().getImage("button_fight-pressed"));
    fight->onTriggered.add(*this, [this] {
        dispatchEvent(
            GameMenuSceneSwitchEvent(GameMenuSceneSwitchEvent::SHOW, MenuId::PVP, {.locationId = _location.id}));
    });
    setLayoutData(*fight, AnchorLayoutData{.right = side + 10, .bottom = 10});
}

void PVPLayers::onCreationComplete()
{
    setUpList();
}

// Can run any number of times. With a match that has no layers, the panel and the list keep what
// they show, but the refresh cycle still goes on.
void PVPLayers::setUpList()
{
    const auto match = signedInPlayer().getPvPLocationMatch(_location.id);
    if (!match) {
        askForNewGroup();
        return;
    }
    // A match has arrived, so a retry still waiting would only ask for another group.
    _newGroupRetry.cancel();

    // Read before the items are replaced and set again at the end, so that a refresh does not move
    // the list under the player.
    const double scroll = _list->verticalScrollPosition();
    const auto& layers = match->pvpMapLayers();
    if (!layers.empty()) {
        // The server sends the layers from the bottom up, so the last is the master's.
        _masterPanel->setData(layers.back());
        // Layers are numbered from 0, so of five the master's is 4, and the rows become 3, 2, 1,
        // 0.
        const int top = static_cast<int>(layers.size()) - 1;
        std::vector<PvPMapLayer> rows;
        for (const auto& layer : std::views::reverse(layers)) {
            if (layer.layerNumber != top)
                rows.push_back(layer);
        }
        _list->setItems(std::move(rows));
    }
    _changeGroupButton->setEnabled(true);

    if (_refreshTimer && !_refreshTimer->isRunning()) {
        // A count of 0 means that no tick has come yet: the first match found is refreshed at
        // once, later ones only when the timer ticks.
        if (_refreshTimer->currentCount() == 0)
            sendRequest(REQUEST_MATCH_REFRESH);
        _refreshTimer->start();
    }
    _list->setVerticalScrollPosition(scroll);
}

// The first call sends at once. The next sets a retry for 5 seconds later, and calls made while
// that is pending do nothing, so there is at most one retry waiting.
void PVPLayers::askForNewGroup()
{
    if (!_newGroupAsked) {
        _newGroupAsked = true;
        sendRequest(REQUEST_NEW_GROUP);
    } else if (!_newGroupRetry.isPending() && _refreshTimer) {
        _newGroupRetry = setTimeout(_retryScope, REFRESH_DELAY, [this] { sendRequest(REQUEST_NEW_GROUP); });
    }
}

void PVPLayers::changeGroup()
{
    // Disabled before the popup opens, so that a second tap cannot ask twice. Declining enables it
    // again; after a yes it waits for setUpList to find a match.
    _changeGroupButton->setEnabled(false);
    const auto onYes = [this] {
        signedInPlayer().clearPreviousLocationPvPData(_location.id);
        // Counts as the first request, so an empty answer to it leads to the delayed retry and not
        // to a second request at once.
        _newGroupAsked = true;
        sendRequest(REQUEST_NEW_GROUP);
        EventTracker::logEvent(Constants::EVENT_REFRESH_PVP_GROUP, {{"locationId", _location.id}});
    };
    PopUpManager::instance().addPopUp(
        make<ConfirmOrCancelPopup>(Localization::getText("pvpFindGroupWarning"), Callback<>{*this, onYes},
                                   Callback<>{*this, [this] { _changeGroupButton->setEnabled(true); }},
                                   Localization::getText("pvpFindGroupWarningAreYouSure")));
}

void PVPLayers::sendRequest(EventType<LayersRequestEvent> type)
{
    dispatchEvent(LayersRequestEvent(type, {_location.id}));
}

// Ends both cycles as soon as removal begins. An answer that still arrives may redraw the list,
// but finds no timer to start.
void PVPLayers::onBeginRemove()
{
    _refreshTimer.reset();
    _newGroupRetry.cancel();
    _retryScope.reset();
}

void PVPLayers::onDispose()
{
    // Done again here, so that disposal does not rely on onBeginRemove having run.
    _refreshTimer.reset();
    _newGroupRetry.cancel();
    // The list exists only after onInitialize, and a page may be disposed of before that.
    if (_list)
        _list->setItems({});
    MenuContent::onDispose();
}

} // namespace tarrowind
