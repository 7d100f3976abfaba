#pragma once

#include "game/ui/SpriteBase.h"
#include "platform/Timers.h"

namespace tarrowind {

class ProgressBarPlus;

/// The buttons that slide in over a city's name: fight and history or, for a PvP city, fight, layers and harvest.
class LocationButtonActionButtons : public SpriteBase {
public:
    static constexpr std::uint32_t PVP_COLOUR = 0x5FA0FF;

    LocationButtonActionButtons(std::string locationID, double width);

    Signal<> fightClickedSignal;
    Signal<> historyClickedSignal;
    Signal<> pvpLayersClickedSignal;

    /// With the gems that a harvest would bring.
    Signal<int> pvpHarvestClickedSignal;

    /// `hasGemsAvailable()` has changed.
    Signal<bool> gemsAvailableToCollectSignal;

    /// The tutorial has finished with the map's buttons.
    Signal<> refreshMapSignal;

    // One of the two, once.
    void setUpCity(bool hasBoss, bool isLastUnlockedLocation);
    void setUpPvP();

    /// Opens a set that is out of sight, and closes any other.
    void show();

    /// Open or opening.
    bool isActive() const { return _isActive; }

    // The harvest of a PvP city. The timer computes it every second.
    bool hasGemsAvailable() const { return _availableGemsToHarvest > 0; }
    void updateHarvestBarProgress();
    void startUpdateTimer() { _pvpHarvestUpdateTimer.restart(); }
    void stopUpdateTimer() { _pvpHarvestUpdateTimer.stop(); }

private:
    /// Placed by hand, since a layout would undo the sliding.
    struct Slide {
        std::shared_ptr<Button> button;
        double restingY;
    };

    static constexpr double SLIDE_DISTANCE = 20;
    static constexpr double SLIDE_TIME = 0.2;
    static constexpr double FOLLOWER_DELAY = 0.15;
    static constexpr double HARVEST_INTERVAL = 1000;

    static std::shared_ptr<Button> createButton(const std::string& image, const std::string& pressedImage,
                                                std::uint32_t tint = 0xFFFFFF);
    void addSlide(const std::shared_ptr<Button>& button, std::string name, Point position);
    void addHarvestBar();
    void onOpened();
    void showEnterLocationStep();

    std::string _locationID;
    bool _isActive = false;

    /// The fight button leads, and the others follow it.
    std::vector<Slide> _slides;
    std::shared_ptr<Button> _fightButton;

    std::shared_ptr<Button> _pvpHarvestButton;
    std::shared_ptr<ProgressBarPlus> _pvpHarvestProgressBar;
    int _availableGemsToHarvest = 0;
    Timer _pvpHarvestUpdateTimer{HARVEST_INTERVAL};
};

} // namespace tarrowind
