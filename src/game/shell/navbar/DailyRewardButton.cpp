/*
 * Shows a movie that rocks while a reward waits, and reports taps. The button doesn't work out the
 * state itself: a timer makes it dispatch a request, and `enableButton()` and `disableButton()`
 * are there for the answer. The first arrival on the stage attaches the picture and starts the
 * timer; disposal stops both.
 */
#include "game/shell/navbar/DailyRewardButton.h"

#include "engine/display/Quad.h"
#include "engine/movies/Movie.h"
#include "game/ui/assets/AssetPacks.h"

namespace tarrowind {

DailyRewardButton::DailyRewardButton() : SpriteBase(true, 90, 70)
{
    setName("button_dailyReward");
}

void DailyRewardButton::onInitialize()
{
    _pollTimer.tick.add(*this, &DailyRewardButton::poll);

    _holder = make<Container>();
    // Pivot and position are the same point, (45, 35) for 90 by 70, so the press scale of 0.8
    // shrinks the picture about its centre.
    _holder->setPivot(width() / 2, height() / 2);
    _holder->setPosition(width() / 2, height() / 2);
    _movie = LobbyAssets::manager().createAnimationMovieInstance("dailyButton", "buttonDaily");
    if (_movie) {
        const auto box = _movie->bounds();
        // The movie rocks about its centre; this catches the touches that its corners miss.
        const auto hitArea = addChild(make<Quad>(box.width, box.height));
        hitArea->setAlpha(0);
        hitArea->setPosition((width() - box.width) / 2 - 6, (height() - box.height) / 2 - 6);
        _movie->setPosition(width() / 2, height() / 2);
        _holder->addChild(_movie);
        _movie->goTo(0);
        _movie->stop();
    }

    _taps.pressedChanged.add(*this, [this] { _holder->setScale(_taps.isPressed() ? 0.8 : 1); });
    _taps.tapped.add(*this, [this] {
        poll();
        onTriggered.dispatch();
    });
}

void DailyRewardButton::onAddedToStage()
{
    SpriteBase::onAddedToStage();
    // A return to the stage finds the holder attached and leaves the running timer alone.
    if (!_holder->parent()) {
        addChild(_holder);
        _pollTimer.start();
    }
}

void DailyRewardButton::poll()
{
    dispatchEvent(Event(REQUEST_AVAILABILITY));
    // A tap polls too, so the wait is counted afresh from the latest request.
    _pollTimer.reset();
    _pollTimer.start();
}

void DailyRewardButton::enableButton()
{
    // A second call must not add another frame listener, or the movie would advance twice a frame.
    // Without a movie the button never counts as animated.
    if (_animated || !_movie)
        return;
    _animated = true;
    _movie->play();
    enterFrame().add(_frames, [this](double seconds) { _movie->advanceTime(seconds); });
}

void DailyRewardButton::disableButton()
{
    if (!_animated)
        return;
    _animated = false;
    _movie->stop();
    _movie->goTo(0);
    _frames.reset();
}

void DailyRewardButton::onDispose()
{
    _pollTimer.stop();
    _pollTimer.tick.remove(*this);
    if (_movie)
        _movie->stop();
    _frames.reset();
    SpriteBase::onDispose();
}

} // namespace tarrowind
