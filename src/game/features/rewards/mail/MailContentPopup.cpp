/*
 * Shows one letter and lets the player confirm it. onInitialize marks it as read and stacks icon,
 * title, time and text box, each anchored to the one above. Confirming goes through onConfirm to
 * closeLetter, which has the manager process the notification before the popup closes. The close
 * button skips that step, and both ways lead back to the mail box if the letter was opened from
 * there.
 */
#include "game/features/rewards/mail/MailContentPopup.h"

#include "engine/display/Image.h"
#include "engine/display/SlicedImage.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/scrolling/ScrollContainer.h"
#include "game/events/MenuEvents.h"
#include "game/features/rewards/mail/MailBoxPopup.h"
#include "game/features/rewards/mail/MailTimeStamp.h"
#include "game/model/content/Localization.h"
#include "game/services/notifications/NotificationManager.h"
#include "game/services/notifications/ProcessableNotification.h"
#include "game/ui/FontHelper.h"
#include "game/ui/GlobalParticleLayer.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/theme/UITheme.h"
#include "game/utils/StringUtils.h"

namespace tarrowind {

namespace {

using Kind = proto::NotificationTypeTO;

// Wraps a text in the span of one style class: argument 1 opens it, 2 is the text and 0 closes it.
std::string styled(std::string_view styleClass, const std::string& text)
{
    return StringUtils::format("{1}{2}{0}", StringUtils::generateClassSpanStrings({styleClass}, {text}));
}

/// The close button stands in by a fifth of its size.
constexpr double CLOSE_INSET = 56.0 / 5;

} // namespace

// Takes a share of the notification, so the letter stays alive while the popup shows it, even if
// the store lets go of it.
MailContentPopup::MailContentPopup(ProcessableNotification& notification, bool backToInbox)
    : PopupBase(NEW_POP_UP_WIDTH, NEW_POP_UP_HEIGHT), _notification(shared(notification)), _backToInbox(backToInbox)
{
    setBackground();
    setAlpha(0);
}

void MailContentPopup::onInitialize()
{
    // Opening is enough to count as read, whether or not the letter is confirmed later.
    _notification->markAsRead();
    const auto& letter = _notification->getNotificationTO();
    const bool isGift = letter.notificationType == Kind::GemsReward;

    const auto icon = addChild(EmbeddedAssets::manager().getImage("notif-icon"));
    // Puts the icon's lower edge at 114 whatever its height: an icon 80 high starts at 34. The
    // title hangs from that edge.
    setLayoutData(*icon, AnchorLayoutData{.top = 114 - icon->height(), .horizontalCenter = 0});

    const auto title = addChild(make<Label>(UITheme::mailTextRenderer, styled("title", letter.title)));
    title->setName("letterTitle");
    setLayoutData(*title, AnchorLayoutData{.top = 10, .horizontalCenter = 0, .topAnchorDisplayObject = icon});

    const auto time = addChild(make<Label>(
        UITheme::mailTextRenderer, styled("timeStamp", MailTimeStamp::format(static_cast<double>(letter.timestamp)))));
    time->setWidth(135);
    setLayoutData(*time, AnchorLayoutData{.top = 6, .horizontalCenter = 0, .topAnchorDisplayObject = title});

    const auto box = addChild(make<LayoutGroup>(AnchorLayout{}));
    box->setSize(BOX_WIDTH, BOX_HEIGHT);
    box->setBackgroundSkin(make<Scale9Image>(UITheme::boxBorderTextures()));
    setLayoutData(*box, AnchorLayoutData{.top = 10, .horizontalCenter = 0, .topAnchorDisplayObject = time});

    const auto text =
        box->addChild(make<ScrollContainer>(VerticalLayout{.gap = 5, .horizontalAlign = HorizontalAlign::Center}));
    text->setName("letterText");
    text->setSize(TEXT_AREA_WIDTH, TEXT_AREA_HEIGHT);
    text->setHorizontalScrollPolicy(ScrollPolicy::Off);
    text->setVerticalScrollPolicy(ScrollPolicy::On);
    text->setScrollBarDisplayMode(ScrollBarDisplayMode::Fixed);
    setLayoutData(*text, AnchorLayoutData{.top = 15, .horizontalCenter = 0});
    // Added before the message, so the vertical layout puts the gems above it. Both scroll
    // together.
    if (isGift)
        text->addChild(make<MailReward>(*_notification));
    const auto message = text->addChild(
        make<Label>(TextRenderUtils::createCenteredRenderer(FontHelper::FRONTENAC_DESC(), 18), letter.message));
    message->setName("letterMessage");
    message->setWidth(MESSAGE_WIDTH);
    message->setWordWrap(true);

    // A child of the box and not of the scroll area, so it stays in view. The text ends at 15 +
    // 220 = 235 of 300, which leaves 65 for the button and its margin of 20.
    _confirmButton = box->addChild(createButtonWithStyle(UITheme::BUTTON_BLUE_STYLE));
    _confirmButton->setName("letterConfirm");
    _confirmButton->setLabel(Localization::getText(isGift ? "claim" : "ok"));
    _confirmButton->onTriggered.add(*this, &MailContentPopup::onConfirm);
    setLayoutData(*_confirmButton, AnchorLayoutData{.bottom = 20, .horizontalCenter = 0});

    // Leaves the notification unprocessed and sends no REFRESH; the callback only brings the mail
    // box back.
    addCloseButton(-CLOSE_INSET, {*this, [this] {
                                      if (_backToInbox)
                                          PopUpManager::instance().addPopUp(make<MailBoxPopup>());
                                  }});
}

void MailContentPopup::onConfirm()
{
    // The button can be triggered again before the popup has gone. Only the first press passes, so
    // the letter is processed once.
    if (std::exchange(_confirmed, true))
        return;
    const auto& letter = _notification->getNotificationTO();
    // A gift always gets the gem burst, a rank change only with an amount above 0. If the rank
    // change has no details, a default value takes their place, so nothing is read from an empty
    // optional.
    const bool showsGems =
        letter.notificationType == Kind::GemsReward ||
        (letter.notificationType == Kind::PvPRankChange && letter.pvpRankChangeNotification.value_or({}).amount > 0);
    if (showsGems) {
        // The burst starts at the button's centre, so it has to come before closing: onDispose
        // lets go of the button.
        GlobalParticleLayer::addOneShotAnimation("getCrystals", LobbyAssets::manager(),
                                                 _confirmButton->boundsIn(nullptr).center());
    }
    closeLetter();
}

void MailContentPopup::closeLetter()
{
    if (_confirmed) {
        // Processing comes before closing, so the mail box that the callback makes reads the store
        // after the claim.
        NotificationManager::instance().processNotification(*_notification);
        dispatchEvent(GameMenuEvent(GameMenuEvent::REFRESH));
    }
    close([this] {
        if (_backToInbox)
            PopUpManager::instance().addPopUp(make<MailBoxPopup>());
    });
}

void MailContentPopup::onDispose()
{
    _confirmButton.reset();
    PopupBase::onDispose();
}

// Copies the amount out of the notification and keeps no reference to it. Without a resource
// reward _gems stays unset, which is not the same as a reward of 0: that one is still drawn.
MailReward::MailReward(const ProcessableNotification& notification) : SpriteBase(false, WIDTH, HEIGHT)
{
    if (const auto& reward = notification.getNotificationTO().resourceRewardNotification)
        _gems = reward->amount;
}

void MailReward::onInitialize()
{
    if (!_gems)
        return;
    const auto pair = addChild(make<LayoutGroup>(HorizontalLayout{.gap = 10, .verticalAlign = VerticalAlign::Middle}));
    const auto gem = pair->addChild(LobbyAssets::manager().getImage("gems"));
    gem->setScale(0.5);
    const auto amount =
        pair->addChild(make<Label>(UITheme::levelUpPopUpTextRenderer, styled("gemsText", std::to_string(*_gems))));
    amount->setName("letterGems");
    amount->setHeight(30);
    // The pair has no final size until it is laid out, and the centring below needs one. A pair
    // 120 wide then starts at (200 - 120) / 2 = 40.
    pair->validate();
    pair->setPosition((WIDTH - pair->width()) / 2, (HEIGHT - pair->height()) / 2);
}

} // namespace tarrowind
