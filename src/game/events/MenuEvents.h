#pragma once

#include "base/Event.h"

#include <memory>
#include <optional>
#include <string>

namespace tarrowind {

class CharacterCard;
class IMenuContent;

/// What the game menu shows. `MAP` is no screen at all, and `PREVIOUS` the request to go back.
enum class MenuId {
    MAP,
    TEAM_EDIT,
    TEAM_SWAP_CARDS,
    SWAP_TAROT_CARDS,
    CHARACTER_INFO,
    ALL_HEROES,
    ENCHANT,
    GO_TO_BATTLE,
    BATTLE_TIMED_LOCATION,
    PVP,
    PVP_LAYERS,
    SHOP,
    CALL_TO_ARMS,
    INVENTORY,
    EVENT_BOARD,
    SELECT_EVOLVE_CARDS,
    ARCANA,
    LEADERBOARD,
    PREVIOUS,
};

/// The enumerator's own name.
std::string menuName(MenuId menu);

/// What a screen is built with: `{.card = hero}`.
struct MenuData {
    /// For the battle, timed-location and both PvP screens.
    std::optional<std::string> locationId{};
    /// For the character, enchant and evolve screens.
    std::shared_ptr<CharacterCard> card{};
    /// For the enchant screen, right after the card has evolved.
    std::optional<std::string> graphicIdBeforeEvolution{};
};

/// The one way to change the menu's screen. It bubbles from a view in the menu, or is sent on the context.
struct GameMenuSceneSwitchEvent : Event {
    static constexpr EventType<GameMenuSceneSwitchEvent> SHOW{"GameMenuSceneSwitchEvent.SHOW"};

    GameMenuSceneSwitchEvent(EventType<GameMenuSceneSwitchEvent> type, MenuId menu, MenuData data = {},
                             bool loadSavedProperties = false, bool excludeFromMenuHistory = false)
        : Event(type, BUBBLES), menu(menu), data(std::move(data)), loadSavedProperties(loadSavedProperties),
          excludeFromMenuHistory(excludeFromMenuHistory)
    {
    }

    MenuId menu;
    MenuData data;
    /// Whether the screen comes back as it was left.
    bool loadSavedProperties;
    /// Keeps the screen that is being left out of the history.
    bool excludeFromMenuHistory;
};

/// A screen has faded out.
struct MenuContentEvent : Event {
    static constexpr EventType<MenuContentEvent> REMOVE{"MenuContentEvent.REMOVE"};

    MenuContentEvent(EventType<MenuContentEvent> type, IMenuContent& content, bool bubbles = false)
        : Event(type, bubbles), content(&content)
    {
    }

    IMenuContent* content;
};

/// The player's currencies, stamina, level or rewards have changed.
struct GameMenuEvent : Event {
    static constexpr EventType<GameMenuEvent> REFRESH{"GameMenuEvent.REFRESH"};

    explicit GameMenuEvent(EventType<GameMenuEvent> type, bool bubbles = false) : Event(type, bubbles) {}
};

} // namespace tarrowind
