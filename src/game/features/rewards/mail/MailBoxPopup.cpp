/*
 * Lists the waiting notifications and keeps the list in step with the store while the popup is
 * open. onInitialize fills the list and then listens for arrivals and removals. Arrivals gather in
 * _arrived until the manager has no more of its list to announce, and placeArrived then puts them
 * in by timestamp. Picking a row closes the box and opens the letter.
 */
#include "game/features/rewards/mail/MailBoxPopup.h"

#include "engine/display/Image.h"
#include "engine/display/SlicedImage.h"
#include "engine/ui/controls/Label.h"
#include "game/core/GameMonitor.h"
#include "game/features/rewards/mail/MailContentPopup.h"
#include "game/features/rewards/mail/MailItemRenderer.h"
#include "game/features/rewards/mail/NewestFirst.h"
#include "game/model/content/Localization.h"
#include "game/services/notifications/NotificationManager.h"
#include "game/services/notifications/ProcessableNotification.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/audio/AudioHelper.h"
#include "game/ui/theme/UITheme.h"

#include <algorithm>

namespace tarrowind {

namespace {
constexpr double LIST_NARROWER = 70;
constexpr double LIST_BOTTOM = 20;

// The one sort key of this popup. Sorting, placing and finding all use it, and must go on doing
// so, because the searches rely on the order that the sort made.
std::int64_t stampOf(const std::shared_ptr<ProcessableNotification>& letter)
{
    return letter->getNotificationTO().timestamp;
}
} // namespace

MailBoxPopup::MailBoxPopup() : PopupBase(NEW_POP_UP_WIDTH, NEW_POP_UP_HEIGHT)
{
    setBackground();
    setAlpha(0);
}

std::vector<std::shared_ptr<ProcessableNotification>> MailBoxPopup::letters()
{
    std::vector<std::shared_ptr<ProcessableNotification>> letters;
    for (const auto& [key, notification] : NotificationManager::instance().notifications())
        letters.push_back(notification);
    // Being stable, the sort leaves letters with equal timestamps in the order in which the store
    // gave them.
    std::ranges::stable_sort(letters, std::ranges::greater{}, stampOf);
    return letters;
}

void MailBoxPopup::onInitialize()
{
    const auto title =
        addChild(make<Label>(UITheme::bmFrontenacBoldFortyWhiteCenterTextRenderer, Localization::getText("mailBox")));
    setLayoutData(*title, AnchorLayoutData{.top = 28, .horizontalCenter = 0});
    const auto divider = addChild(LobbyAssets::manager().getImage("title-divider"));
    setLayoutData(*divider, AnchorLayoutData{.top = 6, .horizontalCenter = 0, .topAnchorDisplayObject = title});

    _list = addChild(make<Letters>());
    _list->setName("mailList");
    _list->setItemRendererType<MailItemRenderer>();
    _list->setLayout(VerticalLayout{.horizontalAlign = HorizontalAlign::Justify});
    _list->setPadding(Insets{.right = 20, .bottom = 40, .left = 20});
    _list->setBackgroundSkin(make<Scale9Image>(UITheme::boxBorderTextures()));
    _list->setWidth(NEW_POP_UP_WIDTH - LIST_NARROWER);
    _list->setHorizontalScrollPolicy(ScrollPolicy::Off);
    _list->setVerticalScrollPolicy(ScrollPolicy::On);
    _list->setScrollBarDisplayMode(ScrollBarDisplayMode::Fixed);
    // A page is one row high, so scrolling comes to rest on a row's edge and not in the middle of
    // a letter.
    _list->setSnapToPages(true);
    _list->setPageHeight(MailItemRenderer::HEIGHT);
    setLayoutData(
        *_list,
        AnchorLayoutData{.top = 10, .bottom = LIST_BOTTOM, .horizontalCenter = 0, .topAnchorDisplayObject = divider});
    _list->changed.add(*this, &MailBoxPopup::onSelectionChanged);

    const auto deco = addChild(LobbyAssets::manager().getImage("border-deco"));
    deco->setWidth(NEW_POP_UP_WIDTH - LIST_NARROWER);
    deco->setTouchable(false);
    // Centres the decoration on the list's lower edge: with a height of 30 its bottom is at 20 -
    // 15 = 5 and its top at 35. It overlaps the rows, so it takes no touches.
    setLayoutData(*deco, AnchorLayoutData{.bottom = LIST_BOTTOM - deco->height() / 2, .horizontalCenter = 0});

    addCloseButton(25);

    _list->setItems(letters());
    GameMonitor::newNotificationMessageSignal().add(*this, &MailBoxPopup::onArrived);
    GameMonitor::notificationMessageRemovedSignal().add(*this, &MailBoxPopup::onRemoved);
}

void MailBoxPopup::onArrived(ProcessableNotification& letter)
{
    const auto& manager = NotificationManager::instance();
    // One that the store held already is announced again through a copy that the store did not take.
    const auto held = manager.notifications().find(letter.getNotificationTO().sequencedTimestamp);
    // Comparing addresses, not just keys, tells the store's own letter from such a copy. A copy is
    // not listed, but it may be the last of its reply, so the check below runs for it as well.
    if (held != manager.notifications().end() && held->second.get() == &letter)
        _arrived.push_back(held->second);
    if (!manager.announcesMoreOfItsList())
        placeArrived();
}

void MailBoxPopup::placeArrived()
{
    if (_arrived.empty())
        return;
    // Emptied before the list changes, so no letter can be placed twice.
    auto arrived = std::exchange(_arrived, {});
    // A single letter is inserted on its own; several are merged in one go, so the list is set
    // once and not changed for each.
    if (arrived.size() == 1) {
        const int place = newest_first::placeOf(_list->items(), arrived.front(), stampOf);
        _list->addItemAt(place, std::move(arrived.front()));
    } else {
        _list->setItems(newest_first::merged(_list->items(), std::move(arrived), stampOf));
    }
}

void MailBoxPopup::onRemoved(ProcessableNotification* letter)
{
    // The letter may still be waiting in _arrived. Placing those first lets the search find it;
    // otherwise it would enter the list after its removal.
    placeArrived();
    // A null letter means that all are gone.
    if (!letter) {
        _list->setItems({});
        return;
    }
    // The timestamp leads to the right stretch of the list, and the address picks the letter among
    // those with the same stamp.
    _list->removeItemAt(newest_first::indexOf(_list->items(), letter->getNotificationTO().timestamp, stampOf,
                                              [letter](const auto& each) { return each.get() == letter; }));
}

void MailBoxPopup::onSelectionChanged()
{
    const auto* selected = _list->selectedItem();
    // The signal also comes when there is no selection, and then nothing is to be opened.
    if (!selected)
        return;
    AudioHelper::instance().playAudio(AudioHelper::SELECT);
    // Blocks further picks while the box closes. The callback holds its own share of the letter,
    // so the letter outlives this list.
    setTouchable(false);
    close([letter = *selected] { PopUpManager::instance().addPopUp(make<MailContentPopup>(*letter, true)); });
}

} // namespace tarrowind
