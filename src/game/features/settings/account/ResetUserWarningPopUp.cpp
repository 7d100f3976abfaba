/*
 * Shows a random four-digit code and keeps the reset button disabled until the same code stands in
 * the input field. A change of the text runs checkCode(), which sets the tick and the button. The
 * button and the field's `entered` signal both lead to reset(), which goes by the button's enabled
 * state alone. A reset starts a hold of one second, marked by _isHeld, in which edits still move
 * the tick but not the button.
 */
#include "game/features/settings/account/ResetUserWarningPopUp.h"

#include "base/Numbers.h"
#include "engine/animation/Scheduler.h"
#include "engine/display/Image.h"
#include "engine/display/SlicedImage.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/controls/TextInput.h"
#include "game/model/content/Localization.h"
#include "game/ui/FontHelper.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/ExtendedAssetManager.h"
#include "game/ui/theme/UITheme.h"
#include "game/utils/MathUtil.h"

#include <fmt/format.h>

#include <charconv>

namespace tarrowind {

ResetUserWarningPopUp::ResetUserWarningPopUp(Callback<> onCancel, Callback<> onReset)
    : PopupBase(NEW_POP_UP_WIDTH, NEW_POP_UP_HEIGHT), _onCancel(std::move(onCancel)), _onReset(std::move(onReset)),
      // The whole part of a real in [0, 9999): 9999 itself never comes up.
      _securityCode(toInt(ValueRange(0, 9999).value()))
{
    setBackground();
}

// The padding is what makes small codes typeable: 42 is shown as "0042", and typedCodeFits() takes
// nothing shorter than four characters.
std::string ResetUserWarningPopUp::securityCodeText() const
{
    return fmt::format("{:04d}", _securityCode);
}

void ResetUserWarningPopUp::onInitialize()
{
    const auto& lobby = LobbyAssets::manager();
    // Shared by the typed text, the prompt and the code on show, so that all three have the same
    // face and size and differ only in colour.
    const auto codeFont = [](std::uint32_t color) {
        return TextRenderUtils::createCenteredRenderer({.fontName = "_serif", .bold = true}, CODE_SIZE, color);
    };

    _codeInput = make<TextInput>();
    _codeInput->setName("codeInput");
    _codeInput->setSize(220, 84);
    _codeInput->setPadding(Insets{.top = 4, .bottom = 4});
    _codeInput->setBackgroundSkin(lobby.getScale9Image("securityBox", 14, 14, 32, 32));
    _codeInput->setMaxChars(CODE_LENGTH);
    _codeInput->setRestrict("0-9");
    _codeInput->setTextEditorFactory(codeFont(TextRenderUtils::WHITE));
    _codeInput->setPromptFactory(codeFont(UITheme::MID_GREY));
    _codeInput->setPrompt("0000");
    _codeInput->changed.add(*this, &ResetUserWarningPopUp::checkCode);
    // This signal bypasses the button, so reset() has to check for itself whether a reset is
    // allowed.
    _codeInput->entered.add(*this, &ResetUserWarningPopUp::reset);
    setLayoutData(*addChild(_codeInput), AnchorLayoutData{.top = 40, .horizontalCenter = 0});

    const auto line = addChild(EmbeddedAssets::manager().getImage("fadingLine"));
    setLayoutData(*line, AnchorLayoutData{.top = 4, .horizontalCenter = 0, .topAnchorDisplayObject = _codeInput});
    _tick = addChild(lobby.getImage("tickBox"));
    _tick->setVisible(false);
    _tick->setName("codeTick");
    setLayoutData(*_tick, AnchorLayoutData{.top = 60, .horizontalCenter = 150});

    const auto arrow = addChild(lobby.getImage("tooltipArrow"));
    arrow->setScaleY(-1);
    setLayoutData(*arrow, AnchorLayoutData{.top = 150, .horizontalCenter = 0});

    const auto code = addChild(make<Label>(codeFont(0xF0D78E), securityCodeText()));
    code->setName("securityCode");
    setLayoutData(*code, AnchorLayoutData{.top = 170, .horizontalCenter = 0});
    const auto divider = addChild(lobby.getImage("divider"));
    setLayoutData(*divider, AnchorLayoutData{.top = 4, .horizontalCenter = 0, .topAnchorDisplayObject = code});

    const auto title = createLabel(TextRenderUtils::createCenteredRenderer(FontHelper::FRONTENAC_BOLD_DESC(), 26));
    title->setText(Localization::getText("resetUserWarningMessageTitle"));
    title->setWidth(NEW_POP_UP_WIDTH - 120);
    setLayoutData(*title, AnchorLayoutData{.top = 12, .horizontalCenter = 0, .topAnchorDisplayObject = divider});
    const auto body = createLabel(TextRenderUtils::createCenteredRenderer(FontHelper::ROBOTO_DESC(), 19));
    body->setText(Localization::getText("resetUserWarningMessageBody"));
    body->setWidth(NEW_POP_UP_WIDTH - 120);
    setLayoutData(*body, AnchorLayoutData{.top = 10, .horizontalCenter = 0, .topAnchorDisplayObject = title});

    const auto cancelButton = addChild(createButtonWithStyle(UITheme::BUTTON_BLUE_STYLE));
    cancelButton->setName("cancelResetButton");
    cancelButton->setLabel(Localization::getText("resetUserResetCancelButtonText"));
    cancelButton->onTriggered.add(*this, &ResetUserWarningPopUp::cancel);
    setLayoutData(*cancelButton, AnchorLayoutData{.bottom = 20, .horizontalCenter = -150});

    _resetButton = addChild(createButtonWithStyle(UITheme::BUTTON_RED_STYLE));
    _resetButton->setName("resetButton");
    _resetButton->setLabel(Localization::getText("resetUserResetAccountButtonText"));
    _resetButton->onTriggered.add(*this, &ResetUserWarningPopUp::reset);
    // The field starts empty, which never fits. Since reset() reads this state, it also blocks the
    // `entered` signal until checkCode() enables the button.
    _resetButton->setEnabled(false);
    setLayoutData(*_resetButton, AnchorLayoutData{.bottom = 20, .horizontalCenter = 150});
}

void ResetUserWarningPopUp::onDispose()
{
    // Drops a delayed call that is still pending, because its lambda uses this popup and its
    // button.
    _resetHold.reset();
    // The field is null if the popup goes before onInitialize() has run.
    if (_codeInput)
        _codeInput->changed.remove(*this);
    PopupBase::onDispose();
}

// The length is compared as well as the number, since the number alone loses the zeros: for code
// 42, "0042" fits, while "42" parses to 42 but has two characters. An empty text gives a parse
// error and leaves -1, which no code equals. The check of `end` turns down a text with anything
// left after its digits.
bool ResetUserWarningPopUp::typedCodeFits() const
{
    const auto& typed = _codeInput->text();
    int number = -1;
    const auto [end, error] = std::from_chars(typed.data(), typed.data() + typed.size(), number);
    return typed.size() == CODE_LENGTH && error == std::errc{} && end == typed.data() + typed.size() &&
           number == _securityCode;
}

void ResetUserWarningPopUp::checkCode()
{
    const bool fits = typedCodeFits();
    _tick->setVisible(fits);
    // While a reset is held back, the second's end decides.
    if (!_isHeld)
        _resetButton->setEnabled(fits);
}

void ResetUserWarningPopUp::reset()
{
    if (!_resetButton->isEnabled())
        return;
    // The button is disabled and the hold set up before the callback runs, so a second press or
    // `entered` signal returns at the check above. With a press at 0 s and another at 0.4 s, only
    // the first calls _onReset().
    _resetButton->setEnabled(false);
    _isHeld = true;
    _resetHold.reset();
    mainScheduler().delayCall(_resetHold, RESET_HOLD_SECONDS, [this] {
        // The text may have changed during the hold, so it is compared afresh: a code spoilt at
        // 0.5 s leaves the button disabled at 1 s, and from then on checkCode() sets it again.
        _isHeld = false;
        _resetButton->setEnabled(typedCodeFits());
    });
    _onReset();
}

void ResetUserWarningPopUp::cancel()
{
    // The popup is told to close before the caller hears of it, so the callback runs with the
    // closing already asked for.
    close();
    _onCancel();
}

} // namespace tarrowind
