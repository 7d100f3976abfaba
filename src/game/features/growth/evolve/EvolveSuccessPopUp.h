#pragma once

#include "game/ui/popups/PopupBase.h"

namespace tarrowind {

class CharacterGraphic;
class ColorMatrixFilter;
class DelayedCall;
class Label;
class Movie;
class Quad;

/// Celebrates an evolution: the former hero swells and brightens to a white flash, behind which the evolved one takes
/// its place and cheers. Only its confirm button closes it, and that only once the change is over.
class EvolveSuccessPopUp : public PopupBase {
public:
    static constexpr double CHANGE_TIME = 2.8;
    static constexpr double BRIGHTEN_STEP = 0.0055;
    static constexpr double DARKEN_STEP = -0.007;

    EvolveSuccessPopUp();

    /// The evolved hero's name, shown from the change on.
    void setEvolvedName(std::string name);

    /// Loads the effect's pack, then plays from the first library's hero to the second's. Both are loaded already.
    void startAnimation(const std::string& previousLibrary, const std::string& evolvedLibrary);

    bool hasChanged() const { return _changed; }
    const std::shared_ptr<CharacterGraphic>& character() const { return _character; }
    bool isBrightening() const { return _brightnessFilter != nullptr; }

protected:
    void onInitialize() override;
    void onDispose() override;

private:
    static constexpr Point CHARACTER_PLACE{395, 480};
    static constexpr double EFFECT_RISE = 165;
    static constexpr double NAME_TOP = 40;
    static constexpr double NAME_MARGIN = 40;

    void play();
    void onFrame(double seconds);
    void switchCharacter();
    void stopAnimations();

    std::string _previousLibrary;
    std::string _evolvedLibrary;
    std::string _evolvedName;
    std::shared_ptr<Container> _characterLayer;
    std::shared_ptr<CharacterGraphic> _character;
    std::shared_ptr<ColorMatrixFilter> _brightnessFilter;
    double _brightness = 0;
    double _brightnessStep = BRIGHTEN_STEP;
    std::shared_ptr<Label> _nameLabel;
    std::shared_ptr<Quad> _flash;
    std::shared_ptr<Movie> _effect;
    std::shared_ptr<DelayedCall> _change;
    std::shared_ptr<Button> _confirmButton;
    bool _changed = false;
    bool _effectLoaded = false;
    Scope _frames{*this};
};

} // namespace tarrowind
