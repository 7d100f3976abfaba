/*
 * Plays the activation of a tarot card: the card falls into a laurel, brightens and breaks,
 * leaving its symbol to fade. Nothing shows but the darkened scene until the library, the card's
 * picture and the initial delay have all reported to onAwaitedPartDone. start then builds the
 * scene, and onEnterFrame moves it through its phases by the time summed in _time. Whether it
 * plays to the end or lacks a movie, the effect leaves through finish.
 */
#include "game/features/battle/tarot/effects/TarotActivatedEffect.h"

#include "base/Unicode.h"
#include "engine/display/Quad.h"
#include "engine/movies/Movie.h"
#include "engine/render/Filter.h"
#include "engine/ui/controls/Label.h"
#include "game/model/content/Localization.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/DynamicAssets.h"
#include "game/ui/controls/CustomImageLoader.h"
#include "game/utils/AnimationClockController.h"
#include "game/utils/DeviceHelper.h"

namespace tarrowind {
namespace {

std::shared_ptr<Label> createNameLabel(const std::string& tarotId)
{
    constexpr double WIDTH = 150;
    constexpr double FONT_SIZE = 22;
    constexpr std::uint32_t INK = 0x765C4A;

    auto label = make<Label>();
    label->setTextRendererFactory(
        TextRenderUtils::createCenteredRenderer(FontHelper::FRONTENAC_BOLD_DESC(), FONT_SIZE, INK));
    label->setWordWrap(true);
    label->setText(toUpperCase(Localization::getText(tarotId)));
    label->setWidth(WIDTH);
    // The label's parent has its origin at the screen's centre, so an x of -75 centres a width of
    // 150.
    label->setX(-WIDTH / 2);
    label->setAlpha(0);
    return label;
}

/// Puts the pivot so far below the picture's middle.
void pivotBelowMiddle(CustomImageLoader& picture, double distance)
{
    // The picture must be laid out before its width and height are read.
    picture.validate();
    // A negative distance puts the pivot above the middle: for a picture 300 high, -60 gives 90.
    // The picture is placed and scaled about this point.
    picture.setPivot(picture.width() / 2, picture.height() / 2 + distance);
}

} // namespace

TarotActivatedEffect::TarotActivatedEffect(const std::string& tarotId, double initDelay,
                                           std::shared_ptr<ExtendedAssetManager> manager)
    : TarotEffectBase(std::move(manager), "tarotAssets", DARKNESS), _label(createNameLabel(tarotId))
{
    AnimationClockController::delayCall(*this, initDelay, [this] { onAwaitedPartDone(); });

    // The symbol is loaded without a callback, so the start does not wait for it. It stays
    // transparent until breakCard.
    _tarotSymbol = make<CustomImageLoader>(DynamicAssets::getTarotSymbolImagePath(tarotId));
    _tarotSymbol->setAlpha(0);
    _tarotSymbol->load();

    _tarotImage = make<CustomImageLoader>(DynamicAssets::getTarotCardImagePath(tarotId),
                                          Callback<>{*this, [this] { onAwaitedPartDone(); }});
    _tarotImage->load();

    _animLayer = addChild(make<Container>());
    _animLayer->setPosition(screenCenter());
}

void TarotActivatedEffect::onAwaitedPartDone()
{
    // The three parts may finish in any order; the count goes from 3 to 0 and the last one starts
    // the show. Each part must report just once.
    if (--_numAwaited == 0)
        start();
}

void TarotActivatedEffect::start()
{
    constexpr double LAUREL_Y = 60;

    _laurel = createMovie("laurel");
    _brokenCard = createMovie("tarotBrokenCard");
    _banner = createMovie("tarotBanner");
    // Each movie can be null. Ending at once still dispatches ready, so those who wait for the
    // effect can go on.
    if (!_laurel || !_brokenCard || !_banner) {
        finish();
        return;
    }

    // The order in which the children are added sets their layers, from the laurel at the back to
    // the name in front.
    _animLayer->addChild(_laurel)->setY(LAUREL_Y);
    _animLayer->addChild(_brokenCard)->setAlpha(0);
    showCard();
    _animLayer->addChild(_tarotSymbol);
    _animLayer->addChild(_banner)->setY(BANNER_Y);
    showName();
    enterFrame().add(*this, &TarotActivatedEffect::onEnterFrame);
}

void TarotActivatedEffect::showCard()
{
    constexpr double FALL_TIME = 0.5;

    _animLayer->addChild(_tarotImage);
    pivotBelowMiddle(*_tarotImage, -60);
    _tarotImage->setY(-80);
    _tarotImage->setScale(1.6);
    _tarotImage->setAlpha(0.3);
    AnimationClockController::animate(*_tarotImage, FALL_TIME, {.scale = 1, .alpha = 1});
}

void TarotActivatedEffect::showName()
{
    constexpr double MAX_LINE_HEIGHT = 30;

    _animLayer->addChild(_label)->validate();
    // The height is known only after validate. A name that wraps is taller than 30 and is raised
    // to 134 instead of 144.
    const bool hasTwoLines = _label->height() > MAX_LINE_HEIGHT;
    _label->setY(BANNER_Y - (hasTwoLines ? 16 : 6));
    // The name begins to show one second after the start and is full at 1.5, when the brightening
    // begins.
    AnimationClockController::animate(*_label, 0.5, {.alpha = 1, .delay = 1});
}

void TarotActivatedEffect::onEnterFrame(double seconds)
{
    constexpr double BRIGHTNESS_PER_SECOND = 0.8;

    _time += seconds;
    // The laurel and the banner stand still for the first half second, which is the time the card
    // takes to fall.
    if (_time > WREATH_START) {
        _laurel->advanceTime(seconds);
        _banner->advanceTime(seconds);
    }

    // At most one phase changes in a frame, so even after a long frame the filter is made before
    // Brightening uses it, and breakCard runs before the end is tested.
    switch (_currentAnimation) {
    case Phase::Opening:
        if (_time > BRIGHTENING_START) {
            _cardFilter = make<ColorMatrixFilter>();
            _tarotImage->setFilter(_cardFilter);
            _currentAnimation = Phase::Brightening;
        }
        break;
    case Phase::Brightening:
        // The step is scaled by the frame's time, so the total does not depend on the frame rate:
        // 0.7 seconds at 0.8 add about 0.56.
        _cardFilter->adjustBrightness(seconds * BRIGHTNESS_PER_SECOND);
        if (_time > BREAKING_START) {
            breakCard();
            _currentAnimation = Phase::Breaking;
        }
        break;
    case Phase::Breaking:
        _brokenCard->advanceTime(seconds);
        if (_time > END)
            finish();
        break;
    }
}

void TarotActivatedEffect::breakCard()
{
    // Only the Breaking phase runs after this, and it no longer touches the card's picture or its
    // filter.
    _tarotImage->removeFromParent(true);
    flash();
    _brokenCard->setAlpha(1);

    pivotBelowMiddle(*_tarotSymbol, 30);
    _tarotSymbol->setAlpha(1);
    // The symbol's animation lasts 3 - 2.2 = 0.8 seconds, so it ends together with the effect.
    AnimationClockController::animate(*_tarotSymbol, END - BREAKING_START, {.scale = 1.1, .alpha = 0.1});
}

void TarotActivatedEffect::flash()
{
    constexpr double FLASH_TIME = 0.5;
    // The quad belongs to the effect itself and not to _animLayer, whose origin is the screen's
    // centre, so it covers the screen from the top left corner. It stays, transparent, until the
    // effect is removed.
    const auto white = addChild(make<Quad>(DeviceHelper::gameWidth(), DeviceHelper::gameHeight(), Tint::WHITE));
    AnimationClockController::animate(*white, FLASH_TIME, {.alpha = 0});
}

} // namespace tarrowind
