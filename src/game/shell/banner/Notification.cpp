/*
 * Builds the banner and runs it through a chain of timers. Once on stage it fades in on the main
 * scheduler, while a separate countdown on the game clock waits 0.5 s, then 3 s in delayedRemove,
 * and then takes 0.2 s in leave: about 3.7 s in all. A tap or the close button cancels that
 * countdown and starts one of 0.1 s that claims nothing. The clock animations have the background
 * as their target, so one removeAnimations call stops whichever stage is pending.
 */
#include "game/shell/banner/Notification.h"

#include "engine/animation/Scheduler.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Label.h"
#include "game/events/MenuEvents.h"
#include "game/services/notifications/NotificationManager.h"
#include "game/services/notifications/ProcessableNotification.h"
#include "game/shell/MenuMap.h"
#include "game/ui/FontHelper.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/audio/AudioHelper.h"
#include "game/ui/popups/PopupBase.h"
#include "game/utils/AnimationClockController.h"
#include "game/utils/DeviceHelper.h"

namespace tarrowind {

namespace {
constexpr double MESSAGE_WIDTH = 500;
constexpr double ICON_LEFT = 40;
constexpr double CLOSE_RIGHT = 20;
constexpr std::uint32_t MESSAGE_COLOUR = 0xAAABAB;
} // namespace

Notification::Notification(ProcessableNotification& notification)
    : SpriteBase(true, DeviceHelper::gameWidth(), HEIGHT), _notification(shared(notification))
{
    setLayout(AnchorLayout{});
    setAlpha(0);
}

void Notification::onInitialize()
{
    auto& pack = EmbeddedAssets::manager();
    _background = addChild(make<Button>());
    _background->setName("notificationBanner");
    const auto shade = make<Quad>(width(), HEIGHT, 0x000000);
    shade->setAlpha(0.8);
    _background->setDefaultSkin(shade);
    _background->setSize(width(), HEIGHT);
    // This button fills the banner, and the icon and message take no touches, so a tap on either
    // of them opens the notification. The close button is added later, lies above and takes its
    // own taps.
    _background->onTriggered.add(*this, &Notification::onOpen);

    const auto icon = addChild(pack.getImage("notif-icon"));
    icon->setTouchable(false);
    setLayoutData(*icon, AnchorLayoutData{.left = ICON_LEFT, .verticalCenter = 0});

    const auto close = addChild(make<Button>());
    close->setName("notificationClose");
    close->setDefaultSkin(pack.getImage("notif-close"));
    close->setDownSkin(pack.getImage("notif-close-pressed"));
    close->onTriggered.add(*this, &Notification::onClose);
    setLayoutData(*close, AnchorLayoutData{.right = CLOSE_RIGHT, .verticalCenter = 0});

    const auto font =
        TextRenderUtils::createRenderer(FontHelper::ROBOTO_ITALIC_DESC(), 24, MESSAGE_COLOUR, TextAlign::Center, -2);
    const auto message = addChild(make<Label>(font, _notification->getNotificationTO().message));
    message->setName("notificationMessage");
    message->setWidth(MESSAGE_WIDTH);
    message->setWordWrap(true);
    message->setTouchable(false);
    setLayoutData(*message, AnchorLayoutData{.horizontalCenter = 0, .verticalCenter = 0});
}

void Notification::onAddedToStage()
{
    SpriteBase::onAddedToStage();
    // Adding the banner to the stage again must not start a second countdown.
    if (std::exchange(_started, true))
        return;
    // Taps count only once it has faded in.
    setTouchable(false);
    mainScheduler().tween(*this, FADE_IN_TIME,
                          {.alpha = 1, .delay = FADE_IN_DELAY, .onComplete = {*this, [this] { setTouchable(true); }}});
    AnimationClockController::animate(
        *_background, 0, {.delay = SHOWN_BEFORE_TIMING, .onComplete = {*this, [this] { delayedRemove(); }}});
}

void Notification::delayedRemove(double removeDelay, bool processAutoClaim)
{
    // The game clock's tweens are those of the background, so that the fade-in on the frame clock is left alone.
    AnimationClockController::animate(
        *_background, 0,
        {.delay = removeDelay, .onComplete = {*this, [this, processAutoClaim] { leave(processAutoClaim); }}});
}

void Notification::leave(bool processAutoClaim)
{
    AnimationClockController::animate(
        *_background, EXIT_TIME,
        {.onUpdate = {*this,
                      [this](double progress) {
                          // At progress 0.5 the banner is at y -55 with alpha at most 0.5; at 1 it
                          // is at -110, past its own height of 100. The minimum keeps a banner
                          // that is already fainter from brightening.
                          setY(EXIT_Y * progress);
                          setAlpha(std::min(alpha(), 1 - progress));
                      }},
         .onComplete = {*this, [this, processAutoClaim] {
                            // This local share keeps the notification alive through the claim,
                            // even if the banner is disposed of meanwhile and resets its member.
                            const auto notification = _notification;
                            if (notification && processAutoClaim && notification->getNotificationTO().autoClaim)
                                NotificationManager::instance().processNotification(*notification);
                            // Sent while the banner still has a parent, since the event must
                            // bubble up to reach the view layer.
                            dispatchEvent(GameMenuEvent(GameMenuEvent::REFRESH, Event::BUBBLES));
                            removeFromParent(true);
                        }}});
}

void Notification::onOpen()
{
    if (!_notification)
        return;
    AudioHelper::instance().playAudio(AudioHelper::SELECT);
    // Otherwise the first countdown would run on and could still claim the notification after the
    // tap.
    AnimationClockController::removeAnimations(*_background);
    // With no popup maker set, the tap only dismisses the banner.
    if (const auto& makeContent = MenuSceneParts::instance().makeMailContentPopup)
        PopUpManager::instance().addPopUp(makeContent(*_notification, false));
    delayedRemove(0.1, false);
}

void Notification::onClose()
{
    AudioHelper::instance().playAudio(AudioHelper::BACK);
    AnimationClockController::removeAnimations(*_background);
    delayedRemove(0.1, false);
}

void Notification::onDispose()
{
    // The background is null if the banner was never initialised. Stopping its animations keeps a
    // replaced banner from reaching the claim in leave.
    if (_background)
        AnimationClockController::removeAnimations(*_background);
    _notification.reset();
    SpriteBase::onDispose();
}

} // namespace tarrowind
