#pragma once

#include "base/Event.h"
#include "game/shell/team/LocationEntryContent.h"
#include "platform/Timers.h"
#include "proto/Currency.h"

#include <vector>

namespace tarrowind {

class PVPAreaLeader;
class SpendCurrencyButton;

/// The entry screen of a PvP location: its master, the player's team and tarot card, and the attack buttons.
class GoToPvPContent final : public LocationEntryContent {
public:
    struct MatchRequestEvent : Event {
        MatchRequestEvent(EventType<MatchRequestEvent> type, std::vector<std::string> locationIds)
            : Event(type), locationIds(std::move(locationIds))
        {
        }

        std::vector<std::string> locationIds;
    };

    static constexpr EventType<MatchRequestEvent> REQUEST_PVP_MATCH_DATA{"GoToPvPContent.REQUEST_PVP_MATCH_DATA"};
    static constexpr EventType<MatchRequestEvent> REQUEST_MATCH_REFRESH{"GoToPvPContent.REQUEST_MATCH_REFRESH"};
    /// Milliseconds from an answer to the next refresh.
    static constexpr double REFRESH_DELAY = 5000;

    /// Without an id it shows the location that it showed last.
    explicit GoToPvPContent(const std::optional<std::string>& locationId);

    /// New or refreshed matches have arrived.
    void onPVPDataReceived();

protected:
    void onInitialize() override;
    void setUpContainers() override;
    void setUpLabels() override;
    void setUpLayout() override {}
    void onAddedToStage() override;
    void onTeamSwitched(int index) override;
    void onCloseButtonPressed() override;
    void onDispose() override;

private:
    static constexpr double BOX_TOP = 86;
    static constexpr double BOX_HEIGHT = 420;
    static constexpr double BOX_GAP = 12;
    static constexpr double TAROT_BOX_WIDTH = 206;
    static constexpr double TEAM_SCALE = 0.7;

    static double boxWidth();
    void fillTeamBox();
    void addButtons();
    /// Enabled with a team, and never for the master.
    void updateAttackButtons();
    void attack(SpendCurrencyButton& button, proto::Currency currency);
    void refresh();

    std::shared_ptr<LayoutGroup> _tarotBox;
    std::shared_ptr<LayoutGroup> _areaLeaderBox;
    std::shared_ptr<PVPAreaLeader> _areaLeader;
    std::shared_ptr<SpendCurrencyButton> _coinsButton;
    std::shared_ptr<SpendCurrencyButton> _gemsButton;
    std::shared_ptr<Button> _layersButton;
    Scope _countdownScope{*this};
    Timeout _countdown;
};

} // namespace tarrowind
