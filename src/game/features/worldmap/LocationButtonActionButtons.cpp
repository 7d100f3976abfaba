/*
 * Builds the action buttons of a city or a PvP location and slides them in and out. One of the two
 * setUp methods has to run before show, which relies on _fightButton and on the entries in
 * _slides. Taps leave as signals, and the class itself opens no menu. For PvP, a timer's tick also
 * works out the harvest anew, which feeds the bar, the harvest button and the signal about
 * available gems.
 */
#include "game/features/worldmap/LocationButtonActionButtons.h"

#include "engine/animation/Scheduler.h"
#include "engine/ui/controls/Button.h"
#include "game/clocks/GameClock.h"
#include "game/core/Constants.h"
#include "game/model/content/GameContent.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/PlayerProfile.h"
#include "game/shell/tutorial/Tutorial.h"
#include "game/ui/DisplayUtil.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/controls/ProgressBarPlus.h"
#include "game/ui/theme/UITheme.h"
#include "game/utils/MathUtil.h"
#include "proto/Locations.h"
#include "proto/PvP.h"

#include <cmath>

namespace tarrowind {

LocationButtonActionButtons::LocationButtonActionButtons(std::string locationID, double width)
    : SpriteBase(false, width, 0), _locationID(std::move(locationID))
{
}

void LocationButtonActionButtons::setUpCity(bool hasBoss, bool isLastUnlockedLocation)
{
    constexpr double FROM_MIDDLE = 50;
    const double middle = actualWidth() / 2;

    // The boss of the last unlocked city gives "button_boss-golden", and
    // "button_boss-golden-pressed" for the pressed skin.
    const std::string image =
        std::string(hasBoss ? "button_boss" : "button_fight") + (isLastUnlockedLocation ? "-golden" : "");
    _fightButton = createButton(image, image + "-pressed");
    _fightButton->onTriggered.add(*this, [this] { fightClickedSignal.dispatch(); });
    // The buttons' centres lie 50 to either side of the middle: at a width of 200, a fight button
    // 60 wide starts at 120 and an equal history button at 20.
    addSlide(_fightButton, "fight", {middle + FROM_MIDDLE - _fightButton->width() / 2, 0});

    const auto historyButton = createButton("button_history", "button_history-pressed");
    historyButton->onTriggered.add(*this, [this] { historyClickedSignal.dispatch(); });
    addSlide(historyButton, "history", {middle - FROM_MIDDLE - historyButton->width() / 2, 0});
}

void LocationButtonActionButtons::setUpPvP()
{
    constexpr double FIGHT_TOP = -15;
    constexpr double GAP = 10;

    _fightButton = createButton("button_pvp-fight", "button_fight-pvp-pressed", PVP_COLOUR);
    _fightButton->onTriggered.add(*this, [this] { fightClickedSignal.dispatch(); });
    addSlide(_fightButton, "fight", {(actualWidth() - _fightButton->width()) / 2, FIGHT_TOP});
    // The fight button has to be in place by now, since its neighbours are set out from these
    // bounds.
    const Rect fight = _fightButton->bounds();

    const auto layersButton = createButton("button_WM-layers", "button_WM-layers-pressed");
    layersButton->onTriggered.add(*this, [this] { pvpLayersClickedSignal.dispatch(); });
    addSlide(layersButton, "layers",
             {fight.x - GAP - layersButton->width(), fight.center().y - layersButton->height() / 2});

    _pvpHarvestButton = createButton("button_harvest", "button_harvest-pressed");
    // The amount is read at the tap, not when the handler is made, so it is the one from the
    // latest update.
    _pvpHarvestButton->onTriggered.add(*this, [this] { pvpHarvestClickedSignal.dispatch(_availableGemsToHarvest); });
    addSlide(_pvpHarvestButton, "harvest", {fight.right() + GAP, fight.center().y - _pvpHarvestButton->height() / 2});
    // Stays disabled until updateHarvestBarProgress finds gems to collect.
    setIsEnabled(_pvpHarvestButton, false, UITheme::HALF_BRIGHTNESS_FILTER());

    addHarvestBar();
    _pvpHarvestUpdateTimer.tick.add(*this, &LocationButtonActionButtons::updateHarvestBarProgress);
}

std::shared_ptr<Button> LocationButtonActionButtons::createButton(const std::string& image,
                                                                  const std::string& pressedImage, std::uint32_t tint)
{
    const auto skin = [tint](const std::string& name) {
        auto picture = LobbyAssets::manager().getImage(name);
        picture->setColor(tint);
        return picture;
    };
    auto button = make<Button>();
    button->setDefaultSkin(skin(image));
    button->setDownSkin(skin(pressedImage));
    // Gives the button its size from the skins now, as the callers place it by its width and
    // height straight away.
    button->validate();
    return button;
}

void LocationButtonActionButtons::addSlide(const std::shared_ptr<Button>& button, std::string name, Point position)
{
    button->setName(std::move(name));
    button->setPosition(position);
    // Transparency is also the closed state that show looks for, so the first call opens the row.
    button->setAlpha(0);
    // The height is stored because the slides change the button's own y.
    _slides.push_back({addChild(button), position.y});
}

void LocationButtonActionButtons::addHarvestBar()
{
    constexpr Size BAR{64, 14};
    constexpr double GAP = 11;
    const Rect button = _pvpHarvestButton->bounds();

    _pvpHarvestProgressBar = addChild(make<ProgressBarPlus>());
    _pvpHarvestProgressBar->setName("harvestBar");
    _pvpHarvestProgressBar->setBackgroundSkin(LobbyAssets::manager().getScale9Image("harvestBar", 4, 4, 8, 8));
    _pvpHarvestProgressBar->setFillSkin(LobbyAssets::manager().getScale9Image("harvestBarFilling", 2, 2, 7, 7));
    _pvpHarvestProgressBar->setPadding(2);
    _pvpHarvestProgressBar->setSize(BAR.width, BAR.height);
    _pvpHarvestProgressBar->setPosition(button.center().x - BAR.width / 2, button.bottom() + GAP);
    // Stays hidden while the buttons slide, and onOpened reveals it.
    _pvpHarvestProgressBar->setVisible(false);
}

void LocationButtonActionButtons::show()
{
    // Touch returns only in onOpened, so the buttons take no taps while they slide or once they
    // are closed.
    setTouchable(false);
    // The fight button's alpha decides the direction. Anything above 0 counts as open, even
    // halfway through a slide, and the call then closes the row.
    _isActive = _fightButton->alpha() == 0;

    if (_pvpHarvestProgressBar && _isActive) {
        // Brings the amount up to date before the bar appears, instead of leaving that to the next
        // tick.
        updateHarvestBarProgress();
    } else if (_pvpHarvestProgressBar) {
        _pvpHarvestProgressBar->setVisible(false);
        _pvpHarvestProgressBar->setValue(0);
    }

    for (const auto& [button, restingY] : _slides) {
        // A slide may still be running, and its tween would pull against the new one.
        mainScheduler().removeTweens(*button);
        TweenOptions slide{
            .y = restingY + SLIDE_DISTANCE, .alpha = 0, .delay = button == _fightButton ? 0 : FOLLOWER_DELAY};
        if (_isActive) {
            // The start is relative to where the button stands, but the target is the stored
            // height, so repeated toggling can't shift the row.
            button->setY(button->y() + SLIDE_DISTANCE);
            slide.y = restingY;
            slide.alpha = 1;
            // One button reports for them all. The last in the list is a delayed follower in both
            // setups, never the fight button that leads.
            if (button == _slides.back().button)
                slide.onComplete = {*this, &LocationButtonActionButtons::onOpened};
        }
        mainScheduler().tween(*button, SLIDE_TIME, std::move(slide));
    }
}

void LocationButtonActionButtons::onOpened()
{
    if (_pvpHarvestProgressBar)
        _pvpHarvestProgressBar->setVisible(true);
    if (Tutorial::isInTutorialState(Constants::TUTORIAL_ACTIVATE_OLD_TOWER)) {
        // Registered before the step is completed on the next line, so that this completion
        // reaches it.
        Tutorial::onStepComplete({*this, &LocationButtonActionButtons::showEnterLocationStep});
        Tutorial::completeStepManual(Constants::TUTORIAL_STEP_LOCATION_BUTTON);
    }
    setTouchable(true);
}

void LocationButtonActionButtons::showEnterLocationStep()
{
    constexpr double SCALE_ON_MAP = 0.9;
    // Comes before the bounds are measured below, so they take in whatever the refresh moves.
    refreshMapSignal.dispatch();

    // The tutorial shows a copy, so the real button stays in its row. Completing the step sends
    // the same signal as a tap on the real one.
    const auto copy = createButton("button_fight", "button_fight-pressed");
    copy->setScale(SCALE_ON_MAP);
    Tutorial::showStep(Constants::TUTORIAL_STEP_ENTER_LOCATION, DisplayUtil::getGlobalBounds(*_fightButton), copy);
    Tutorial::onStepComplete({*this, [this] { fightClickedSignal.dispatch(); }});
}

void LocationButtonActionButtons::updateHarvestBarProgress()
{
    constexpr double HOURS_PER_DAY = 24;
    const auto* occupation = signedInProfile().getOccupiedLocation(_locationID);
    // Without an occupation there is no layer either, so a layer found below also proves that
    // occupation can be read. With no layer, progress and gems stay 0 and both controls are
    // disabled.
    const auto* layer =
        occupation ? GameContent::instance().getMapLayer(_locationID, occupation->layerNumber) : nullptr;

    double progress = 0;
    double dailyGems = 0;
    if (layer) {
        const double elapsed = GameClock::instance().serverTime() - static_cast<double>(occupation->lastHarvestingTime);
        // Grows for one day and then stands still. At 2.5 gems an hour a day yields 60, so 6 hours
        // give a progress of 0.25 and 15 gems. A harvest time ahead of the server clock counts as
        // 0.
        progress = MathUtil::fClamp(elapsed / Constants::TWENTY_FOUR_HOURS_IN_MILLISECONDS, 0, 1);
        dailyGems = std::floor(double{layer->gemProduceRatePerHour.value_or(0)} * HOURS_PER_DAY);
    }

    // Read before the amount changes, so that the signal goes out when the answer flips and not at
    // every update.
    const bool hadGems = hasGemsAvailable();
    _availableGemsToHarvest = toInt(dailyGems * progress);
    _pvpHarvestProgressBar->setValue(progress);
    // The bar follows the occupied layer and the button follows the gems, so just after a harvest
    // the bar is enabled while the button is not.
    setIsEnabled(_pvpHarvestProgressBar, layer != nullptr, UITheme::HALF_BRIGHTNESS_FILTER());
    setIsEnabled(_pvpHarvestButton, hasGemsAvailable(), UITheme::HALF_BRIGHTNESS_FILTER());
    if (hasGemsAvailable() != hadGems)
        gemsAvailableToCollectSignal.dispatch(hasGemsAvailable());
}

} // namespace tarrowind
