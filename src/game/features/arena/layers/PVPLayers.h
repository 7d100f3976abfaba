#pragma once

#include "base/Event.h"
#include "game/shell/menu/MenuContent.h"
#include "platform/Timers.h"
#include "proto/Locations.h"

#include <vector>

namespace tarrowind {

template <class Item>
class List;
class PVPTopPlayer;
struct PvPMapLayer;

/// Who defends each layer of a PvP location, the master first, and what each layer is worth to the player. From here
/// he goes to attack, or changes group: gives up his place in this match for a new one.
class PVPLayers final : public MenuContent {
public:
    struct LayersRequestEvent : Event {
        LayersRequestEvent(EventType<LayersRequestEvent> type, std::vector<std::string> locationIds)
            : Event(type), locationIds(std::move(locationIds))
        {
        }

        std::vector<std::string> locationIds;
    };

    static constexpr EventType<LayersRequestEvent> REQUEST_NEW_GROUP{"PVPLayers.REQUEST_NEW_GROUP"};
    static constexpr EventType<LayersRequestEvent> REQUEST_MATCH_REFRESH{"PVPLayers.REQUEST_MATCH_REFRESH"};
    /// Milliseconds from an answer to the next request.
    static constexpr double REFRESH_DELAY = 5000;

    explicit PVPLayers(proto::LocationTO location);

    /// Reads the match again and shows it; without one, asks for one.
    void setUpList();

protected:
    void onInitialize() override;
    void onCreationComplete() override;
    void onBeginRemove() override;
    void onDispose() override;

private:
    static constexpr double WIDEST_LIST = 960;
    static constexpr double ROW_INSET = 20;
    static constexpr double PANEL_HEIGHT = 105;
    static constexpr double FOOT_HEIGHT = 84;

    static double listWidth();
    void addFrame();
    void addFoot();
    void askForNewGroup();
    void changeGroup();
    void sendRequest(EventType<LayersRequestEvent> type);

    proto::LocationTO _location;
    std::shared_ptr<PVPTopPlayer> _masterPanel;
    std::shared_ptr<List<PvPMapLayer>> _list;
    std::shared_ptr<Button> _changeGroupButton;
    std::unique_ptr<Timer> _refreshTimer = std::make_unique<Timer>(REFRESH_DELAY, 1);
    /// An empty answer to match making is asked again after a while, not at once, so as not to flood the server.
    bool _newGroupAsked = false;
    Scope _retryScope{*this};
    Timeout _newGroupRetry;
};

} // namespace tarrowind
