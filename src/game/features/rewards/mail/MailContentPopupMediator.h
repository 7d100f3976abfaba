#pragma once

#include "engine/context/Mediator.h"
#include "game/events/MenuEvents.h"
#include "game/features/rewards/mail/MailContentPopup.h"

namespace tarrowind {

/// Has the bars and screens read the player again once a letter is claimed.
class MailContentPopupMediator final : public Mediator<MailContentPopup> {
protected:
    void initialize() override { relay(GameMenuEvent::REFRESH); }
};

} // namespace tarrowind
