/*
 * Adds a name field to the confirm popup and keeps the confirm button in step with it. Each edit
 * trims the text and enables the button only if something is left; confirming sends the trimmed
 * name as an event and closes. Saving is left to the listener.
 */
#include "game/features/settings/account/ChangeUserNamePopup.h"

#include "base/Unicode.h"
#include "engine/display/SlicedImage.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/TextInput.h"
#include "game/features/settings/account/ChangeProfileNameEvent.h"
#include "game/model/content/Localization.h"
#include "game/ui/FontHelper.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/DynamicAssets.h"
#include "game/ui/assets/ExtendedAssetManager.h"
#include "game/ui/controls/CustomImageLoader.h"
#include "game/ui/theme/UITheme.h"
#include "game/utils/DeviceHelper.h"

namespace tarrowind {

void ChangeUserNamePopup::onInitialize()
{
    ConfirmPopup::onInitialize();
    _confirmButton->setLabel(Localization::getText(Localization::CONFIRM));

    const auto tablet =
        addChild(make<CustomImageLoader>(DynamicAssets::getPersistentDynamicImagePath("stoneTabletSmall")));
    tablet->setName("stoneTablet");
    // The one file is made for dense screens, where the loader halves it already.
    if (!DeviceHelper::usesHD())
        tablet->setTextureScale(0.5);
    setLayoutData(*tablet, centerInParent(0, -20));

    _nameInput = make<TextInput>();
    _nameInput->setName("nameInput");
    _nameInput->setSize(380, 64);
    _nameInput->setPadding(14);
    _nameInput->setBackgroundSkin(LobbyAssets::manager().getScale9Image("loginTextBox", 14, 14, 32, 32));
    _nameInput->setMaxChars(MAX_NAME_LENGTH);
    _nameInput->setTextEditorFactory(TextRenderUtils::createCenteredRenderer(FontHelper::uprightWorldFont(), 26));
    _nameInput->setPromptFactory(
        TextRenderUtils::createCenteredRenderer(FontHelper::uprightWorldFont(), 26, UITheme::GREY));
    _nameInput->setPrompt(Localization::getText("loginEnterName"));
    _nameInput->changed.add(*this, &ChangeUserNamePopup::updateConfirmButton);
    _nameInput->entered.add(*this, &ChangeUserNamePopup::confirm);
    // Uses the tablet's own offset and is added after it, so the field lies on the middle of the
    // stone and is drawn above it.
    setLayoutData(*addChild(_nameInput), centerInParent(0, -20));

    addCloseButton(25);
}

void ChangeUserNamePopup::onAddedToStage()
{
    ConfirmPopup::onAddedToStage();
    // No edit has happened yet, so the button's first state has to be set by hand.
    updateConfirmButton();
}

void ChangeUserNamePopup::onAnimateInComplete()
{
    // On Android the keyboard would cover the popup before the player has seen it.
    if (!DeviceHelper::isAndroid())
        _nameInput->setFocus();
}

void ChangeUserNamePopup::onDispose()
{
    if (_nameInput)
        _nameInput->changed.remove(*this);
    ConfirmPopup::onDispose();
}

// Both the button's state and the sent name come from here, so they cannot disagree: "  Ana "
// counts as "Ana", and spaces alone count as no name.
std::string ChangeUserNamePopup::chosenName() const
{
    return trimmed(_nameInput->text());
}

void ChangeUserNamePopup::updateConfirmButton()
{
    _confirmButton->setEnabled(!chosenName().empty());
}

void ChangeUserNamePopup::confirm()
{
    // The Enter key reaches this without the button, so a disabled button does not stop it and the
    // name is checked again. The closing check keeps a second Enter during the closing from
    // sending the name twice.
    if (chosenName().empty() || isClosing())
        return;
    // Sent before closing, so that the settings popup has saved the name by the time this popup's
    // disposal brings its content back.
    dispatchEvent(ChangeProfileNameEvent(ChangeProfileNameEvent::UPDATE, chosenName()));
    close();
}

} // namespace tarrowind
