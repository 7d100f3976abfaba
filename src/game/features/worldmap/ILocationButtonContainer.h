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

    /// Whether it has made its parts. A button makes them as it is initialised, unless the layer has it wait until
    /// the camera comes to it: a map may hold many buttons, and the player sees few at a time.
    bool isBuilt() const { return _isBuilt; }
    void waitToBuild() { _buildsWhenInitialized = false; }
    /// Makes its parts, once it is initialised, if it has not.
    void build()
    {
        if (_isBuilt || !isInitialized() || isDisposed())
            return;
        _isBuilt = true;
        buildParts();
    }

    /// What it covers of the map once built, so far as is known before.
    virtual Rect reach() const { return bounds(); }

protected:
    ILocationButtonContainer(double width, double height) : SpriteBase(true, width, height) {}

    /// As it is initialised, whether it builds then or later.
    virtual void prepareParts() {}
    virtual void buildParts() = 0;

    void onInitialize() final
    {
        prepareParts();
        if (_buildsWhenInitialized)
            build();
    }

private:
    bool _buildsWhenInitialized = true;
    bool _isBuilt = false;
};

} // namespace tarrowind
