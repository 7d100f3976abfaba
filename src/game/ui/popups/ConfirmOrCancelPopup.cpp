/*
 * Asks a question with two buttons. The buttons are made in onInitialize(); onAddedToStage() makes
 * the labels and the divider and adds the buttons; setUpLayout() arranges everything around the
 * divider in the centre. The callbacks are held until a click hands one of them to close().
 */
#include "game/ui/popups/ConfirmOrCancelPopup.h"

#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Label.h"
#include "game/model/content/Localization.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/theme/UITheme.h"

namespace tarrowind {

ConfirmOrCancelPopup::ConfirmOrCancelPopup(std::string text, Callback<> confirmCallback, Callback<> cancelCallback,
                                           std::string textBelow)
    : PopupBase(NEW_POP_UP_WIDTH, NEW_POP_UP_HEIGHT), _text(std::move(text)), _textBelow(std::move(textBelow)),
      _confirmCallback(std::move(confirmCallback)), _cancelCallback(std::move(cancelCallback))
{
    setBackground();
}

void ConfirmOrCancelPopup::onInitialize()
{
    _confirmButton = createButtonWithStyle(UITheme::BUTTON_BLUE_STYLE);
    _confirmButton->setName("confirmButton");
    _confirmButton->setLabel(Localization::getText(Localization::YES));
    // The click goes through the virtual handler, so a subclass's override is what runs.
    _confirmButton->onTriggered.add(*this, [this] { onConfirmButtonClicked(); });

    _cancelButton = createButtonWithStyle(UITheme::BUTTON_GRAY_STYLE);
    _cancelButton->setName("cancelButton");
    _cancelButton->setLabel(Localization::getText(Localization::NO));
    _cancelButton->onTriggered.add(*this, [this] { onCancelButtonClicked(); });
}

void ConfirmOrCancelPopup::onAddedToStage()
{
    _titleLabel = createTextLabel(_text);
    // Made even for an empty text, so that setUpLayout() can place it without a check.
    _textBelowLabel = createTextLabel(_textBelow);
    _titleDivider = addChild(LobbyAssets::manager().getImage("divider"));
    addChild(_confirmButton);
    addChild(_cancelButton);
    // Comes last, so that the base class finds all children in place.
    PopupBase::onAddedToStage();
}

std::shared_ptr<Label> ConfirmOrCancelPopup::createTextLabel(const std::string& text)
{
    auto label = createLabel(UITheme::bmFrontenacTwentyFourWhiteCenterTextRenderer);
    // Leaves 10 free on either side once the label is centred.
    label->setWidth(NEW_POP_UP_WIDTH - 20);
    label->setText(text);
    return label;
}

void ConfirmOrCancelPopup::setUpLayout()
{
    // There is nothing to place until onAddedToStage() has run. It makes the divider after both
    // labels, so a divider means that the labels exist too.
    if (!_titleDivider)
        return;

    constexpr double MARGIN = 60;
    setLayoutData(*_titleDivider, centerInParent());
    // The title's bottom edge rests on the divider, so a longer title grows upwards; the text
    // below starts 5 under the divider and grows downwards.
    setLayoutData(*_titleLabel,
                  AnchorLayoutData{.bottom = 0, .horizontalCenter = 0, .bottomAnchorDisplayObject = _titleDivider});
    setLayoutData(*_textBelowLabel,
                  AnchorLayoutData{.top = 5, .horizontalCenter = 0, .topAnchorDisplayObject = _titleDivider});
    setLayoutData(*_confirmButton, AnchorLayoutData{.bottom = MARGIN, .left = MARGIN});
    setLayoutData(*_cancelButton, AnchorLayoutData{.right = MARGIN, .bottom = MARGIN});
}

} // namespace tarrowind
