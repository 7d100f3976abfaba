#pragma once

namespace tarrowind {

/// Notices damage to the art on the device. The server knows only its version, and would never send it again.
struct InstalledArt {
    /// False when the art folder is nearly empty, or files have gone or shrunk since `rememberSize()`.
    static bool isComplete();
    /// Does nothing while a size is remembered.
    static void rememberSize();
    static void forgetSize();

    enum class Popup { Final, Closable };

    /// Asks the player to restart, and sees to it that the next start fetches the whole pack.
    static void reportDamage(Popup popup);
};

} // namespace tarrowind
