/*
 * Adds a title, a divider and a fixed message to a confirm popup, so that the title alone tells
 * one such popup from another.
 */
#include "game/viewlayer/components/popup/UnbuiltPopups.h"

#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/layout/LayoutData.h"
#include "game/model/content/Localization.h"
#include "game/viewlayer/components/theme/UITheme.h"

namespace tarrowind {

void UnbuiltPopup::onInitialize()
{
    ConfirmPopup::onInitialize();
    _confirmButton->setLabel(Localization::getText(Localization::OK));

    const auto title =
        addChild(make<Label>(UITheme::bmFrontenacBoldFortyWhiteCenterTextRenderer, Localization::getText(_titleId)));
    // Title, divider and message share the centre line and differ in their vertical offset: -90,
    // -45 and 0.
    setLayoutData(*title, centerInParent(0, -90));
    setLayoutData(*addDivider(), centerInParent(0, -45));
    const auto message = addChild(
        make<Label>(UITheme::bmRobotoTwentyFourWhiteCenterTextRenderer, Localization::getText("unbuiltMessage")));
    setLayoutData(*message, centerInParent());
}

} // namespace tarrowind
