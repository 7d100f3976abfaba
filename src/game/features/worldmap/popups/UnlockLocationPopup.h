#pragma once

#include "game/model/content/ContentPtr.h"
#include "game/ui/popups/ConfirmPopup.h"
#include "proto/Forward.h"

namespace tarrowind {

class LocationButtonContainer;

/// Presents a newly unlocked location, and the race that comes with it, around a copy of its map button.
class UnlockLocationPopup : public ConfirmPopup {
public:
    /// The copy goes where the button now is on the screen.
    explicit UnlockLocationPopup(const LocationButtonContainer& locationButton);

protected:
    void onInitialize() override;
    void onAddedToStage() override;
    void onConfirmButtonClicked() override;

private:
    struct Line {
        const char* textId;
        double size;
        double y;
    };

    static constexpr double TEXT_WIDTH = 500;
    static constexpr std::uint32_t LOCATION_NAME_COLOUR = 0xFCDF83;
    static constexpr double OVERLAY_ALPHA = 0.4;
    static constexpr double STEP_TIME = 0.5;
    static constexpr double READING_TIME = 1.5;

    static std::shared_ptr<Label> createText(std::string text, double size, std::uint32_t colour);
    std::shared_ptr<LayoutGroup> addLines(std::initializer_list<Line> lines);
    void addRaceParts(const std::string& race);

    // The steps, in their order; the three about a race only when one is unlocked.
    void startAnimationSequence();
    void fadeInDummyLocation();
    void animateLocationText();
    void removeLocationUnlockedText();
    void addNewRaceUnlockedText();
    void showRaceImageAndText();
    void animateSequenceFinish();

    ContentPtr<proto::LocationTO> _location;

    /// Of the map's button, on the screen.
    Rect _place;

    std::shared_ptr<LocationButtonContainer> _dummyLocation;
    std::shared_ptr<LayoutGroup> _nextLocationUnlockedTextContainer;
    std::shared_ptr<Label> _locationNameLabel;
    std::shared_ptr<DisplayObject> _horizontalDivider;

    std::shared_ptr<LayoutGroup> _newRaceUnlockedTextContainer;
    std::shared_ptr<Control> _raceSymbol;
    std::shared_ptr<Label> _raceNameLabel;
    std::shared_ptr<Button> _raceInfoButton;
};

} // namespace tarrowind
