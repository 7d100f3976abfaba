/*
 * Shows a stage's picture at once and its animated character as soon as the character's library
 * has loaded. Being added to the stage starts the first load; a tap on another stage swaps the
 * held card and the picture and starts the next one. Removal from the stage, disposal and each new
 * build all go through removeCharacter, so the character, its fade and its frame callback end
 * together.
 */
#include "game/features/collection/details/ArcanaPopUpCharacterContainer.h"

#include "base/Random.h"
#include "engine/display/Image.h"
#include "engine/movies/Movie.h"
#include "engine/ui/layout/LayoutData.h"
#include "game/features/collection/details/EvolutionThumbnails.h"
#include "game/model/content/GameContent.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/DynamicAssets.h"
#include "game/ui/controls/CharacterGraphic.h"
#include "game/ui/controls/CustomImageLoader.h"
#include "game/ui/theme/UITheme.h"
#include "game/utils/AnimationClockController.h"
#include "platform/Platform.h"

namespace tarrowind {

namespace {

constexpr Size PICTURE_SIZE{220, 300};
constexpr Point CHARACTER_POSITION{130, 405};
/// About one loop in twenty-five ends in the victory pose.
constexpr double VICTORY_CHANCE = 0.04;

} // namespace

ArcanaPopUpCharacterContainer::ArcanaPopUpCharacterContainer(const proto::CardTemplateTO& card)
    : SpriteBase(true, WIDTH, 0), _shown(GameContent::instance().hold(card))
{
    setLayout(AnchorLayout{});
}

void ArcanaPopUpCharacterContainer::onInitialize()
{
    UITheme::customBorderInitializer(*addChild(make<LayoutGroup>()), 5, 5, 250, 10);

    const auto picture = addChild(make<LayoutGroup>(AnchorLayout{}));
    picture->setSize(PICTURE_SIZE.width, PICTURE_SIZE.height);
    picture->setTouchable(false);
    setLayoutData(*picture, AnchorLayoutData{.top = 70, .horizontalCenter = 0});
    _picture = picture->addChild(make<CustomImageLoader>(DynamicAssets::getCardImagePath(_shown->graphicId)));
    _picture->setName("cardPicture");
    _picture->setSize(PICTURE_SIZE.width, PICTURE_SIZE.height);
    const auto gradient = picture->addChild(ArcanaAssetManager::manager().getImage("gradient"));
    setLayoutData(*gradient, AnchorLayoutData{.right = 0, .bottom = 0, .left = 0});

    _evolutions = addChild(make<ArcanaCharacterEvolutionThumbnails>(*_shown));
    setLayoutData(*_evolutions, AnchorLayoutData{.top = 6, .horizontalCenter = 0});
}

// The load starts here and not in onInitialize, because leaving the stage takes the character
// down; a column that is added again has to load it again.
void ArcanaPopUpCharacterContainer::onAddedToStage()
{
    SpriteBase::onAddedToStage();
    loadCharacter();
    addEventListener(Event::REMOVED_FROM_STAGE, *this, [this] { removeCharacter(); });
}

void ArcanaPopUpCharacterContainer::loadCharacter()
{
    // The lobby's manager takes one load at a time; a tap while another stage still loads waits for it.
    const std::string graphicId = _shown->graphicId;
    // The callback keeps its own copy of the id while this field moves on. Tap B while A still
    // loads, and A's callback compares A with B and leaves the column alone.
    _wantedGraphicId = graphicId;
    LobbyAssets::manager().loadWhenFree({"characters/" + libraryOf(graphicId) + ".zip"},
                                        {*this, [this, graphicId] {
                                             if (graphicId == _wantedGraphicId)
                                                 buildCharacter(graphicId);
                                         }});
}

void ArcanaPopUpCharacterContainer::buildCharacter(const std::string& graphicId)
{
    // Takes down the former character first, so the column holds at most one.
    removeCharacter();
    _character = addChild(make<CharacterGraphic>());
    _character->setTouchable(false);
    _character->setCharacterGraphic(
        LobbyAssets::manager().createAnimationMovieInstance(libraryOf(graphicId), "Character"));
    _character->setPosition(CHARACTER_POSITION.x, CHARACTER_POSITION.y);
    _character->setAlpha(0);
    _character->gotoLabel(CharacterGraphic::IDLE);
    AnimationClockController::animate(*_character, 0.8, {.alpha = 1});
    _builtGraphicId = graphicId;
    enterFrame().add(*this, &ArcanaPopUpCharacterContainer::onFrame);

    // The exchange returns the old flag: false on the first build, which adds the listener, and
    // true on later ones, which skip it. Taps on the stages therefore have no effect here until a
    // first character has been built.
    if (!std::exchange(_listensToEvolutions, true))
        _evolutions->evolutionCharacterSelected.add(*this, &ArcanaPopUpCharacterContainer::onEvolutionTapped);
}

void ArcanaPopUpCharacterContainer::onFrame(double seconds)
{
    if (!_character)
        return;
    const auto& passed = _character->advanceTime(seconds);
    // Both poses end in a new draw, so a victory may follow a victory. A draw of 0.97 lies above
    // 0.96 and gives the victory pose, 0.5 gives the idle one.
    if (passed.contains(CharacterGraphic::IDLE_END) || passed.contains(CharacterGraphic::VICTORY_END)) {
        const bool victory = Platform::current().random().next() > 1 - VICTORY_CHANCE;
        _character->gotoLabel(victory ? CharacterGraphic::VICTORY : CharacterGraphic::IDLE);
    }
}

void ArcanaPopUpCharacterContainer::onEvolutionTapped()
{
    const auto* selected = _evolutions->selectedEvolutionCharacter();
    // Nothing is selected when the row has no stages, and a tap on the art already shown must not
    // reload it.
    if (!selected || selected->graphicId == _shown->graphicId)
        return;
    // Has to come before the rest: the picture, loadCharacter and the signal all read the new
    // stage from _shown.
    _shown = GameContent::instance().hold(selected);
    _picture->setSource(DynamicAssets::getCardImagePath(_shown->graphicId));
    loadCharacter();
    characterEvolutionSelected.dispatch(*_shown);
}

void ArcanaPopUpCharacterContainer::removeCharacter()
{
    enterFrame().remove(*this);
    if (!_character)
        return;
    // A stage may be swapped within the 0.8 seconds of the fade, so the animation is ended before
    // its target goes.
    AnimationClockController::removeAnimations(*_character);
    _character->removeFromParent(true);
    _character.reset();
    _builtGraphicId.clear();
}

void ArcanaPopUpCharacterContainer::onDispose()
{
    characterEvolutionSelected.removeAll();
    removeCharacter();
    SpriteBase::onDispose();
}

} // namespace tarrowind
