/*
 * Offers two accounts side by side, each as a button with the account's name beneath it. Both
 * choices are built by addChoice() and differ only in style, name, side and the event they send. A
 * press dispatches that event to whoever listens and then closes the popup, so the decision itself
 * is carried out elsewhere.
 */
#include "game/features/settings/gameservices/LinkedAccountConflictPopUp.h"

#include "engine/display/Image.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Label.h"
#include "game/model/content/Localization.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/GamePlayer.h"
#include "game/model/player/PlayerProfile.h"
#include "game/ui/FontHelper.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/theme/UITheme.h"
#include "game/utils/DeviceHelper.h"

namespace tarrowind {

// The local name is copied here, so the label keeps the name the player had when the popup was
// made.
LinkedAccountConflictPopUp::LinkedAccountConflictPopUp(std::string linkedAccountName)
    : PopupBase(NEW_POP_UP_WIDTH, NEW_POP_UP_HEIGHT), _linkedAccountName(std::move(linkedAccountName)),
      _localAccountName(signedInPlayer().profile().name())
{
    setBackground();
}

void LinkedAccountConflictPopUp::onInitialize()
{
    // The platform decides only the wording: the two texts have a separate key for iOS and for
    // other devices, while layout and choices stay the same.
    const bool isIOS = DeviceHelper::isIOS();
    const auto& lobby = LobbyAssets::manager();
    constexpr double TEXT_WIDTH = NEW_POP_UP_WIDTH - 120;

    const auto exclamation = addChild(lobby.getImage("exclamation"));
    setLayoutData(*exclamation, AnchorLayoutData{.top = 20, .horizontalCenter = 0});

    const auto top = createLabel(TextRenderUtils::createCenteredRenderer(FontHelper::FRONTENAC_BOLD_DESC(), 24));
    top->setText(Localization::getText(isIOS ? "LinkedAccountConflictPopUpTopText"
                                             : "LinkedAccountConflictPopUpTopTextAndroid"));
    top->setWidth(TEXT_WIDTH);
    setLayoutData(*top, AnchorLayoutData{.top = 6, .horizontalCenter = 0, .topAnchorDisplayObject = exclamation});
    const auto divider = addChild(lobby.getImage("divider"));
    setLayoutData(*divider, AnchorLayoutData{.top = 10, .horizontalCenter = 0, .topAnchorDisplayObject = top});
    const auto bottom =
        createLabel(TextRenderUtils::createCenteredRenderer(FontHelper::ROBOTO_ITALIC_DESC(), 18, UITheme::GREY));
    bottom->setText(Localization::getText(isIOS ? "LinkedAccountConflictPopUpBottomText"
                                                : "LinkedAccountConflictPopUpBottomTextAndroid"));
    bottom->setWidth(TEXT_WIDTH);
    setLayoutData(*bottom, AnchorLayoutData{.top = 10, .horizontalCenter = 0, .topAnchorDisplayObject = divider});

    const auto separator = addChild(lobby.getImage("vertical-divider"));
    separator->setHeight(100);
    setLayoutData(*separator, AnchorLayoutData{.bottom = 24, .horizontalCenter = 0});
    // The offsets mirror each other around the separator: this account sits 170 to the left of the
    // centre and the linked one 170 to the right.
    addChoice("localAccountButton", UITheme::BUTTON_LOCAL_ACCOUNT_STYLE, _localAccountName, -CHOICE_OFFSET,
              LOCAL_ACCOUNT_CHOSEN);
    addChoice("linkedAccountButton", UITheme::BUTTON_GAME_SERVICES_STYLE, _linkedAccountName, CHOICE_OFFSET,
              ACCOUNT_LINK_REQUESTED);
}

void LinkedAccountConflictPopUp::addChoice(const std::string& name, std::string_view style,
                                           const std::string& accountName, double offset, EventType<Event> choice)
{
    const auto button = addChild(createButtonWithStyle(style));
    button->setName(name);
    // The event type is captured by value, since the handler runs long after this method has
    // returned.
    button->onTriggered.add(*this, [this, choice] {
        // Only the first press counts. While the popup is closing, a second press on either button
        // would otherwise send another choice, perhaps the opposite one.
        if (isClosing())
            return;
        // Listeners run before the closing starts, so they are still served by an open popup.
        dispatchEvent(Event(choice));
        close();
    });
    setLayoutData(*button, AnchorLayoutData{.bottom = 60, .horizontalCenter = offset});

    const auto label = addChild(make<Label>(
        TextRenderUtils::createCenteredRenderer(FontHelper::ROBOTO_BOLD_DESC(), 18, UITheme::GREY), accountName));
    // The label's name is derived from the button's: "localAccountButton" gives
    // "localAccountButtonName".
    label->setName(name + "Name");
    setLayoutData(*label, AnchorLayoutData{.bottom = 24, .horizontalCenter = offset});
}

} // namespace tarrowind
