/*
 * Builds a popup with a card's picture and traits on the left and the places where it is found on
 * the right. setData() keeps the template, and show() lays out the children once there is both a
 * template and an initialized popup. A tapped place closes the popup and dispatches an event that
 * leads to the call to arms or to the map.
 */
#include "game/features/growth/evolve/EvoMaterialDetailsPopUp.h"

#include "base/Unicode.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/layout/LayoutData.h"
#include "game/events/MapEvents.h"
#include "game/events/MenuEvents.h"
#include "game/model/content/GameContent.h"
#include "game/model/content/Localization.h"
#include "game/ui/FontHelper.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/DynamicAssets.h"
#include "game/ui/controls/CustomImageLoader.h"
#include "game/ui/controls/cards/RaceSymbol.h"
#include "game/ui/controls/cards/RarityContainer.h"
#include "game/ui/controls/locations/LocationList.h"
#include "game/utils/StringUtils.h"
#include "proto/Cards.h"

namespace tarrowind {

namespace {

constexpr std::uint32_t DETAIL_GREY = 0xC9CEDC;

} // namespace

EvoMaterialDetailsPopUp::EvoMaterialDetailsPopUp() : PopupBase(NEW_POP_UP_WIDTH, HEIGHT) {}

std::shared_ptr<EvoMaterialDetailsPopUp> EvoMaterialDetailsPopUp::setData(const proto::CardTemplateTO& cardTemplate)
{
    // The template is held as a member because the popup reads it later, when onInitialize() runs
    // after this call.
    _template = GameContent::instance().hold(cardTemplate);
    // Before initialization there is nothing to draw on yet, so onInitialize() calls show()
    // instead.
    if (isInitialized())
        show();
    return shared(*this);
}

void EvoMaterialDetailsPopUp::onInitialize()
{
    setBackground();
    addCloseButton(20);
    // Without a template the popup has just its background and close button until setData() is
    // called.
    if (_template)
        show();
}

void EvoMaterialDetailsPopUp::show()
{
    const auto& card = *_template;
    const auto picture = addChild(make<CustomImageLoader>(DynamicAssets::getCardImagePath(card.graphicId)));
    picture->setScale(1.1);
    setLayoutData(*picture, AnchorLayoutData{.top = 40, .left = 40});

    const auto column =
        addChild(make<LayoutGroup>(VerticalLayout{.gap = 8, .horizontalAlign = HorizontalAlign::Center}));
    column->setWidth(180);
    setLayoutData(*column, AnchorLayoutData{.top = 40, .left = 300});
    column->addChild(make<RarityContainer>("starBig"))->setFromCardTemplateTO(card);
    const auto name =
        column->addChild(make<Label>(TextRenderUtils::createCenteredRenderer(FontHelper::FRONTENAC_BOLD_DESC(), 26),
                                     StringUtils::getMultilineString(toUpperCase(Localization::getText(card.name)))));
    name->setName("materialName");
    // validate() makes the label measure its text now, so that height() on the next line is the
    // real one. The 5 extra units then come on top of it: a name 30 high gets 35.
    name->validate();
    name->setHeight(name->height() + 5);
    const auto race = column->addChild(make<RaceSymbol>());
    race->setRace(card.race);
    column->addChild(
        make<Label>(TextRenderUtils::createCenteredRenderer(FontHelper::ROBOTO_BOLD_DESC(), 18, DETAIL_GREY),
                    toUpperCase(Localization::getText(card.race))));
    column->addChild(
        make<Label>(TextRenderUtils::createCenteredRenderer(FontHelper::ROBOTO_BOLD_DESC(), 18, DETAIL_GREY),
                    toUpperCase(Localization::getText(card.job))));

    const auto caption =
        addChild(make<Label>(TextRenderUtils::createCenteredRenderer(FontHelper::FRONTENAC_BOLD_DESC(), 20),
                             Localization::getText("evoMaterialDetailsCanBeFound")));
    caption->setWidth(260);
    // Measured first for the same reason as the name above.
    caption->validate();
    caption->setHeight(caption->height() + 5);
    setLayoutData(*caption, AnchorLayoutData{.top = 40, .right = 30});

    _locationList = addChild(make<LocationList>());
    _locationList->setName("locationList");
    // The list is 425 - 120 = 305 high and starts at 80, so it ends at 385, which is 40 above the
    // popup's bottom edge. A change to HEIGHT moves that end with it.
    _locationList->setSize(260, HEIGHT - 120);
    setLayoutData(*_locationList, AnchorLayoutData{.top = 80, .right = 30});
    _locationList->setDataProviderAsCard(card);
    // A row without data has no place to go to, so a tap on it leaves the popup open.
    _locationList->itemTriggered.add(*this, [this](const LocationList::Renderer& row) {
        if (!row.hasData())
            return;
        // A copy: closing lets go of the row.
        const auto place = row.data(); // NOLINT(performance-unnecessary-copy-initialization)
        close();
        // The call to arms has its own screen; other places are passed on by id for the map to
        // centre on.
        if (place.locType == EnchantMonsterLocation::CTA)
            dispatchEvent(GameMenuSceneSwitchEvent(GameMenuSceneSwitchEvent::SHOW, MenuId::CALL_TO_ARMS));
        else
            dispatchEvent(CenterWorldMapOnLocationEvent(place.id));
    });
}

} // namespace tarrowind
