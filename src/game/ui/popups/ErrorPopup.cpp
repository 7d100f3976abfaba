/*
 * Cuts the texts in the constructor and builds the dialog once it is initialized. Title, divider,
 * message and picture form a chain from the top down, in which the title hangs from the popup's
 * edge and the others from the part above them. The confirm button comes from the base class and
 * exists only when it was asked for.
 */
#include "game/ui/popups/ErrorPopup.h"

#include "base/Unicode.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ImageLoader.h"
#include "engine/ui/controls/Label.h"
#include "game/model/content/Localization.h"
#include "game/ui/TextRenderUtils.h"
#include "platform/Platform.h"
#include "platform/Storage.h"

namespace tarrowind {

ErrorPopup::ErrorPopup(std::string title, std::string message, bool hasConfirmButton,
                       std::optional<std::string> buttonText, std::string imagePath)
    : _title(abbreviated(title, MAX_TITLE_LENGTH)), _message(abbreviated(message, MAX_MESSAGE_LENGTH)),
      _hasConfirmButton(hasConfirmButton), _imagePath(std::move(imagePath))
{
    // Without a button the text stays empty, and `onInitialize()` does not read it.
    if (hasConfirmButton)
        _buttonText = buttonText ? *buttonText : Localization::getText(Localization::OK);
}

void ErrorPopup::onInitialize()
{
    // The base sets up the button, so `_confirmButton` may be touched only inside this branch.
    if (_hasConfirmButton) {
        ConfirmPopup::onInitialize();
        _confirmButton->setLabel(_buttonText);
    }

    const auto title = addText(_title, 25);
    const auto divider = addDivider();
    const auto message = addText(_message, 21);
    const auto picture = addPicture();
    // A title that wraps onto more lines moves the divider, message and picture down with it.
    setLayoutData(*title, AnchorLayoutData{.top = 30, .horizontalCenter = 0});
    setLayoutData(*divider, AnchorLayoutData{.top = 0, .horizontalCenter = 0, .topAnchorDisplayObject = title});
    setLayoutData(*message, AnchorLayoutData{.top = 15, .horizontalCenter = 0, .topAnchorDisplayObject = divider});
    setLayoutData(*picture, AnchorLayoutData{.top = 0, .horizontalCenter = 0, .topAnchorDisplayObject = message});
}

std::shared_ptr<Label> ErrorPopup::addText(const std::string& text, double size)
{
    auto label = createLabel(TextRenderUtils::createCenteredRenderer(FontHelper::FRONTENAC_DESC(), size));
    label->setText(text);
    // A popup of 790 leaves 740 for the text, which is 25 on either side when it is centred.
    label->setWidth(NEW_POP_UP_WIDTH - 50);
    label->setTouchable(false);
    return label;
}

std::shared_ptr<DisplayObject> ErrorPopup::addPicture()
{
    auto picture = make<ImageLoader>();
    picture->setName("picture");
    picture->setSource((Platform::current().storage().installDirectory() / _imagePath).string());
    picture->setTextureScale(0.5);
    picture->setScale(0.85);
    picture->setTouchable(false);
    return addChild(picture);
}

} // namespace tarrowind
