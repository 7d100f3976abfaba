#pragma once

namespace tarrowind {

/// What the menu container asks of a screen.
class IMenuContent {
public:
    /// Starts the fade-out, at whose end the screen announces its removal.
    virtual void removeMenuContent() = 0;
    /// Before the screen joins the container: whether it is to come back as it was left.
    virtual void loadSavedProperties(bool load) = 0;

protected:
    ~IMenuContent() = default;
};

} // namespace tarrowind
