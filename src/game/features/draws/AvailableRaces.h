#pragma once

#include "game/ui/SpriteBase.h"
#include "game/ui/popups/PopupBase.h"
#include "proto/Forward.h"

#include <functional>
#include <map>
#include <span>
#include <vector>

namespace tarrowind {

class RaceSymbol;

/// Every race of the game as an icon, lit where the player has unlocked a location that brings the race. It
/// reads the player once, when it first reaches the stage.
class AvailableRaces final : public SpriteBase {
public:
    /// Each race of `raceOrder`, in that order, and whether an unlocked location brings it. A location's race
    /// outside that order is ignored.
    static std::vector<std::pair<std::string, bool>>
    findAvailable(std::span<const proto::Text> raceOrder, const std::vector<const proto::LocationTO*>& locations,
                  const std::function<bool(const proto::LocationTO&)>& isLocked);

    AvailableRaces();

    /// Set it before the strip reaches the stage.
    bool showRacesAvailableText() const { return _showRacesAvailableText; }
    void setShowRacesAvailableText(bool show) { _showRacesAvailableText = show; }

    bool isAvailable(const std::string& race) const;
    const std::vector<std::shared_ptr<RaceSymbol>>& symbols() const { return _symbols; }

protected:
    void onInitialize() override;

private:
    static constexpr double WIDTH = 560;
    static constexpr double HEIGHT = 70;

    void addBackground();

    bool _showRacesAvailableText = true;
    std::map<std::string, bool, std::less<>> _availability;
    std::vector<std::shared_ptr<RaceSymbol>> _symbols;
};

/// Explains the races strip.
class AvailableRacesInfoPopUp final : public PopupBase {
public:
    AvailableRacesInfoPopUp();

protected:
    void onInitialize() override;
};

} // namespace tarrowind
