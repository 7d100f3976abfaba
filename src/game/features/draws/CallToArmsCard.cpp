/*
 * Shows a card back or a pack as a button's skin, and turns a card over by narrowing and widening
 * that skin. `reveal` tweens `_xScale` to 0 and back to 1, `flipOnCenterAxis` applies each value,
 * and `showPicture` changes the source between the halves. The image name must therefore be set
 * before `reveal`.
 */
#include "game/features/draws/CallToArmsCard.h"

#include "engine/animation/Scheduler.h"
#include "engine/render/Filter.h"
#include "engine/ui/controls/ImageLoader.h"
#include "game/core/Debug.h"
#include "game/features/draws/BulkCards.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/DynamicAssets.h"

namespace tarrowind {

CallToArmsCard::CallToArmsCard(bool useGem, bool bulkPurchase)
{
    if (bulkPurchase) {
        _skin = make<CTABulkCard>(useGem);
    } else {
        _cardBack = make<ImageLoader>(CTAAssets::manager().getTexture(useGem ? "cardCrystal-back" : "card-back"));
        _cardBack->validate();
        // A hero's picture takes the card's place, at the card's size.
        _cardBack->setSize(_cardBack->width(), _cardBack->height());
        _skin = _cardBack;
    }
    _skin->setTouchable(false);
    setDefaultSkin(_skin);
    validate();
    // Kept from the unturned skin, as the turn needs the full width while the skin is narrowed.
    _skinWidth = width();
}

double CallToArmsCard::skinWidth() const
{
    return _skinWidth;
}

void CallToArmsCard::selected()
{
    // A second pick keeps the glow that is there.
    if (filter())
        return;
    _glow = BlurFilter::createGlow(PALE_GOLD, 1, 2);
    setFilter(_glow);
}

void CallToArmsCard::reveal()
{
    setEnabled(false);
    auto& scheduler = mainScheduler();
    scheduler.tween(*this, TURN_HALF_SECONDS,
                    {.properties = {{_xScale, 0}},
                     .onUpdate = {*this, [this](double) { flipOnCenterAxis(); }},
                     .onComplete = {*this, &CallToArmsCard::showPicture}});
    // It starts 0.01 seconds after the first half ends, when the picture's source has been
    // changed. The whole turn takes 0.51 seconds.
    scheduler.tween(*this, TURN_HALF_SECONDS,
                    {.properties = {{_xScale, 1}},
                     .delay = SECOND_HALF_DELAY,
                     .onUpdate = {*this, [this](double) { flipOnCenterAxis(); }},
                     .onComplete = {*this, [this] { _revealCompleteSignal.dispatch(); }}});
}

void CallToArmsCard::flipOnCenterAxis()
{
    _skin->setScaleX(_xScale);
    // At a width of 100 and a scale of 0.4 the skin is 40 wide and starts at 30, so its centre
    // stays at 50.
    _skin->setX((_skinWidth - _skinWidth * _xScale) / 2);
}

void CallToArmsCard::showPicture()
{
    if (!_cardBack)
        return;
    _cardBack->error.add(*this,
                         [this](const std::string&) { Debug::logError(_characterImageName + " Could not be loaded"); });
    _cardBack->setSource(DynamicAssets::getCardImagePath(_characterImageName));
}

void CallToArmsCard::onDispose()
{
    // The turn's callbacks use the skin and the signal, so they must stop before those are let go.
    mainScheduler().removeTweens(*this);
    _revealCompleteSignal.removeAll();
    if (_cardBack) {
        _cardBack->error.remove(*this);
        _cardBack->dispose();
    }
    setFilter(nullptr);
    _glow = nullptr;
    Button::onDispose();
}

} // namespace tarrowind
