#pragma once

#include <string>
#include <vector>

namespace tarrowind {

/// Keeps the libraries under the game from starting programs of their own. A library starts one by forking the
/// whole process, and what the copy does before it becomes the new program may wait for ever on a lock that another
/// of our threads held at the fork. Changes the environment, so it must be called before any thread starts.
void keepLibrariesFromStartingPrograms();

/// The environment for a program that the game starts: the one that it was given, without what
/// `keepLibrariesFromStartingPrograms` added.
std::vector<std::string> environmentForPrograms();

} // namespace tarrowind
