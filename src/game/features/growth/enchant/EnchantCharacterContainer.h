#pragma once

#include "game/ui/SpriteBase.h"

namespace tarrowind {

class CharacterCard;
class CharacterGraphic;
class ParticleSimulationObject;

/// The right panel of the enchant screen: the card's animated hero, which cheers under confetti at each enchant.
class EnchantCharacterContainer : public SpriteBase {
public:
    explicit EnchantCharacterContainer(std::shared_ptr<CharacterCard> card);

    /// Shows the movie "Character" of that library, unless it is the one shown.
    void setCharacter(const std::string& libraryName);
    void playEnchantAnim();

    const std::string& characterLibrary() const { return _libraryName; }
    const std::shared_ptr<CharacterGraphic>& character() const { return _character; }
    bool isCelebrating() const;

protected:
    void onInitialize() override;
    void onAddedToStage() override;
    void onDispose() override;

private:
    static constexpr double CONFETTI_TIME = 2.5;
    static constexpr double FADE_IN_TIME = 0.8;

    void advanceCharacter(double seconds);
    void advanceConfetti(double seconds);
    void stopConfetti();

    std::shared_ptr<CharacterCard> _card;
    std::string _libraryName;
    std::shared_ptr<CharacterGraphic> _character;
    std::shared_ptr<Container> _celebrationLayer;
    std::shared_ptr<ParticleSimulationObject> _confetti;
    std::shared_ptr<Label> _nameLabel;
    Scope _characterFrames{*this};
    Scope _confettiFrames{*this};
};

} // namespace tarrowind
