#pragma once

#include "game/features/worldmap/ILocationButtonContainer.h"
#include "game/model/content/ContentPtr.h"
#include "proto/Forward.h"

namespace tarrowind {

class AnimationMovieLoader;
class GenericLocationSprite;
class LocationButtonActionButtons;

/// An ordinary location on the map. A city shows its name, which opens its action buttons; a side location
/// shows an icon, which enters at once.
class LocationButtonContainer : public ILocationButtonContainer {
public:
    explicit LocationButtonContainer(const proto::LocationTO& location);

    /// This location wants to be the only one with open action buttons.
    Signal<> actionButtonsActivated;

    const proto::LocationTO& getLocationInfo() const { return *_locationInfo; }

    const proto::Text& getLocationId() const override;
    bool hasLocationId(std::string_view id) const override { return id == getLocationId(); }
    double xOnMap() const override;
    double yOnMap() const override;

    /// Centres the button in the full-size box whose top-left corner lies there.
    void setLocation(double x, double y);

    void turnOnTutorial() override;
    void toggleActionButtons() override;
    bool actionButtonsActive() const override;
    void setEnabled(bool enabled) override;

protected:
    void prepareParts() override;
    void buildParts() override;
    void onArrival() override;

private:
    static constexpr Size BOX{276, 130};
    static constexpr double SCALE = 0.9;
    static constexpr double NAME_HEIGHT = 35;
    static constexpr double PVP_LABEL_FADE_TIME = 0.25;
    static constexpr double FIRST_BOUNDS_CHECK_DELAY = 0.1;

    static constexpr std::uint32_t LAST_UNLOCKED_COLOUR = 0xF4D392;
    static constexpr std::uint32_t BOSS_COLOUR = 0xB56165;
    static constexpr std::uint32_t PVP_LABEL_COLOUR = 0xB3D9FF;

    bool isLastUnlockedLocation() const;
    bool isSideLocation() const;
    bool isPvPCity() const { return _pvpLabel != nullptr; }

    void buildCity(bool hasBoss);
    void addHarvestReadyAnimation();
    void addName();
    void buildSideLocation(bool hasBoss);
    void addIconButton(const std::string& iconName);
    void addExtraHitArea();

    void onNameTapped();
    void enter();
    void openHistory() const;
    void openLayers();
    void claimHarvest(int gems);

    void showPvPLabel(bool show);
    void updateHarvestReadyAnimation();
    void runHarvestTimer(bool run);

    ContentPtr<proto::LocationTO> _locationInfo;

    // Of a city; the last two only of a PvP city.
    std::shared_ptr<LocationButtonActionButtons> _actionButtons;
    std::shared_ptr<Label> _pvpLabel;
    std::shared_ptr<AnimationMovieLoader> _pvpHarvestReadyAnimation;

    /// Of any other location.
    std::shared_ptr<GenericLocationSprite> _genericLocationSprite;
    /// Of a side location's floating icon: drawn as the button is initialised and whenever the camera comes back to
    /// it, as it was when every button was built at once, so that what the game's random numbers give a later battle
    /// does not depend on when the button's parts are made.
    double _swingDelay = 0;
};

} // namespace tarrowind
