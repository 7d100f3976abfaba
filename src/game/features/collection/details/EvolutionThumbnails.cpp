/*
 * Builds the row of stages once, at initialisation, with a tappable head for a held stage and a
 * plain image for the others. A tap stores the stage before it dispatches, because the signal
 * carries no argument and its listeners ask selectedEvolutionCharacter.
 */
#include "game/features/collection/details/EvolutionThumbnails.h"

#include "engine/display/Image.h"
#include "game/features/collection/book/BookListing.h"
#include "game/model/content/GameContent.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/DynamicAssets.h"
#include "game/ui/controls/CustomImageLoader.h"

namespace tarrowind {

namespace {

constexpr double HEAD_SIZE = 56;

} // namespace

void CharacterArcanaEvolutionHead::setHead(const std::string& graphicId)
{
    auto head = make<CustomImageLoader>(DynamicAssets::getCharacterHeadImagePath(graphicId));
    head->setSize(HEAD_SIZE, HEAD_SIZE);
    setSize(HEAD_SIZE, HEAD_SIZE);
    setDefaultSkin(std::move(head));
}

void CharacterArcanaEvolutionHead::onDispose()
{
    index = -1;
    Button::onDispose();
}

ArcanaCharacterEvolutionThumbnails::ArcanaCharacterEvolutionThumbnails(const proto::CardTemplateTO& card)
    : SpriteBase(true, 0, 0), _card(GameContent::instance().hold(card))
{
    setLayout(HorizontalLayout{.gap = 2, .verticalAlign = VerticalAlign::Middle});
}

void ArcanaCharacterEvolutionThumbnails::onInitialize()
{
    // A card with no next evolution gets an empty row, and selectedEvolutionCharacter stays null.
    if (!_card->nextEvolutionCharacterCardId)
        return;
    _selected = _card;

    std::vector<const proto::CardTemplateTO*> stages;
    for (const auto* stage : BookListing::evolutionChain(*_card)) {
        // Only neighbours are compared: arts A, A, B, B give two stages. The first template of
        // each run stands for its stage, and its id alone decides below whether the stage counts
        // as held.
        if (stages.empty() || stage->graphicId != stages.back()->graphicId)
            stages.push_back(stage);
    }

    const auto owned = BookListing::playerOwned();
    const auto& lobby = LobbyAssets::manager();
    for (std::size_t i = 0; i < stages.size(); ++i) {
        const auto* stage = stages[i];
        if (i > 0) {
            auto divider = addChild(lobby.getImage("divider-2"));
            divider->setWidth(32);
        }
        if (!owned(stage->id)) {
            addChild(ArcanaAssetManager::manager().getImage("book-questionMark"))->setName(stage->id + "Unknown");
            continue;
        }
        const auto head = addChild(make<CharacterArcanaEvolutionHead>());
        head->setName(stage->id + "Stage");
        // Question marks count as places too: if the first stage is unknown, the head after it has
        // index 1.
        head->index = static_cast<int>(i);
        head->setHead(stage->graphicId);
        head->onTriggered.add(*this, [this, stage = GameContent::instance().hold(stage)] {
            _selected = stage;
            evolutionCharacterSelected.dispatch();
        });
    }
}

} // namespace tarrowind
