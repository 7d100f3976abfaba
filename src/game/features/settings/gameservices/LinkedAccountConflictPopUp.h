#pragma once

#include "game/ui/popups/PopupBase.h"

namespace tarrowind {

/// The game-services player has another account: keep playing this one, or load that one. It closes only by
/// one of the two.
class LinkedAccountConflictPopUp : public PopupBase {
public:
    static constexpr EventType<Event> ACCOUNT_LINK_REQUESTED{"LinkedAccountConflictPopUp.ACCOUNT_LINK_REQUESTED"};
    static constexpr EventType<Event> LOCAL_ACCOUNT_CHOSEN{"LinkedAccountConflictPopUp.LOCAL_ACCOUNT_CHOSEN"};

    /// The local account's name is the signed-in player's.
    explicit LinkedAccountConflictPopUp(std::string linkedAccountName);

protected:
    void onInitialize() override;

private:
    static constexpr double CHOICE_OFFSET = 170;

    void addChoice(const std::string& name, std::string_view style, const std::string& accountName, double offset,
                   EventType<Event> choice);

    std::string _linkedAccountName;
    std::string _localAccountName;
};

} // namespace tarrowind
