/*
 * Shows a card's animated hero with its name, and plays a cheer with confetti on request.
 * `setCharacter` swaps the movie and starts a frame callback that keeps it looping;
 * `playEnchantAnim` jumps to the victory label and starts a second callback for the confetti. Each
 * callback lives in its own scope, so either can be stopped without the other. The layers are made
 * in `onInitialize`, which has to come before the confetti is played.
 */
#include "game/features/growth/enchant/EnchantCharacterContainer.h"

#include "base/Unicode.h"
#include "engine/animation/Scheduler.h"
#include "engine/display/SlicedImage.h"
#include "engine/movies/Movie.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/layout/LayoutData.h"
#include "game/model/cards/CharacterCard.h"
#include "game/ui/FontHelper.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/ExtendedAssetManager.h"
#include "game/ui/controls/CharacterGraphic.h"
#include "game/ui/controls/ParticleSimulationObject.h"
#include "game/ui/theme/UITheme.h"
#include "game/utils/StringUtils.h"

namespace tarrowind {

EnchantCharacterContainer::EnchantCharacterContainer(std::shared_ptr<CharacterCard> card)
    : SpriteBase(false), _card(std::move(card))
{
    setLayout(AnchorLayout{});
    setBackgroundSkin(make<Scale9Image>(UITheme::menuBackgroundFadeUpTextures()));
}

void EnchantCharacterContainer::onInitialize()
{
    const auto border = addChild(make<LayoutGroup>());
    border->addStyleName(UITheme::LAYOUT_GROUP_BORDER_STYLE);
    setLayoutData(*border, AnchorLayoutData{.top = 0, .right = 0, .bottom = 0, .left = 0});

    _celebrationLayer = addChild(make<Container>());
    // The layer covers part of the panel, so it must not take touches.
    _celebrationLayer->setTouchable(false);
    _celebrationLayer->setVisible(false);
    _confetti = LobbyAssets::manager().createParticleSimInstance("enchanting");
    _confetti->setRenderTarget(*_celebrationLayer);

    _nameLabel = addChild(make<Label>(TextRenderUtils::createCenteredRenderer(FontHelper::FRONTENAC_BOLD_DESC(), 20)));
    _nameLabel->setName("enchantHeroName");
}

void EnchantCharacterContainer::onAddedToStage()
{
    SpriteBase::onAddedToStage();
    _nameLabel->setText(StringUtils::getMultilineString(toUpperCase(_card->name()), " "));
    setLayoutData(*_nameLabel, AnchorLayoutData{.bottom = 70, .horizontalCenter = 0});
}

void EnchantCharacterContainer::setCharacter(const std::string& libraryName)
{
    if (libraryName == _libraryName)
        return;
    _libraryName = libraryName;
    if (_character) {
        removeChild(*_character, true);
        _character.reset();
    }
    // Drops the old frame callback before a new one is added; otherwise each swap would add
    // another and the hero would advance several times a frame.
    _characterFrames.reset();

    const auto movie = LobbyAssets::manager().createAnimationMovieInstance(libraryName, "Character");
    _character = make<CharacterGraphic>(movie);
    _character->setTouchable(false);
    // The movie may be null, so the fade is skipped then, while the graphic is still made around
    // it.
    if (movie)
        movie->setAlpha(0);
    _character->setPosition(100, 290);
    // The negative x scale mirrors the hero, so that it faces the other way at 1.2 times its size.
    _character->setScale(-1.2, 1.2);
    _character->gotoLabel(CharacterGraphic::IDLE);
    // At index 1 the hero goes in below the confetti layer and the name, which were added after
    // the border.
    addChildAt(_character, 1);
    if (movie)
        mainScheduler().tween(*movie, FADE_IN_TIME, {.alpha = 1.0});
    enterFrame().add(_characterFrames, [this](double seconds) { advanceCharacter(seconds); });
}

void EnchantCharacterContainer::advanceCharacter(double seconds)
{
    if (!_character)
        return;
    // `advanceTime` gives the labels passed in this step. Both end labels lead back to idle, so
    // idle loops and a cheer plays once.
    const auto& passed = _character->advanceTime(seconds);
    if (passed.contains(CharacterGraphic::IDLE_END) || passed.contains(CharacterGraphic::VICTORY_END))
        _character->gotoLabel(CharacterGraphic::IDLE);
}

void EnchantCharacterContainer::playEnchantAnim()
{
    // A cheer in progress is left to finish, so quick enchants don't make the hero jump back to
    // its start.
    if (_character && _character->currentLabel() != CharacterGraphic::VICTORY &&
        _character->currentLabel() != CharacterGraphic::VICTORY_END)
        _character->gotoLabel(CharacterGraphic::VICTORY);
    // Visibility marks running confetti. A second call within its 2.5 seconds must not add another
    // frame callback or restart it.
    if (_celebrationLayer->visible())
        return;
    _celebrationLayer->setVisible(true);
    _celebrationLayer->setPosition(width() / 2, height() - 300);
    enterFrame().add(_confettiFrames, [this](double seconds) { advanceConfetti(seconds); });
}

bool EnchantCharacterContainer::isCelebrating() const
{
    // The layer is null until `onInitialize`; the answer is then false.
    return _celebrationLayer && _celebrationLayer->visible();
}

void EnchantCharacterContainer::advanceConfetti(double seconds)
{
    _confetti->advanceTime(seconds);
    if (_confetti->currentTime() > CONFETTI_TIME)
        stopConfetti();
}

void EnchantCharacterContainer::stopConfetti()
{
    _celebrationLayer->setVisible(false);
    // The next run relies on a fresh clock: with a time still above 2.5 it would stop at its first
    // frame.
    _confetti->resetSimulation();
    _confettiFrames.reset();
}

void EnchantCharacterContainer::onDispose()
{
    // Both callbacks end before the confetti they advance is destroyed. The null check covers a
    // panel disposed of before it was initialised.
    _characterFrames.reset();
    _confettiFrames.reset();
    if (_confetti)
        _confetti->destroy();
    SpriteBase::onDispose();
}

} // namespace tarrowind
