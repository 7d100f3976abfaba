#pragma once

#include "engine/context/Mediator.h"
#include "game/features/settings/SettingPopup.h"

namespace tarrowind {

/// Carries the settings popup's requests into the game, and the game services' answers back to it.
class SettingPopupMediator final : public Mediator<SettingPopup> {
protected:
    void initialize() override;
};

} // namespace tarrowind
