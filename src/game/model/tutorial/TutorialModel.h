#pragma once

#include <span>
#include <string>

namespace tarrowind {

/// One guided tutorial. Its key is also the token that marks it finished.
struct TutorialInfo {
    std::string tutorialKeyName;
    bool canSkip = true;
};

/// The client's own table of tutorials. It is empty so far, so no tutorial ever starts.
struct TutorialModel {
    static std::span<const TutorialInfo> tutorials() { return {}; }
};

} // namespace tarrowind
