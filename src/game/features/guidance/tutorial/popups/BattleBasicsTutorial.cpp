/*
 * Shows a panel with a title, a wrapped text, a movie and a confirm button. The constructor builds
 * these parts, onInitialize makes them children of the popup, and setUpLayout places them. Touches
 * elsewhere do nothing, because the class replaces the inherited touch handler with an empty one.
 * The way out is onConfirm, which hands over to closeAndComplete of the base.
 */
#include "game/features/guidance/tutorial/popups/BattleBasicsTutorial.h"

#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Label.h"
#include "game/model/content/Localization.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/controls/AnimationMovieLoader.h"
#include "game/ui/theme/UITheme.h"

namespace tarrowind {

BattleBasicsTutorial::BattleBasicsTutorial()
{
    constexpr double SIDE = 15;

    setSize(NEW_POP_UP_WIDTH, NEW_POP_UP_HEIGHT);
    setBackground();
    _title = make<Label>(TextRenderUtils::createCenteredRenderer(FontHelper::FRONTENAC_BOLD_DESC(), 34),
                         Localization::getText("battleBasicsPopupTitle"));
    _body = make<Label>(TextRenderUtils::createCenteredRenderer(FontHelper::FRONTENAC_DESC(), 22),
                        Localization::getText("battleBasicsPopupBody"));
    // Leaves 15 free on each side, so the text wraps at 30 less than the panel's width.
    _body->setWidth(NEW_POP_UP_WIDTH - 2 * SIDE);
    _body->setWordWrap(true);
    _animation = make<AnimationMovieLoader>("battleSelect", AnimationMovieLoader::Symbols{"targetingEnemies"});
    _animation->setTouchable(false);
    _confirmButton = createButtonWithStyle(UITheme::BUTTON_BLUE_STYLE);
    _confirmButton->setName("confirmButton");
    _confirmButton->setLabel(Localization::getText("confirm"));
    _confirmButton->onTriggered.add(*this, &BattleBasicsTutorial::onConfirm);
}

void BattleBasicsTutorial::onInitialize()
{
    addChild(_title);
    addChild(_body);
    addChild(_animation);
    addChild(_confirmButton);
}

void BattleBasicsTutorial::setUpLayout()
{
    setLayoutData(*_title, AnchorLayoutData{.top = 10, .horizontalCenter = 0});
    setLayoutData(*_body, AnchorLayoutData{.top = 90, .horizontalCenter = 0});
    // A movie stands around its own origin, which the layout does not know of.
    _animation->setPosition(NEW_POP_UP_WIDTH / 2, NEW_POP_UP_HEIGHT / 2 + 70);
    setLayoutData(*_confirmButton, AnchorLayoutData{.bottom = 10, .horizontalCenter = 0});
}

// Shuts the button down before the popup starts to close; closeAndComplete in turn ignores every
// call after its first.
void BattleBasicsTutorial::onConfirm()
{
    // A second press does nothing.
    _confirmButton->setEnabled(false);
    _confirmButton->onTriggered.remove(*this);
    closeAndComplete();
}

} // namespace tarrowind
