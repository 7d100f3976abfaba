/*
 * Lays out an emblem, the location's name, a divider and a scrolling description in one centred
 * column. The constructor only stores the location and sets the background; the controls are made
 * in onInitialize(). From the title down, each part is anchored to the one above it.
 */
#include "game/features/worldmap/popups/HistoryPopUp.h"

#include "engine/ui/controls/Label.h"
#include "engine/ui/layout/LayoutData.h"
#include "engine/ui/scrolling/ScrollContainer.h"
#include "game/model/content/GameContent.h"
#include "game/model/content/Localization.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/theme/UITheme.h"
#include "proto/Locations.h"

namespace tarrowind {

HistoryPopUp::HistoryPopUp(const proto::LocationTO& location)
    : PopupBase(NEW_POP_UP_WIDTH, NEW_POP_UP_HEIGHT), _locationInfo(GameContent::instance().hold(location))
{
    // The location went through hold() into a member because onInitialize() reads its texts after
    // this constructor has returned.
    setBackground();
}

void HistoryPopUp::onInitialize()
{
    const auto emblem = addChild(LobbyAssets::manager().getImage("history-emblem"));
    setLayoutData(*emblem, AnchorLayoutData{.top = 34, .horizontalCenter = 0});

    const auto title = addChild(
        make<Label>(UITheme::bmFrontenacBoldFortyWhiteCenterTextRenderer, Localization::getText(_locationInfo->name)));
    setLayoutData(*title, AnchorLayoutData{.top = 150, .horizontalCenter = 0});

    const auto divider = addChild(LobbyAssets::manager().getImage("title-divider"));
    // Measured from the title's lower edge, so a taller title pushes the divider down, and the
    // text area with it.
    setLayoutData(*divider, AnchorLayoutData{.top = 10, .horizontalCenter = 0, .topAnchorDisplayObject = title});

    const auto textArea = addChild(make<ScrollContainer>(VerticalLayout{.horizontalAlign = HorizontalAlign::Center}));
    textArea->setWidth(TEXT_AREA_WIDTH);
    textArea->setHorizontalScrollPolicy(ScrollPolicy::Off);
    // Anchored at both ends, the area takes the height left under the divider; longer text
    // scrolls.
    setLayoutData(*textArea,
                  AnchorLayoutData{.top = 20, .bottom = 20, .horizontalCenter = 0, .topAnchorDisplayObject = divider});

    const auto description = createLabel(UITheme::bmFrontenacTwentyWhiteCenterTextRenderer, &textArea->content());
    description->setWidth(TEXT_WIDTH);
    // The description is optional. Without one the label gets no text and the rest of the popup is
    // unchanged.
    if (_locationInfo->description)
        description->setText(Localization::getText(*_locationInfo->description));

    addCloseButton(25);
}

} // namespace tarrowind
