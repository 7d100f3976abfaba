/*
 * Lists where the held card can be won and turns a tapped row into one of two signals, one for the
 * call to arms and one carrying a map location's id. A new card may arrive before or after
 * initialisation: update stores it either way and fills the list only if that exists.
 */
#include "game/features/collection/details/ArcanaPopUpCharacterLocationsContainer.h"

#include "engine/ui/controls/Label.h"
#include "engine/ui/layout/LayoutData.h"
#include "game/model/content/GameContent.h"
#include "game/model/content/Localization.h"
#include "game/ui/FontHelper.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/controls/locations/LocationList.h"
#include "game/ui/theme/UITheme.h"

namespace tarrowind {

ArcanaPopUpCharacterLocationsContainer::ArcanaPopUpCharacterLocationsContainer(const proto::CardTemplateTO& card)
    : SpriteBase(true, WIDTH, 0), _card(GameContent::instance().hold(card))
{
    setLayout(AnchorLayout{});
}

void ArcanaPopUpCharacterLocationsContainer::onInitialize()
{
    UITheme::customBorderInitializer(*addChild(make<LayoutGroup>()), 5, 5, 250, 10);

    const auto heading =
        addChild(make<Label>(TextRenderUtils::createCenteredRenderer(FontHelper::ROBOTO_DESC(), 16, UITheme::GREY),
                             Localization::getText("arcanaLocationsCanBeFoundText")));
    setLayoutData(*heading, AnchorLayoutData{.top = 8, .horizontalCenter = 0});

    _list = addChild(make<LocationList>());
    _list->setName("cardLocations");
    _list->setLayout(VerticalLayout{.gap = 5, .horizontalAlign = HorizontalAlign::Center});
    _list->setButtonTextFontSize(20);
    _list->setWidth(208);
    setLayoutData(*_list,
                  AnchorLayoutData{.top = 8, .bottom = 25, .horizontalCenter = 0, .topAnchorDisplayObject = heading});
    _list->itemTriggered.add(*this, [this](const LocationList::Renderer& row) {
        // A row can be without data, and the lines below read its data unchecked.
        if (!row.hasData())
            return;
        // The call to arms needs no place, so its signal carries nothing; a row of another type
        // sends its id.
        if (row.data().locType == EnchantMonsterLocation::CTA)
            switchToCallToArms.dispatch();
        else
            centerOnWorldMapLocation.dispatch(row.data().id);
    });
    // Fills the new list with the card held so far, be it from the constructor or from an update
    // that came before the list.
    update(*_card);
}

void ArcanaPopUpCharacterLocationsContainer::update(const proto::CardTemplateTO& card)
{
    _card = GameContent::instance().hold(card);
    if (_list)
        _list->setDataProviderAsCard(card);
}

} // namespace tarrowind
