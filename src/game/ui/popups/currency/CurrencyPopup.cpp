/*
 * Provides the frame, title and close button that the currency popups share. A subclass that
 * overrides `onInitialize()` has to call this one, or it gets neither title nor button.
 */
#include "game/ui/popups/currency/CurrencyPopup.h"

#include "engine/ui/controls/Label.h"
#include "game/ui/MenuParts.h"
#include "game/ui/theme/UITheme.h"

namespace tarrowind {

CurrencyPopup::CurrencyPopup(std::string title, Callback<> onCancel)
    : PopupBase(NEW_POP_UP_WIDTH, NEW_POP_UP_HEIGHT), _title(std::move(title)), _onCancel(std::move(onCancel))
{
    setBackground();
}

void CurrencyPopup::onInitialize()
{
    const auto title = addChild(make<LayoutGroup>());
    MenuParts::fillTitle(*title, _title);
    setLayoutData(*title, AnchorLayoutData{.top = 24});

    // `_onCancel` is tied to this button alone. A subclass that calls `close()` itself, after a
    // purchase for instance, does not run it.
    addCloseButton(15, _onCancel);
}

std::shared_ptr<Label> CurrencyPopup::addMessage(std::string text)
{
    auto message = createLabel(UITheme::bmFrontenacTwentyFourWhiteCenterTextRenderer);
    message->setText(std::move(text));
    // The margins leave the text 790 - 2 * 70 = 650 of width.
    setLayoutData(*message, AnchorLayoutData{.top = 118, .right = 70, .left = 70});
    return message;
}

} // namespace tarrowind
