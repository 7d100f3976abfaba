/*
 * Shows the profile's tarot cards as a scrolling grid of thumbnails and reports the one that is
 * selected. setUpList hands the cards to the list, whose renderers each draw one card, and a
 * change of selection goes out as an event that carries the card. The look of a thumbnail depends
 * on its selection and on whether its card is unlocked.
 */
#include "game/features/collection/tarot/TarotCardList.h"

#include "engine/display/Image.h"
#include "engine/render/Filter.h"
#include "engine/ui/layout/LayoutData.h"
#include "game/model/cards/TarotCard.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/PlayerProfile.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/DynamicAssets.h"
#include "game/ui/controls/CustomImageLoader.h"
#include "game/ui/theme/UITheme.h"

namespace tarrowind {

TarotCardListButton::TarotCardListButton()
{
    setSize(SIZE, SIZE);
    const auto greyscale = make<ColorMatrixFilter>();
    greyscale->adjustSaturation(-1);
    _greyscale = greyscale;
}

void TarotCardListButton::initialize()
{
    _thumbnail = addChild(make<CustomImageLoader>());
    _thumbnail->setSize(SIZE, SIZE);
    // Pivot and position both lie at the middle, 60 by 60, so the thumbnail shrinks towards its
    // centre. At a scale of 0.8 it is 96 wide, with 12 free on each side.
    _thumbnail->setPivot(SIZE / 2, SIZE / 2);
    _thumbnail->setPosition(SIZE / 2, SIZE / 2);
    _thumbnail->complete.add(*this, &TarotCardListButton::updateLook);
}

void TarotCardListButton::commitData()
{
    setName(data()->id() + "Thumb");
    _thumbnail->setSource(DynamicAssets::getTarotCardThumbnailImagePath(data()->id()));
    updateLook();
}

// Runs on new data, on a change of selection and when a picture has loaded, and sets scale, alpha
// and filter afresh, so nothing is left over from a card shown before.
void TarotCardListButton::updateLook()
{
    // The selection may change before initialize has made the thumbnail.
    if (!_thumbnail)
        return;
    _thumbnail->setScale(isSelected() ? 0.8 : 1);
    const bool unlocked = hasData() && data()->unlocked();
    _thumbnail->setAlpha(unlocked ? 1 : 0.7);
    _thumbnail->setFilter(unlocked ? nullptr : _greyscale);
}

void TarotCardListButton::onDispose()
{
    ItemRenderer::onDispose();
    if (_greyscale)
        _greyscale->dispose();
}

TarotCardList::TarotCardList() : SpriteBase(true, WIDTH, HEIGHT)
{
    setLayout(AnchorLayout{});
}

void TarotCardList::onInitialize()
{
    setBackgroundSkin(ExtendedAssetManager::getScale9ImageByTextures(UITheme::menuBackgroundFadeUpTextures()));
    // The box frames the whole list, so that the rows scroll within its edges and none stands across one of them.
    const auto border = addChild(ExtendedAssetManager::getScale9ImageByTextures(UITheme::boxBorderTextures()));
    border->setName("tarotListBox");
    setLayoutData(*border, fillParent(BOX_INSET));
    const auto ornament = addChild(LobbyAssets::manager().getImage("border-deco"));
    setLayoutData(*ornament, AnchorLayoutData{.bottom = -4, .horizontalCenter = 0});

    _list = addChild(make<List<std::shared_ptr<TarotCard>>>());
    _list->setName("tarotList");
    _list->setItemRendererType<TarotCardListButton>();
    // The list is inset by 8 on each side, which leaves 315 - 16 = 299. Two thumbnails and a gap
    // take 247 and three would take 374, so a row holds two.
    _list->setLayout(TiledRowsLayout{.gap = 7, .paddingTop = 10, .verticalAlign = VerticalAlign::Top});
    setLayoutData(*_list, fillParent(BOX_INSET + 2));
}

void TarotCardList::setUpList()
{
    _list->setItems(signedInProfile().tarotCards());
    _list->changed.add(*this, [this] {
        // Losing the selection is a change too, but there is no card to report then.
        if (const auto* card = _list->selectedItem())
            dispatchEvent(ButtonClickedEvent(TAROT_BUTTON_CLICKED, *card));
    });
}

} // namespace tarrowind
