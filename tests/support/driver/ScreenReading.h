#pragma once

#include <initializer_list>
#include <string>

namespace tarrowind {

class Driver;

/// Takes a screenshot that the test also reads: the texts of these ids are shown, in the player's language, and
/// every text in view is seen whole. A failure names the screenshot.
void readScreen(Driver& game, const std::string& name, std::initializer_list<const char*> textIds = {});

} // namespace tarrowind
