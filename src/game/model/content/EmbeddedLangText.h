#pragma once

namespace tarrowind {

/// The few texts that the game needs before it has any content.
struct EmbeddedLangText {
    /// Starts the six built-in languages afresh, so it must run before content is installed.
    static void init();
};

} // namespace tarrowind
