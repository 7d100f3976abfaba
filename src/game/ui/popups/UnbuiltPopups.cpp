/*
 * Fills a confirm dialog with an emblem, a title chosen by the subclass and a message that is the
 * same for all of them.
 */
#include "game/ui/popups/UnbuiltPopups.h"

#include "engine/display/Image.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/layout/LayoutData.h"
#include "game/model/content/Localization.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/theme/UITheme.h"

namespace tarrowind {

void UnbuiltPopup::onInitialize()
{
    // Comes first, because the base provides the button that is labelled next.
    ConfirmPopup::onInitialize();
    _confirmButton->setLabel(Localization::getText(Localization::OK));

    // The parts are placed by their distance from the popup's centre, from 130 above it to 65
    // below. They are not anchored to one another, so a taller title does not push the divider or
    // the message down.
    setLayoutData(*addChild(LobbyAssets::manager().getImage("unbuilt-emblem")), centerInParent(0, -130));
    const auto title =
        addChild(make<Label>(UITheme::bmFrontenacBoldFortyWhiteCenterTextRenderer, Localization::getText(_titleId)));
    setLayoutData(*title, centerInParent(0, -25));
    setLayoutData(*addDivider(), centerInParent(0, 20));
    const auto message = addChild(
        make<Label>(UITheme::bmRobotoTwentyFourWhiteCenterTextRenderer, Localization::getText("unbuiltMessage")));
    setLayoutData(*message, centerInParent(0, 65));
}

} // namespace tarrowind
