#pragma once

#include "game/model/content/ContentPtr.h"
#include "game/ui/SpriteBase.h"
#include "game/ui/tiles/CardListItem.h"
#include "proto/Forward.h"

namespace tarrowind {

template <class Item>
class List;
class SpendCurrencyButton;
class TimedLocationVO;

/// The page of one of an event's locations: its locks or what is left of it, its rewards, the team, and a button
/// for each way to pay. It dispatches `MapLocationEvent::ENTER` for an entry that the player can afford.
class TimedLocationDetails : public SpriteBase {
public:
    TimedLocationDetails(const proto::LocationTO& locationData, std::shared_ptr<TimedLocationVO> timedLocationData);

protected:
    void onInitialize() override;

private:
    static constexpr double COLUMN_TITLE_HEIGHT = 40;
    static constexpr double BUTTONS_HEIGHT = 66;

    /// A titled column; gives the group beneath the title.
    std::shared_ptr<LayoutGroup> addColumn(std::string_view titleId, double x, double width);
    void addStatus(LayoutGroup& column) const;
    void addRewards(LayoutGroup& column) const;
    void addTeam(LayoutGroup& column);
    void addEnterButtons();

    bool isLocked() const;
    std::string lockingLocationNames() const;
    void onActiveTeamChanged();
    void enter(const SpendCurrencyButton& button, proto::Currency currency);
    void offerStaminaRefill();

    ContentPtr<proto::LocationTO> _location;
    std::shared_ptr<TimedLocationVO> _timedLocation;
    std::shared_ptr<List<CardListItem>> _teamList;
    std::vector<std::shared_ptr<SpendCurrencyButton>> _enterButtons;
};

} // namespace tarrowind
