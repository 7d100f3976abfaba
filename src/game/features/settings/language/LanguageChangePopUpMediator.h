#pragma once

#include "engine/context/Mediator.h"
#include "game/features/settings/language/LanguageChangeEvent.h"
#include "game/features/settings/language/LanguageChangePopUp.h"

namespace tarrowind {

/// Turns the popup's confirmed language into the change of language.
class LanguageChangePopUpMediator final : public Mediator<LanguageChangePopUp> {
protected:
    void initialize() override
    {
        addViewListener(LanguageChangePopUp::LANGUAGE_SELECTED, [this](const LanguageSelectedEvent& event) {
            dispatch(LanguageChangeEvent(LanguageChangeEvent::LANGUAGE_CHANGED, event.language));
        });
    }
};

} // namespace tarrowind
