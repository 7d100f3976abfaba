/*
 * Makes the dialog's one button in onInitialize() and shows it from onAddedToStage(). A click runs
 * the virtual handler, which does nothing unless a subclass overrides it.
 */
#include "game/ui/popups/ConfirmPopup.h"

#include "engine/ui/controls/Button.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/theme/UITheme.h"

namespace tarrowind {

ConfirmPopup::ConfirmPopup() : PopupBase(NEW_POP_UP_WIDTH, NEW_POP_UP_HEIGHT)
{
    setBackground();
}

void ConfirmPopup::onInitialize()
{
    _confirmButton = make<Button>();
    _confirmButton->setName("confirmButton");
    UITheme::blueButtonInitializer(*_confirmButton);
    _confirmButton->onTriggered.add(*this, [this] { onConfirmButtonClicked(); });
    setLayoutData(*_confirmButton, AnchorLayoutData{.bottom = 10, .horizontalCenter = 0});
}

void ConfirmPopup::onAddedToStage()
{
    // There is no button if a subclass overrides onInitialize() without calling this class's
    // version.
    if (_confirmButton)
        addChild(_confirmButton);
    PopupBase::onAddedToStage();
}

std::shared_ptr<DisplayObject> ConfirmPopup::addDivider()
{
    return addChild(EmbeddedAssets::manager().getImage("dividerEmbedded"));
}

} // namespace tarrowind
