/*
 * Draws the entries of the book's two lists: card tiles on the left page and collection buttons on
 * the right. Each renderer builds its fixed parts in initialize() and fills them from its data in
 * commitData(), which may run again with other data and so has to reset whatever depends on it.
 * Taps end in setSelected(true), through onTap() for a card and through the inner button for a
 * collection.
 */
#include "game/features/collection/book/BookRenderers.h"

#include "engine/display/Image.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/layout/LayoutData.h"
#include "game/features/collection/book/BookListing.h"
#include "game/model/content/GameContent.h"
#include "game/model/content/Localization.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/audio/AudioHelper.h"
#include "game/ui/controls/cards/RarityContainer.h"
#include "game/ui/theme/UITheme.h"
#include "proto/Cards.h"

namespace tarrowind {

ArcanaCharacterListItemRenderer::ArcanaCharacterListItemRenderer()
{
    setLayout(AnchorLayout{});
    setSize(WIDTH, HEIGHT);
}

// The rarity strip is prepared here but not yet added; commitData() adds it once there is a
// portrait to lie over.
void ArcanaCharacterListItemRenderer::initialize()
{
    const auto& arcana = ArcanaAssetManager::manager();
    setLayoutData(*addChild(arcana.getImage("book-tile1")), fillParent());
    _portraitBackdrop = addChild(arcana.getImage("book-tile2"));
    setLayoutData(*_portraitBackdrop, centerInParent());

    _rarityStrip = make<LayoutGroup>(AnchorLayout{});
    _rarityStrip->setBackgroundSkin(LobbyAssets::manager().getScale3Image("rarity_background", 20, 12));
    _rarityStrip->setSize(WIDTH, STRIP_HEIGHT);
    _stars = _rarityStrip->addChild(make<RarityContainer>("starBig"));
    _stars->setScale(0.7);
    setLayoutData(*_stars, centerInParent());
    setLayoutData(*_rarityStrip, AnchorLayoutData{.bottom = 0, .left = 0});
}

void ArcanaCharacterListItemRenderer::commitData()
{
    // Throws for an unknown id, so the list must be given ids that name cards, as the listings
    // from BookListing do.
    const auto& card = GameContent::instance().getCard(data());
    setName(card.id + "Tile");
    const auto owned = BookListing::playerOwned();

    // These defaults stand for cards not held and for held cards that don't evolve.
    int rarity = card.rarity;
    std::string graphicId = card.graphicId;
    const bool isOwned = owned(card.id);
    if (isOwned && card.nextEvolutionCharacterCardId) {
        // The furthest stage ever held stands for the line, with a star for each stage held.
        rarity = 0;
        // With the first and third of three stages held, the tile shows two stars and the third
        // stage's portrait.
        for (const auto* stage : BookListing::evolutionChain(card)) {
            if (owned(stage->id)) {
                ++rarity;
                graphicId = stage->graphicId;
            }
        }
    }
    // Set both ways on each commit, since the tile may have shown a card with the opposite state
    // before.
    _portraitBackdrop->setVisible(isOwned);
    _rarityStrip->setVisible(isOwned);
    setAlpha(isOwned ? 1 : 0.5);

    // The portrait is the one part made anew for each card, so the previous one has to go first or
    // they would pile up.
    if (_portrait)
        _portrait->removeFromParent(true);
    _portrait = addChild(LobbyAssets::manager().getImage(graphicId + "-thumb"));
    _portrait->setTouchable(false);
    setLayoutData(*_portrait, centerInParent());

    _stars->setMaxRarity(card.maxRarity);
    _stars->setRarity(rarity);
    // Added after the new portrait, so that the strip and its stars lie in front of it.
    addChild(_rarityStrip);
}

void ArcanaCharacterListItemRenderer::onTap()
{
    if (!isEnabled())
        return;
    AudioHelper::instance().playAudio(AudioHelper::SELECT);
    setSelected(true);
}

CharacterCollectionItemRenderer::CharacterCollectionItemRenderer()
{
    setLayout(AnchorLayout{});
    setSize(WIDTH, HEIGHT);
}

// The button handles the tap and selects the entry itself, which is why onTap() is overridden with
// an empty body.
void CharacterCollectionItemRenderer::initialize()
{
    _button = addChild(make<Button>());
    _button->setSize(WIDTH, HEIGHT);
    // Gives the new button its first skin. Earlier selection changes had no button to dress and
    // returned at once.
    onSelectedChanged();
    _button->onTriggered.add(*this, [this] { setSelected(true); });
    setLayoutData(*_button, fillParent());

    _label = addChild(make<Label>(UITheme::bmFrontenacTwentyWhiteCenterTextRenderer));
    // Lets taps on the text fall through to the button beneath.
    _label->setTouchable(false);
    setLayoutData(*_label, AnchorLayoutData{.right = 4, .left = 4, .verticalCenter = 0});
}

void CharacterCollectionItemRenderer::commitData()
{
    setName(data().id + "Entry");
    _label->setText(Localization::getText(data().displayNameId));
}

// Can be called before initialize() has made the button, hence the check.
void CharacterCollectionItemRenderer::onSelectedChanged()
{
    if (!_button)
        return;
    const auto& lobby = LobbyAssets::manager();
    _button->setDefaultSkin(lobby.getImage(isSelected() ? "button_gameRules-pressed" : "button_gameRules"));
}

} // namespace tarrowind
