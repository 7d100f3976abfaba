#pragma once

namespace tarrowind {

/// Android's full-screen mode without system bars. This base is every other platform's side.
class ImmersiveKit {
public:
    virtual ~ImmersiveKit() = default;

    virtual bool isSupported() const { return false; }
    /// Pixels; below 1 when unknown.
    virtual int fullScreenWidth() const { return 0; }
    virtual int fullScreenHeight() const { return 0; }
};

} // namespace tarrowind
