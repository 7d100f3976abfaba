#pragma once

#include "game/ui/popups/PopupBase.h"

namespace tarrowind {

/// Describes a race, and whom it is strong and weak against.
class RaceInfoPopUp : public PopupBase {
public:
    explicit RaceInfoPopUp(std::string race);

    /// The race's name in capitals, in the race's own colour.
    static std::shared_ptr<Label> createRaceName(const std::string& race, double size);

protected:
    void onInitialize() override;

private:
    static constexpr char DESCRIPTION_PREFIX[] = "desc";

    std::string _race;
};

} // namespace tarrowind
