/*
 * Shows a won card: a picture on one side, and a framed box with name, stars, race, job and a back
 * button on the other. The picture and the light rays start invisible. Once the popup has animated
 * in, the picture grows into place, and when that tween ends celebrate() starts the rays, a
 * pulsing glow and a burst of particles. The particles end by themselves after a set time, whereas
 * the glow pulses until onDispose() stops it.
 */
#include "game/features/draws/CallToArmsWinPopUp.h"

#include "base/Unicode.h"
#include "engine/animation/Scheduler.h"
#include "engine/display/Image.h"
#include "engine/display/SlicedImage.h"
#include "engine/render/Filter.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/layout/LayoutData.h"
#include "game/model/cards/CharacterCard.h"
#include "game/model/content/GameContent.h"
#include "game/model/content/Localization.h"
#include "game/ui/FontHelper.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/DynamicAssets.h"
#include "game/ui/assets/ExtendedAssetManager.h"
#include "game/ui/audio/AudioHelper.h"
#include "game/ui/controls/CustomImageLoader.h"
#include "game/ui/controls/LightRays.h"
#include "game/ui/controls/ParticleAnimation.h"
#include "game/ui/controls/ParticleSimulationObject.h"
#include "game/ui/controls/cards/RaceSymbol.h"
#include "game/ui/controls/cards/RarityContainer.h"
#include "game/ui/theme/UITheme.h"
#include "game/utils/StringUtils.h"
#include "proto/Cards.h"
#include "proto/Races.h"

#include <numbers>

namespace tarrowind {

CallToArmsWinPopUp::CallToArmsWinPopUp(std::shared_ptr<CharacterCard> card, Callback<> onClose)
    : PopupBase(NEW_POP_UP_WIDTH, NEW_POP_UP_HEIGHT), _card(std::move(card)), _onClose(std::move(onClose))
{
    setModalAlpha(0.9);
}

void CallToArmsWinPopUp::onInitialize()
{
    setBackground();

    // Added before the picture, so the rays are drawn behind it. They stay invisible until
    // celebrate() fades them in.
    _rays = addChild(make<LightRays>());
    _rays->setAlpha(0);
    // horizontalCenter counts from the middle of the popup, so the absolute centre is converted: a
    // picture centre of 200 in a popup 800 wide would give -200.
    setLayoutData(*_rays,
                  AnchorLayoutData{.horizontalCenter = PICTURE_CENTRE_X - NEW_POP_UP_WIDTH / 2, .verticalCenter = 0});

    _picture = addChild(make<CustomImageLoader>(DynamicAssets::getCardImagePath(_card->graphicId())));
    _picture->setName("wonCard");
    _picture->setSize(220, 300);
    // Needs the size set just above. With the pivot in the middle, the position below is the
    // picture's centre, and scaling and rotation turn about that point.
    _picture->alignPivot();
    _picture->setPosition(PICTURE_CENTRE_X, NEW_POP_UP_HEIGHT / 2);
    // Keeps the anchor layout from moving the picture away from the position just set.
    setIncludeInLayout(*_picture, false);
    _picture->setAlpha(0);
    _picture->setScale(START_SCALE);
    // Rotation is in radians, so an angle of 90 degrees would become about 1.57.
    _picture->setRotation(ANGLE_DEGREES * std::numbers::pi / 180);

    setLayoutData(*addChild(createDetails()), AnchorLayoutData{.top = 45, .right = 45, .bottom = 45, .left = 430});
}

std::shared_ptr<DisplayObject> CallToArmsWinPopUp::createDetails()
{
    const auto& cardTemplate = _card->cardTemplate();
    auto box = make<LayoutGroup>(AnchorLayout{});
    box->setBackgroundSkin(ExtendedAssetManager::getScale9ImageByTextures(UITheme::boxBorderTextures()));
    setLayoutData(*box->addChild(LobbyAssets::manager().getImage("border-deco")),
                  AnchorLayoutData{.bottom = -5, .horizontalCenter = 0});

    const auto column =
        box->addChild(make<LayoutGroup>(VerticalLayout{.gap = 12, .horizontalAlign = HorizontalAlign::Center}));
    setLayoutData(*column, AnchorLayoutData{.top = 24, .right = 15, .left = 15});

    const auto name =
        column->addChild(make<Label>(TextRenderUtils::createRenderer(FontHelper::FRONTENAC_BOLD_DESC(), 34,
                                                                     TextRenderUtils::WHITE, TextAlign::Center),
                                     StringUtils::getMultilineString(Localization::getText(cardTemplate.name))));
    name->setName("wonCardName");

    const auto stars = column->addChild(make<RarityContainer>("starBig"));
    stars->setFromCardTemplateTO(cardTemplate);

    const auto raceRow =
        column->addChild(make<LayoutGroup>(HorizontalLayout{.gap = 8, .verticalAlign = VerticalAlign::Middle}));
    raceRow->addChild(make<RaceSymbol>())->setRace(cardTemplate.race);
    // The lookup may find no race, in which case the race's name is written in white.
    const auto* race = GameContent::instance().getRaceTO(cardTemplate.race);
    raceRow->addChild(make<Label>(TextRenderUtils::createRenderer(FontHelper::FRONTENAC_BOLD_DESC(), 24,
                                                                  race ? race->colourKey : TextRenderUtils::WHITE),
                                  toUpperCase(Localization::getText(cardTemplate.race))));

    column->addChild(make<Label>(TextRenderUtils::createRenderer(FontHelper::FRONTENAC_BOLD_DESC(), 22, 0xC9CEDC),
                                 toUpperCase(Localization::getText(cardTemplate.job))));

    const auto back = box->addChild(createButtonWithStyle(UITheme::BUTTON_BLUE_STYLE));
    back->setName("ctaWinBack");
    back->setLabel(Localization::getText("back"));
    back->onTriggered.add(*this, [this] {
        AudioHelper::instance().playAudio(AudioHelper::SELECT);
        close(_onClose);
    });
    setLayoutData(*back, AnchorLayoutData{.bottom = 30, .horizontalCenter = 0});
    return box;
}

// The picture waits for the popup's own animation. Its easing overshoots the final scale slightly
// before settling, and celebrate() runs after that, when the picture has its final size.
void CallToArmsWinPopUp::onAnimateInComplete()
{
    AudioHelper::instance().playSting(AudioHelper::STING_DRAW_CARD);
    mainScheduler().tween(*_picture, 0.25,
                          {.scale = SHOWN_SCALE,
                           .alpha = 1,
                           .easing = Easing::EaseInOutBack,
                           .onComplete = {*this, &CallToArmsWinPopUp::celebrate}});
}

void CallToArmsWinPopUp::celebrate()
{
    mainScheduler().tween(*_rays, 0.35, {.alpha = 1});
    _rays->play();

    // A fifth of full resolution is plenty for a soft edge.
    _glow = BlurFilter::createGlow(0xFFFFFF, 1, 2, 0.2);
    // The filter is also kept in _glow, because pulseGlow() animates its blur and onDispose() has
    // to stop those tweens.
    _picture->setFilter(_glow);
    pulseGlow();

    _particles = addChild(make<ParticleAnimation>("ctaCardWinParticle"));
    setIncludeInLayout(*_particles, false);
    // Measured in the popup's coordinates with scale and rotation included, hence after the tween.
    // Bounds with x 100, y 80, width 240 and height 320 put the particles at 235, 400: the bottom
    // edge, 15 right of the middle.
    const Rect picture = _picture->boundsIn(this);
    _particles->setPosition(picture.center().x + 15, picture.y + picture.height);
    enterFrame().add(*this, &CallToArmsWinPopUp::stepParticles);
}

// Each one-second tween starts the next when it completes, so the pulse has no end of its own. A
// blur of exactly 1 heads for 3 and anything else heads for 1: starting from 2, it goes to 1, then
// 3, then 1 again.
void CallToArmsWinPopUp::pulseGlow()
{
    mainScheduler().tween(
        *_glow, 1,
        {.properties = {{*_glow, &BlurFilter::blur, &BlurFilter::setBlur, _glow->blur() == 1 ? 3.0 : 1.0}},
         .onComplete = {*this, &CallToArmsWinPopUp::pulseGlow}});
}

// Runs on each frame from celebrate() onwards and advances the simulation by the time passed,
// until the effect's clock exceeds PARTICLE_SECONDS.
void CallToArmsWinPopUp::stepParticles(double seconds)
{
    _particles->stepSimulation(seconds);
    if (_particles->effect().currentTime() > PARTICLE_SECONDS)
        stopParticles();
}

// Called both when the time is up and on disposal, so it must cope with particles that were never
// created or are already gone. The exchange clears the member before the object is removed, and a
// second call finds nothing to do.
void CallToArmsWinPopUp::stopParticles()
{
    enterFrame().remove(*this);
    if (_particles)
        std::exchange(_particles, nullptr)->removeFromParent(true);
}

void CallToArmsWinPopUp::onDispose()
{
    stopParticles();
    // Null if the popup goes before celebrate() has run. Otherwise the tweens must stop first,
    // since a completed one would call pulseGlow() again, which reads _glow.
    if (_glow) {
        mainScheduler().removeTweens(*_glow);
        _picture->setFilter(nullptr);
        _glow = nullptr;
    }
    PopupBase::onDispose();
}

} // namespace tarrowind
