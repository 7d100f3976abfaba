/*
 * Shows one card's details in three columns under a title: its stats in the centre, the character
 * on the left and its locations on the right. Choosing an evolution stage in the character column
 * updates the other two. The locations column can also send the player elsewhere, which closes the
 * popup and switches the menu through events.
 */
#include "game/features/collection/details/ArcanaDetailsPopUp.h"

#include "engine/display/Image.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/layout/LayoutData.h"
#include "game/events/MapEvents.h"
#include "game/features/collection/details/ArcanaPopUpCharacterContainer.h"
#include "game/features/collection/details/ArcanaPopUpCharacterLocationsContainer.h"
#include "game/features/collection/details/ArcanaPopUpCharacterStatsContainer.h"
#include "game/model/content/GameContent.h"
#include "game/model/content/Localization.h"
#include "game/ui/FontHelper.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/utils/StringUtils.h"

namespace tarrowind {

// The held handle keeps the template available for as long as the popup lives. An unknown id makes
// getCard() throw, so no popup comes into being.
ArcanaDetailsPopUp::ArcanaDetailsPopUp(std::string_view cardTemplateId)
    : PopupBase(NEW_POP_UP_WIDTH, NEW_POP_UP_HEIGHT),
      _card(GameContent::instance().hold(GameContent::instance().getCard(cardTemplateId)))
{
}

void ArcanaDetailsPopUp::onInitialize()
{
    // The popup has no panel of its own, so the map behind it is dimmed the more.
    setModalAlpha(0.85);
    const auto title =
        addChild(make<Label>(TextRenderUtils::createCenteredRenderer(FontHelper::FRONTENAC_BOLD_DESC(), 35),
                             StringUtils::getMultilineString(Localization::getText(_card->name))));
    title->setName("detailsTitle");
    title->setHeight(TITLE_HEIGHT);
    // The title box has a fixed height, so a one-line name sits at its bottom, next to the
    // divider, and a longer one grows upwards.
    title->setVerticalAlign(VerticalAlign::Bottom);
    setLayoutData(*title, AnchorLayoutData{.top = 0, .horizontalCenter = 0});
    const auto divider = addChild(LobbyAssets::manager().getImage("title-divider"));
    setLayoutData(*divider, AnchorLayoutData{.top = 0, .horizontalCenter = 0, .topAnchorDisplayObject = title});

    // The centre column comes first, because the other two are anchored to it.
    _stats = addChild(make<ArcanaPopUpCharacterStatsContainer>(*_card));
    _character = addChild(make<ArcanaPopUpCharacterContainer>(*_card));
    _locations = addChild(make<ArcanaPopUpCharacterLocationsContainer>(*_card));
    // Builds the anchors for a column that fills the height below the divider. Without a neighbour
    // it is centred and the flag is ignored; otherwise it stands COLUMN_GAP away from the
    // neighbour, on the side that the flag names.
    const auto column = [&divider](std::shared_ptr<DisplayObject> beside, bool toTheLeft) {
        AnchorLayoutData data{.top = 0, .bottom = 0, .topAnchorDisplayObject = divider};
        if (!beside)
            data.horizontalCenter = 0;
        else if (toTheLeft)
            data.right = COLUMN_GAP, data.rightAnchorDisplayObject = beside;
        else
            data.left = COLUMN_GAP, data.leftAnchorDisplayObject = beside;
        return data;
    };
    setLayoutData(*_stats, column(nullptr, false));
    setLayoutData(*_character, column(_stats, true));
    setLayoutData(*_locations, column(_stats, false));

    addCloseButton(25);

    // Passes the chosen stage on, so that stats and locations describe the same card as the
    // character column.
    _character->characterEvolutionSelected.add(*this, [this](const proto::CardTemplateTO& shown) {
        _stats->update(shown);
        _locations->update(shown);
    });
    // Each of these leaves the popup, so the handlers are connected for a single use.
    _locations->switchToCallToArms.addOnce(*this, [this] { leaveFor(MenuId::CALL_TO_ARMS); });
    _locations->centerOnWorldMapLocation.addOnce(*this, [this](const std::string& id) { leaveFor(MenuId::MAP, id); });
}

// The menu switch is sent before the request to centre, so that the map has been asked for by the
// time a location is named. Without a location id the second event is left out.
void ArcanaDetailsPopUp::leaveFor(MenuId menu, std::optional<std::string> locationId)
{
    close();
    dispatchEvent(GameMenuSceneSwitchEvent(GameMenuSceneSwitchEvent::SHOW, menu));
    if (locationId)
        dispatchEvent(CenterWorldMapOnLocationEvent(*locationId));
}

} // namespace tarrowind
