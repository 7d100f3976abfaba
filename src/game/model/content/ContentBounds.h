#pragma once

#include "proto/Forward.h"
#include "proto/List.h"

#include <cstddef>
#include <stdexcept>

namespace tarrowind {

/// Content that the game will not install, nor keep, nor read again.
struct RefusedContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The most entries that content may hold of each kind that the store finds by id; as many again of those that newer
// content lacks are carried over for the cards that stand on them.
inline constexpr std::size_t MOST_CARD_TEMPLATES = 4'000;
inline constexpr std::size_t MOST_SKILLS = 2'000;
inline constexpr std::size_t MOST_LEADER_SKILLS = 1'000;
inline constexpr std::size_t MOST_FORMULAS = 500;
inline constexpr std::size_t MOST_ENCHANT_PATTERNS = 1'000;
inline constexpr std::size_t MOST_LOCATIONS = 1'000;
inline constexpr std::size_t MOST_PLAYER_LEVELS = 2'500;
inline constexpr std::size_t MOST_RACES = 100;
/// Of all languages, screen texts and dialogues together.
inline constexpr std::size_t MOST_TEXTS = 200'000;

/// Weighs content from outside as a whole before anything is built from it or stored: the number of entries of each
/// kind and of all of them, the levels that a card is grown through one at a time, the evolutions that must end, and
/// the depth of the tarot cards' properties. Throws `RefusedContentError`. docs/bounds.md gives the bounds.
void judgeContent(const proto::GameContentTO& content);

/// The bytes of the formulas that an edition of the content holds compiled, the named ones, the skills' and the leader
/// skills', as long as it is held: each byte of a formula may take a step of the compiled program, of 32 bytes.
std::size_t formulaBytes(const proto::GameContentTO& content);

/// Throws when an evolution leads back into its own line, which would keep every walk along the line going for ever.
/// Gives the number of links that it followed: each link once, however long the lines.
std::size_t refuseLoopingEvolutions(const proto::List<proto::CardTemplateTO>& cards);

} // namespace tarrowind
