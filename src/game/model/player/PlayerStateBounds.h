#pragma once

#include "proto/Forward.h"

#include <cstddef>
#include <stdexcept>

namespace tarrowind {

/// A player's state holds more of something than any player can: it is refused whole, before anything is built.
struct PlayerStateTooLarge : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What the content holds that a state names by id. A state names each of them about once, so they bound it.
struct ContentCounts {
    std::size_t cardTemplates = 0;
    std::size_t tarots = 0;
    std::size_t resources = 0;
    std::size_t locations = 0;
    std::size_t shopProducts = 0;
    std::size_t collections = 0;

    /// Of the content in use.
    static ContentCounts ofStore();
};

/// The most cards that one state may hold, owned or fighting, the player's or an opponent's. A player's hero list
/// holds some hundreds; each card costs the game a few hundred bytes and a tile of the lists.
inline constexpr std::size_t MAX_STATE_CARDS = 20'000;

/// The most layers that a state may name as held before at one location.
inline constexpr std::size_t MAX_STATE_HELD_LAYERS = 256;

/// The most records of locations of one kind that a state may hold (arena matches, locations held before, guaranteed
/// rewards): twice what the content holds, with room for ids of a newer content.
std::size_t mostLocationRecords(const ContentCounts& content);

/// The most earned tokens, finished tutorials or cookies that one state may hold: tutorials, seen dialogues and mails
/// each leave one.
inline constexpr std::size_t MAX_STATE_TOKENS = 10'000;

/// Throws `PlayerStateTooLarge`, naming the first count over its bound, for a state that holds more than a player
/// can: more teams or heroes in a team, tarots, resources or locations than the content has room for, more cards
/// than `MAX_STATE_CARDS`. Counts only, in time linear in the number of lists.
void checkPlayerStateBounds(const proto::PlayerStateTO& state, const ContentCounts& content);

} // namespace tarrowind
