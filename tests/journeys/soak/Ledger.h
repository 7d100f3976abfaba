#pragma once

#include "support/driver/Driver.h"

namespace tarrowind {

/// At a quiet point, with nothing on its way: fails the test unless the claims, the timed packages and the letters
/// that the game holds are the server's, and unless every balance on either side is at least zero. The balances
/// themselves are `expectSamePlayer`'s.
void expectSameClaimsAndLetters(Driver& game);

/// At any moment, as a reply arrives or a request leaves: fails the test if the game holds a balance below zero.
void expectNothingBelowZero(const std::string& when);

} // namespace tarrowind
