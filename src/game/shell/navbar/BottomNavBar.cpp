/*
 * Builds the bar along the bottom of the world map: a left group that opens popups and a right
 * group that switches menus. Taps run through handlers that `NavigationBar` attaches, except for
 * the mail button, which has its own type and is wired here. Its badge follows the notification
 * signals. Once the layout stands, the base class calls the tutorial hook, which may highlight one
 * of the three buttons kept as members.
 */
#include "game/shell/navbar/BottomNavBar.h"

#include "engine/ui/layout/LayoutData.h"
#include "game/core/Constants.h"
#include "game/core/GameMonitor.h"
#include "game/model/content/GameContent.h"
#include "game/services/notifications/NotificationManager.h"
#include "game/shell/MenuMap.h"
#include "game/shell/navbar/UnreadNotificationButton.h"
#include "game/shell/tutorial/Tutorial.h"
#include "game/ui/DisplayUtil.h"
#include "game/utils/DeviceHelper.h"
#include "proto/Tuning.h"

namespace tarrowind {

BottomNavBar::BottomNavBar()
{
    setHeight(THICKNESS);
}

void BottomNavBar::onInitialize()
{
    const auto left = addChild(make<LayoutGroup>(HorizontalLayout{.gap = GAP}));
    setLayoutData(*left, AnchorLayoutData{.bottom = MARGIN, .left = MARGIN});
    _mailBoxButton =
        left->addChild(make<UnreadNotificationButton>("button_notif", "button_notif-pressed", "unread-notif-bg"));
    _mailBoxButton->onTriggered.add(*this,
                                    [] { addPopUp(MenuSceneParts::instance().makeMailBoxPopup, "mail box popup"); });
    createShowPopUpButton(MenuSceneParts::instance().makeSettingsPopup, "settings popup", "button_settings", *left);

    const auto right = addChild(make<LayoutGroup>(HorizontalLayout{.gap = GAP}));
    setLayoutData(*right, AnchorLayoutData{.right = MARGIN, .bottom = MARGIN});
    _teamButton = createButton(MenuId::TEAM_EDIT, "button_team", *right);
    createButton(MenuId::INVENTORY, "button_inventory", *right);
    _allHeroesButton = createButton(MenuId::ALL_HEROES, "button_all-heroes", *right);
    // The id also becomes the button's name, and a second image is looked up from it:
    // "button_shop" needs "button_shop-pressed" beside it, and an id from the settings needs its
    // own pressed form.
    createButton(MenuId::SHOP, GameContent::instance().globalSettings().shopGraphicId.value_or("button_shop"), *right);
    _callToArmsButton = createButton(MenuId::CALL_TO_ARMS, "button_cta", *right);

    // The signals tell only of later changes, so the count that already stands is read once here.
    updateUnreadCount();
    GameMonitor::newNotificationMessageSignal().add(*this, &BottomNavBar::updateUnreadCount);
    GameMonitor::notificationMessageRemovedSignal().add(*this, &BottomNavBar::updateUnreadCount);
}

void BottomNavBar::updateUnreadCount()
{
    _mailBoxButton->setUnreadCount(NotificationManager::instance().notificationCount());
}

void BottomNavBar::turnOnTutorialOnCreationComplete()
{
    // The states are tested in this order and the first match wins, so at most one step is shown.
    if (Tutorial::isInTutorialState(Constants::TUTORIAL_ACTIVATE_ENCHANT_FORCED))
        highlight(*_allHeroesButton, Constants::TUTORIAL_STEP_ALL_HEROES);
    else if (Tutorial::isInTutorialState(Constants::TUTORIAL_ACTIVATE_ADD_LANTERN))
        highlight(*_teamButton, Constants::TUTORIAL_STEP_GOTO_EDIT_TEAM);
    else if (Tutorial::isInTutorialState(Constants::TUTORIAL_ACTIVATE_CALL_TO_ARMS_STEP_BY_STEP))
        highlight(*_callToArmsButton, Constants::TUTORIAL_STEP_CALL_TO_ARMS_STEP_BY_STEP_BUTTON);
}

// Relies on the button's name being its image id, as `createImageButton` sets it.
void BottomNavBar::highlight(const Button& button, std::string_view stepId)
{
    // The tutorial draws a copy over its dim; the bar keeps its own button.
    const auto copy = createImageButton(button.name());
    // The size is read below while the copy has no place in the bar, so its layout must be worked
    // out now.
    copy->validate();
    if (DeviceHelper::isTablet())
        copy->setScale(TABLET_SCALE);
    const Point position = DisplayUtil::getGlobalPosition(button);
    Tutorial::showStep(stepId, Rect{position.x, position.y, copy->width(), copy->height()}, copy);
}

} // namespace tarrowind
