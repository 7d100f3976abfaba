/*
 * Declares a popup built from a character card and a close callback. It hooks into the base class
 * at initialisation, at the end of the animate-in and at disposal, and keeps shared references to
 * its picture loader, light rays, blur filter and particle animation.
 */
#pragma once

#include "game/ui/popups/PopupBase.h"

namespace tarrowind {

// Forward declarations are enough, because the members hold these types only through `shared_ptr`.
class BlurFilter;
class CharacterCard;
class CustomImageLoader;
class LightRays;
class ParticleAnimation;

/// The hero that a single draw has won, with its stars, race and class.
class CallToArmsWinPopUp final : public PopupBase {
public:
    CallToArmsWinPopUp(std::shared_ptr<CharacterCard> card, Callback<> onClose);

protected:
    void onInitialize() override;
    void onAnimateInComplete() override;
    void onDispose() override;

private:
    static constexpr double START_SCALE = 1.8;
    static constexpr double SHOWN_SCALE = 1.2;
    static constexpr double ANGLE_DEGREES = -7;
    static constexpr double PARTICLE_SECONDS = 1;
    static constexpr double PICTURE_CENTRE_X = 215;

    std::shared_ptr<DisplayObject> createDetails();
    void celebrate();
    void pulseGlow();
    void stepParticles(double seconds);
    void stopParticles();

    std::shared_ptr<CharacterCard> _card;
    Callback<> _onClose;
    std::shared_ptr<CustomImageLoader> _picture;
    std::shared_ptr<LightRays> _rays;
    std::shared_ptr<BlurFilter> _glow;
    std::shared_ptr<ParticleAnimation> _particles;
};

} // namespace tarrowind
