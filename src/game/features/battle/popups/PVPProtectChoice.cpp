/*
 * Turns the base's confirm-or-cancel question into a choice between two picture buttons, where
 * confirm means protect and cancel means continue. The work is spread over three overrides:
 * onInitialize() makes the buttons, onAddedToStage() makes their labels, and setUpLayout() ties
 * each label to its button. The layout code allows for being run before the labels exist.
 */
#include "game/features/battle/popups/PVPProtectChoice.h"

#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Label.h"
#include "game/model/content/Localization.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/ExtendedAssetManager.h"
#include "game/ui/theme/UITheme.h"

namespace tarrowind {

// The base is handed the callbacks in the opposite order to this constructor's parameters:
// onProtect takes the confirm place and onContinue the cancel place. Swapping them would compile
// just as well, since both have the same type, but each button would then do the other's work.
PVPProtectChoice::PVPProtectChoice(Callback<> onContinue, Callback<> onProtect)
    : ConfirmOrCancelPopup(Localization::getText("pvpProtectChoiceTitle"), std::move(onProtect), std::move(onContinue),
                           Localization::getText("pvpProtectBreakOrContinue"))
{
}

// Does not call the base's onInitialize(); both of the base's button members are filled here
// instead.
void PVPProtectChoice::onInitialize()
{
    // Both buttons are pictures, each with its word under it.
    _confirmButton = createButtonWithStyle(UITheme::BUTTON_PROTECT_STYLE);
    _confirmButton->setName("protectButton");
    // The buttons are made here, so their taps must be wired here too. Going through the base's
    // handlers keeps its way of closing and calling back.
    _confirmButton->onTriggered.add(*this, [this] { onConfirmButtonClicked(); });

    _cancelButton = make<Button>();
    _cancelButton->setName("continueButton");
    _cancelButton->setDefaultSkin(BattleAssets::manager().getImage("button_pvp-fight_battle"));
    _cancelButton->setDownSkin(BattleAssets::manager().getImage("button_fight-pvp-pressed_battle"));
    _cancelButton->setScale(1.3);
    _cancelButton->onTriggered.add(*this, [this] { onCancelButtonClicked(); });
}

void PVPProtectChoice::onAddedToStage()
{
    // The labels are made after this call, so a layout pass that runs during it finds them still
    // null.
    ConfirmOrCancelPopup::onAddedToStage();
    _protectLabel = createLabel(UITheme::bmFrontenacTwentyWhiteCenterTextRenderer);
    _protectLabel->setText(Localization::getText("pvpProtectLayer"));
    _continueLabel = createLabel(UITheme::bmFrontenacTwentyWhiteCenterTextRenderer);
    _continueLabel->setText(Localization::getText("CONTINUE"));
}

void PVPProtectChoice::setUpLayout()
{
    ConfirmOrCancelPopup::setUpLayout();
    // Until onAddedToStage() has made the labels, the base's arrangement stands and nothing below
    // may be dereferenced.
    if (!_protectLabel)
        return;

    // The buttons' centres stand 170 to either side of the middle, 340 apart. The 70 below them is
    // the room for the labels.
    constexpr double SIDE = 170;
    constexpr double BOTTOM = 70;
    // The question stands higher than the base's, to leave the two pictures their room.
    setLayoutData(*_titleDivider, centerInParent(0, -60));
    setLayoutData(*_confirmButton, AnchorLayoutData{.bottom = BOTTOM, .horizontalCenter = -SIDE});
    setLayoutData(*_cancelButton, AnchorLayoutData{.bottom = BOTTOM, .horizontalCenter = SIDE});
    // Anchored to the button and not to the popup: the label hangs 6 under the picture and shares
    // its centre, so it follows when SIDE or BOTTOM changes.
    setLayoutData(*_protectLabel, AnchorLayoutData{.top = 6,
                                                   .horizontalCenter = 0,
                                                   .topAnchorDisplayObject = _confirmButton,
                                                   .horizontalCenterAnchorDisplayObject = _confirmButton});
    setLayoutData(*_continueLabel, AnchorLayoutData{.top = 6,
                                                    .horizontalCenter = 0,
                                                    .topAnchorDisplayObject = _cancelButton,
                                                    .horizontalCenterAnchorDisplayObject = _cancelButton});
}

} // namespace tarrowind
