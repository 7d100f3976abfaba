/*
 * Wraps one movie and turns its timeline into labelled clips that the owner plays by name. Each
 * `advanceTime` empties the list of passed labels, steps the movie and lets `labelPassed` fill the
 * list again through `onLabelPassed`, which also keeps the current label up to date. The movie is
 * optional: without one, queries give neutral answers and commands do nothing.
 */
#include "game/ui/controls/CharacterGraphic.h"

#include "engine/movies/Movie.h"

namespace tarrowind {

CharacterGraphic::CharacterGraphic(std::shared_ptr<Movie> movie)
{
    setCharacterGraphic(std::move(movie));
}

void CharacterGraphic::setCharacterGraphic(std::shared_ptr<Movie> movie)
{
    // The old movie is unhooked first, so that one still held elsewhere cannot add its labels to
    // this graphic's list.
    if (_characterGraphic) {
        _characterGraphic->labelPassed.remove(*this);
        _characterGraphic->removeFromParent();
    }
    _characterGraphic = std::move(movie);
    if (_characterGraphic) {
        addChild(_characterGraphic);
        _characterGraphic->labelPassed.add(*this, &CharacterGraphic::onLabelPassed);
    }
}

void CharacterGraphic::setDirection(Direction direction)
{
    if (_characterGraphic)
        _characterGraphic->setScaleX(direction == LEFT ? -1 : 1);
}

int CharacterGraphic::frame() const
{
    return _characterGraphic ? _characterGraphic->frame() : 0;
}

int CharacterGraphic::getFrameForLabel(std::string_view label) const
{
    return _characterGraphic ? _characterGraphic->getFrameForLabel(label) : -1;
}

int CharacterGraphic::numberLabels(std::string_view label) const
{
    return _characterGraphic ? _characterGraphic->countLabel(label) : 0;
}

void CharacterGraphic::gotoLabel(std::string_view label, bool force)
{
    if (!_characterGraphic)
        return;

    // Also for the current label: a long frame may have run into its clip before the timeline was stopped.
    _characterGraphic->play();
    // If "run" is current, asking for "run" lets it carry on, while forcing starts it again at its
    // label.
    if (force || label != _currentLabel) {
        _characterGraphic->goTo(label);
        _currentLabel = label;
    }
}

void CharacterGraphic::gotoFrame(int frame)
{
    if (!_characterGraphic)
        return;
    _characterGraphic->play();
    _characterGraphic->goTo(frame);
}

void CharacterGraphic::stopAtLabel(std::string_view label)
{
    gotoLabel(label, true);
    stop();
}

void CharacterGraphic::stop()
{
    if (_characterGraphic)
        _characterGraphic->playChildrenOnly();
}

const PassedLabels& CharacterGraphic::advanceTime(double seconds)
{
    // Cleared before the step and not after it, so labels from jumps made between two steps stay
    // readable until the next one.
    _labelsPassed.labels.clear();
    if (_characterGraphic)
        _characterGraphic->advanceTime(seconds);

    // A listener may make the movie jump, which adds to the list.
    for (std::size_t i = 0; i < _labelsPassed.labels.size(); ++i) {
        // The index and the size are read afresh on each pass, so labels added by a listener are
        // examined too.
        for (const auto& shake : {SHAKE_BEGIN, SHAKE_END}) {
            if (_labelsPassed.labels[i] == shake.name)
                dispatchEvent(Event(shake, Event::BUBBLES));
        }
    }
    return _labelsPassed;
}

void CharacterGraphic::onLabelPassed(std::string_view label)
{
    // The movie's own first and last frame marks are not clip labels and must not replace the
    // current one.
    if (label == Movie::FIRST_FRAME || label == Movie::LAST_FRAME)
        return;
    _currentLabel = label;
    _labelsPassed.labels.emplace_back(label);
}

void CharacterGraphic::onDispose()
{
    // Dropped first, so that later calls take the branches for a missing movie.
    _characterGraphic = nullptr;
    Container::onDispose();
    removeChildren();
}

} // namespace tarrowind
