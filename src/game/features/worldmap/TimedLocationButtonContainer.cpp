/*
 * Shows a timed event on the map and keeps its countdown up to date. The event object supplies id,
 * place and state; activateUI and disableUI switch the controls as it starts and ends, while the
 * picture stays. Calls that arrive before the parts exist are dropped or answered with assumed
 * sizes, and buildParts then reads the event's current state.
 */
#include "game/features/worldmap/TimedLocationButtonContainer.h"

#include "engine/movies/Movie.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Label.h"
#include "game/clocks/GameClock.h"
#include "game/core/Debug.h"
#include "game/features/worldmap/WorldMapAnimations.h"
#include "game/model/TimeUtil.h"
#include "game/model/content/Localization.h"
#include "game/model/timed/TimedLocationVO.h"
#include "game/ui/FontHelper.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"
#include "proto/TimedLocations.h"

namespace tarrowind {

TimedLocationButtonContainer::TimedLocationButtonContainer(std::shared_ptr<TimedLocationVO> timedLocation)
    : ILocationButtonContainer(0, 0), _locationInfo(std::move(timedLocation))
{
    setPosition(xOnMap() + SHIFT_ON_MAP, yOnMap());
}

const proto::Text& TimedLocationButtonContainer::getLocationId() const
{
    return _locationInfo->id();
}

bool TimedLocationButtonContainer::hasLocationId(std::string_view id) const
{
    return _locationInfo->hasLocationId(id);
}

bool TimedLocationButtonContainer::isRunning() const
{
    return _locationInfo->isRunning();
}

double TimedLocationButtonContainer::xOnMap() const
{
    return _locationInfo->x();
}

double TimedLocationButtonContainer::yOnMap() const
{
    return _locationInfo->y();
}

// An unbuilt button has no size of its own, so a fixed box stands in for it and lets the button be
// found near the camera.
Rect TimedLocationButtonContainer::reach() const
{
    return isBuilt() ? bounds() : Rect{x(), y(), REACH_BEFORE_BUILT.width, REACH_BEFORE_BUILT.height};
}

// The picture is added first and so lies beneath the controls. These must exist before the state
// is applied, as both branches change them.
void TimedLocationButtonContainer::buildParts()
{
    addMovie();
    addControls();
    if (isRunning())
        activateUI();
    else
        disableUI();
}

void TimedLocationButtonContainer::addMovie()
{
    const std::string& graphicId = _locationInfo->timedLocationTO().graphicId;
    _movie = WorldMapAnimations::createMovie(graphicId);
    // Without its graphic the event loses only the picture: the controls are still added, and the
    // fight button works.
    if (!_movie) {
        Debug::logError("Timed location graphic " + graphicId + " not found in " + WorldMapAnimations::WORLD_MAP_ANIMS);
        return;
    }

    addChild(_movie);
    _movie->setPosition(MOVIE_POSITION);
    _movie->setTouchable(false);
    // The movie is advanced by hand, so it stands still while the button is hidden and goes on
    // from the same frame later.
    enterFrame().add(*this, [this](double seconds) {
        if (visible())
            _movie->advanceTime(seconds);
    });
}

void TimedLocationButtonContainer::addControls()
{
    const auto font = [](FontDescription description, double size) {
        return TextRenderUtils::createCenteredRenderer(std::move(description), size);
    };
    _controls = addChild(make<LayoutGroup>(VerticalLayout{.horizontalAlign = HorizontalAlign::Center}));
    _controls->setX(CONTROLS_X);

    // The shade keeps white letters readable on any land.
    const auto texts = _controls->addChild(
        make<LayoutGroup>(VerticalLayout{.gap = -2, .padding = 2, .horizontalAlign = HorizontalAlign::Center}));
    texts->setBackgroundSkin(LobbyAssets::manager().getImage("eventCountdown-shade"));
    // Lets taps on the countdown pass through the texts.
    texts->setTouchable(false);
    texts->addChild(make<Label>(font(FontHelper::ROBOTO_ITALIC_DESC(), 16),
                                Localization::getText(_locationInfo->isDailyLocation() ? "resetsIn" : "expiresIn")));
    _countdownLabel = texts->addChild(make<Label>(font(FontHelper::ROBOTO_BOLD_DESC(), 22)));

    const auto fightButton = _controls->addChild(make<Button>());
    fightButton->setName(getLocationId());
    fightButton->setDefaultSkin(LobbyAssets::manager().getImage("button_specialLocations"));
    fightButton->onTriggered.add(*this, [this] { onTriggered.dispatch(); });
}

void TimedLocationButtonContainer::activateUI()
{
    // A button that is not built yet takes the event's state as it is built.
    if (!isBuilt())
        return;
    _controls->setVisible(true);
    // The signal brings later changes; the refresh after it fills the label at once, or it would
    // stay empty or old until the next signal.
    _locationInfo->eventCountdownSignal.add(*this, &TimedLocationButtonContainer::showCountdown);
    refreshCountdown();
}

void TimedLocationButtonContainer::disableUI()
{
    if (!isBuilt())
        return;
    _controls->setVisible(false);
    // Ends the updates as well as hiding the controls, so activateUI has to connect again when the
    // event restarts.
    _locationInfo->eventCountdownSignal.remove(*this);
}

// showCountdown skips hidden buttons, so the label can be out of date when the button comes back.
// The refresh follows the base call, which may change what visible() returns.
void TimedLocationButtonContainer::setEnabled(bool enabled)
{
    ILocationButtonContainer::setEnabled(enabled);
    if (isBuilt())
        refreshCountdown();
}

void TimedLocationButtonContainer::refreshCountdown()
{
    showCountdown(_locationInfo->endTime() - GameClock::instance().serverTime());
}

void TimedLocationButtonContainer::showCountdown(double remaining)
{
    // Saves formatting and laying out a text that nobody sees.
    if (visible())
        _countdownLabel->setText(TimeUtil::convertTimestampToUIString(remaining));
}

} // namespace tarrowind
