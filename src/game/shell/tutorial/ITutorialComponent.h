#pragma once

namespace tarrowind {

/// A view that shows its tutorial steps once it is created.
class ITutorialComponent {
public:
    virtual void turnOnTutorialOnCreationComplete() = 0;

protected:
    ~ITutorialComponent() = default;
};

} // namespace tarrowind
