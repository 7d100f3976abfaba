#pragma once

#include "game/model/content/ContentPtr.h"
#include "game/shell/team/TeamContentBase.h"

#include <optional>
#include <string>

namespace tarrowind {

namespace proto {
struct LocationTO;
}

/// Base of a location's entry screens, the battle's and the PvP location's: the location, kept in the screen's saved
/// properties so that coming back shows it again, and the pieces that both screens lay out around the team.
class LocationEntryContent : public TeamContentBase {
protected:
    /// Without an id it shows the location that it showed last. `screen` names it in the error of a screen that has
    /// neither.
    LocationEntryContent(const std::optional<std::string>& locationId, std::string screen);

    /// What all the location's layers are worth together.
    std::uint32_t getHonourPoints() const;

    /// A bordered box of that size, its top `top` below the screen's and its centre `centre` beside the screen's.
    static void frameBox(LayoutGroup& box, double width, double height, double top, double centre);
    /// The caption of the tarot card's box: none equipped, one that is played in the battle, or one that works alone.
    std::string tarotCaptionId() const;
    /// Puts `_leaderSkillImage` into `_leaderSkillContainer`, and beside it the title and the skill's name or none.
    void fillLeaderSkillRow();
    /// Shows the leader's skill in that row.
    void showLeaderSkillRow();

    /// Finds the location, or throws, and makes `_leaderSkillImage`. Overrides call the base first.
    void onInitialize() override;
    void onDispose() override;

    ContentPtr<proto::LocationTO> _locationInfo;

private:
    std::string _screen;
};

} // namespace tarrowind
