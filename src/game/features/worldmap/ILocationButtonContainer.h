#pragma once

#include "game/ui/SpriteBase.h"
#include "proto/Text.h"

namespace tarrowind {

/// A button on the world map. The layer disables it while it is out of view, which hides it.
class ILocationButtonContainer : public SpriteBase {
public:
    /// The player chooses to enter.
    Signal<> onTriggered;

    virtual const proto::Text& getLocationId() const = 0;

    /// Whether the button stands for that location.
    virtual bool hasLocationId(std::string_view id) const = 0;

    virtual double xOnMap() const = 0;
    virtual double yOnMap() const = 0;

    virtual void turnOnTutorial() {}
    virtual void toggleActionButtons() {}
    virtual bool actionButtonsActive() const { return false; }

    void setEnabled(bool enabled) override
    {
        SpriteBase::setEnabled(enabled);
        setVisible(enabled);
    }

protected:
    ILocationButtonContainer(double width, double height) : SpriteBase(true, width, height) {}
};

} // namespace tarrowind
