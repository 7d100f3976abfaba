/*
 * Shows a race's symbol, name, description and strengths, all looked up from the race's id. The
 * layout grows from both ends: symbol and name hang from the top, strengths and divider stand on
 * the bottom, and the scrolling description takes the space between. createRaceName() is static so
 * that UnlockLocationPopup can show the same styled name.
 */
#include "game/features/worldmap/popups/RaceInfoPopUp.h"

#include "base/Unicode.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/layout/LayoutData.h"
#include "engine/ui/scrolling/ScrollContainer.h"
#include "game/model/content/GameContent.h"
#include "game/model/content/Localization.h"
#include "game/ui/FontHelper.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/controls/cards/RaceStrengthAndWeakness.h"
#include "game/ui/controls/cards/RaceSymbol.h"
#include "game/ui/theme/UITheme.h"
#include "proto/Races.h"

namespace tarrowind {

RaceInfoPopUp::RaceInfoPopUp(std::string race) : PopupBase(NEW_POP_UP_WIDTH, NEW_POP_UP_HEIGHT), _race(std::move(race))
{
    setBackground();
}

std::shared_ptr<Label> RaceInfoPopUp::createRaceName(const std::string& race, double size)
{
    const auto* raceTO = GameContent::instance().getRaceTO(race);
    // A race without content still gets a label, in white.
    const std::uint32_t colour = raceTO ? raceTO->colourKey : TextRenderUtils::WHITE;
    // The id itself is the text key. Capitals are applied after the lookup, so the key keeps its
    // own spelling.
    return make<Label>(TextRenderUtils::createRenderer(FontHelper::FRONTENAC_BOLD_DESC(), size, colour),
                       toUpperCase(Localization::getText(race)));
}

void RaceInfoPopUp::onInitialize()
{
    const auto symbol = addChild(make<RaceSymbol>());
    symbol->setRace(_race, false);
    setLayoutData(*symbol, AnchorLayoutData{.top = 15, .horizontalCenter = 0});

    const auto name = addChild(createRaceName(_race, 50));
    // The negative distance lifts the name 30 into the lower part of the symbol's box.
    setLayoutData(*name, AnchorLayoutData{.top = -30, .horizontalCenter = 0, .topAnchorDisplayObject = symbol});

    const auto strengths = addChild(make<RaceStrengthAndWeakness>(_race));
    setLayoutData(*strengths, AnchorLayoutData{.right = 0, .bottom = 20, .left = 0});

    const auto divider = addChild(LobbyAssets::manager().getImage("divider"));
    // Stands 20 above the strengths, so it moves up when they need more height.
    setLayoutData(*divider,
                  AnchorLayoutData{.bottom = 20, .horizontalCenter = 0, .bottomAnchorDisplayObject = strengths});

    const auto textArea = addChild(make<ScrollContainer>(AnchorLayout{}));
    textArea->setHorizontalScrollPolicy(ScrollPolicy::Off);
    // Both neighbours must exist before this call, which is why the divider is made before the
    // text it lies under.
    setLayoutData(*textArea, AnchorLayoutData{.top = 5,
                                              .right = 55,
                                              .bottom = 15,
                                              .left = 55,
                                              .topAnchorDisplayObject = name,
                                              .bottomAnchorDisplayObject = divider});

    const auto description = createLabel(UITheme::bmFrontenacTwentyWhiteCenterTextRenderer, &textArea->content());
    // The prefix is joined to the id without a separator: race "x" reads the text "descx".
    description->setText(Localization::getText(DESCRIPTION_PREFIX + _race));
    // Leaves a gap under the last line when the text is scrolled to its end.
    description->setPadding({.bottom = 10});
    // Together with the area's own 55, the text keeps 100 from the popup's sides.
    setLayoutData(*description, AnchorLayoutData{.right = 45, .left = 45});

    addCloseButton(25);
}

} // namespace tarrowind
