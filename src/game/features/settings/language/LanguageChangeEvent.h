#pragma once

#include "base/Event.h"

#include <string>

namespace tarrowind {

/// The player has confirmed a language: the server is told, and the game reloads in it.
struct LanguageChangeEvent : Event {
    static constexpr EventType<LanguageChangeEvent> LANGUAGE_CHANGED{"LanguageChangeEvent.LANGUAGE_CHANGED"};

    LanguageChangeEvent(EventType<LanguageChangeEvent> type, std::string languageId)
        : Event(type), languageId(std::move(languageId))
    {
    }

    std::string languageId;
};

} // namespace tarrowind
