/*
 * Fills a confirm popup with a title, a message and an animation, and turns its confirm button
 * into the way to the shop.
 */
#include "game/features/battle/popups/BattleGoToStorePopup.h"

#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Label.h"
#include "game/model/content/Localization.h"
#include "game/ui/MenuParts.h"
#include "game/ui/controls/AnimationMovieLoader.h"
#include "game/ui/theme/UITheme.h"

namespace tarrowind {

void BattleGoToStorePopup::onInitialize()
{
    // The base goes first, so that the label and the place given to its button below are the ones
    // that stay.
    ConfirmPopup::onInitialize();
    _confirmButton->setLabel(Localization::getText("transferToStore"));
    setLayoutData(*_confirmButton, AnchorLayoutData{.bottom = 28});

    const auto title = addChild(make<LayoutGroup>());
    MenuParts::fillTitle(*title, _title);
    setLayoutData(*title, AnchorLayoutData{.top = 24});

    const auto message = createLabel(UITheme::bmFrontenacTwentyFourWhiteCenterTextRenderer);
    message->setText(_message);
    setLayoutData(*message, AnchorLayoutData{.top = 118, .right = 70, .left = 70});

    const auto movie =
        addChild(make<AnimationMovieLoader>("noCrystalsNoStamina", AnimationMovieLoader::Symbols{"StaminaRefill"}));
    // Purely decorative, so it must not take touches from the controls around it.
    movie->setTouchable(false);
    movie->setPosition(NEW_POP_UP_WIDTH / 2, 335);
}

} // namespace tarrowind
