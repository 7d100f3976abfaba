#pragma once

#include "engine/ui/controls/TabBar.h"

namespace tarrowind {

class GamePlayer;

/// The five numbered tabs that choose the active team.
class TeamSwitcher : public TabBar {
public:
    TeamSwitcher();

    /// The signed-in player unless another is set.
    GamePlayer& player() const;
    void setPlayer(std::shared_ptr<GamePlayer> player);
    /// Whether a switch is reported to the server.
    bool saveOnSwitch() const { return _saveOnSwitch; }
    void setSaveOnSwitch(bool save) { _saveOnSwitch = save; }

protected:
    void initialize() override;
    void onSelectionChanged() override;
    void onDispose() override;

private:
    static void styleTab(ToggleButton& tab, int index);

    std::shared_ptr<GamePlayer> _player;
    bool _saveOnSwitch = true;
};

} // namespace tarrowind
