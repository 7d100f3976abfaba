/*
 * Fills the one-button dialog with a divider in the centre, a text above it and, if a second one
 * was given, a text below it. The main button closes the popup with the callback, while the
 * optional corner button closes it without.
 */
#include "game/ui/popups/ConfirmWithCloseButton.h"

#include "base/Unicode.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Label.h"
#include "game/model/content/Localization.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/theme/UITheme.h"

namespace tarrowind {

ConfirmWithCloseButton::ConfirmWithCloseButton(Callback<> confirmCallback, std::string textOne, std::string textTwo,
                                               bool showCloseButton)
    : _confirmCallback(std::move(confirmCallback)), _textOne(std::move(textOne)), _textTwo(std::move(textTwo)),
      _showCloseButton(showCloseButton)
{
}

void ConfirmWithCloseButton::onInitialize()
{
    // Has to come first, as it makes the button that is labelled next.
    ConfirmPopup::onInitialize();
    _confirmButton->setLabel(toUpperCase(Localization::getText(Localization::CONFIRM)));
    if (_showCloseButton)
        addUnthemedCloseButton();

    // Made before the texts, since both are anchored to it.
    const auto divider = addDivider();
    setLayoutData(*divider, centerInParent());
    setLayoutData(*addText(_textOne), AnchorLayoutData{.bottom = 10, .bottomAnchorDisplayObject = divider});
    if (!_textTwo.empty())
        setLayoutData(*addText(_textTwo), AnchorLayoutData{.top = 10, .topAnchorDisplayObject = divider});
}

void ConfirmWithCloseButton::addUnthemedCloseButton()
{
    const auto button = addChild(make<Button>());
    button->setName("closeButton");
    UITheme::setCloseButtonSkins(*button);
    // No callback is passed, so dismissing the popup does not count as confirming.
    button->onTriggered.add(*this, [this] { close(); });
    // Negative distances move the button 15 beyond the top and right edges, so that it sits over
    // the corner.
    setLayoutData(*button, AnchorLayoutData{.top = -15, .right = -15});
}

std::shared_ptr<Label> ConfirmWithCloseButton::addText(const std::string& text)
{
    auto label = createLabel(TextRenderUtils::createCenteredRenderer(FontHelper::FRONTENAC_DESC(), 24));
    label->setText(text);
    setLayoutData(*label, AnchorLayoutData{.right = 20, .left = 20});
    return label;
}

} // namespace tarrowind
