#pragma once

#include "engine/ui/scrolling/List.h"
#include "game/ui/SpriteBase.h"
#include "game/ui/tiles/CardListItem.h"

namespace tarrowind {

class Image;
class LightRays;

/// Who is master of a PvP location: another player with his level and team, or the player himself under a crown.
class PVPAreaLeader final : public SpriteBase {
public:
    explicit PVPAreaLeader(std::string locationId);

    /// Fills the box from the stored match and the player's present occupation.
    void populateLeaderTeam();
    /// The result of the last filling; false before the first.
    bool playerIsMaster() const { return _playerIsMaster; }

protected:
    void onInitialize() override;

private:
    void showMaster(bool isPlayer);

    std::string _locationId;
    bool _playerIsMaster = false;
    std::shared_ptr<LayoutGroup> _nameAndLevel;
    std::shared_ptr<Label> _nameLabel;
    std::shared_ptr<Label> _levelLabel;
    std::shared_ptr<Label> _noLeaderLabel;
    std::shared_ptr<List<CardListItem>> _team;
    std::shared_ptr<LayoutGroup> _crown;
};

} // namespace tarrowind
