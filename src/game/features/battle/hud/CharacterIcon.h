#pragma once

#include "engine/display/Container.h"

#include <cstdint>

namespace tarrowind {

class Button;
class Character;
class Image;
class ProgressBar;

/// A fighter's button in the skill bar. Its shade sinks as the skill charges, and it glows when that is ready.
/// Its origin is its centre.
class CharacterIcon final : public Container {
public:
    static constexpr double PROFILE_IMAGE_SCALE = 0.8;

    explicit CharacterIcon(Character& player);

    /// The glow was tapped.
    Signal<CharacterIcon&> onTriggered;

    /// Null once the fighter is gone.
    std::shared_ptr<Character> player() const { return _player.lock(); }

    void setTurnsLeft(int turns);
    bool isGlowing() const;
    bool isEnabled() const;
    void setIsEnabled(bool enabled);
    void setTint(std::uint32_t colour);
    /// A fallen fighter's portrait turns grey and dark, whatever its glow shows.
    void setIsFallen(bool fallen);
    bool isFallen() const;

private:
    void addGlow();
    void addPortrait(const Character& player);
    void pop();

    std::weak_ptr<Character> _player;
    std::shared_ptr<Button> _glow;
    std::shared_ptr<Container> _portrait;
    std::shared_ptr<Image> _thumbnail;
    std::shared_ptr<ProgressBar> _coolDownShade;
};

} // namespace tarrowind
