/*
 * Draws one row of the mail box. initialize builds the parts without any text, commitData writes
 * the letter's title and time into them, and postLayout fits the divider to the row's width.
 */
#include "game/features/rewards/mail/MailItemRenderer.h"

#include "engine/display/Image.h"
#include "engine/ui/controls/Label.h"
#include "game/features/rewards/mail/MailTimeStamp.h"
#include "game/services/notifications/ProcessableNotification.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/layout/StretchDivider.h"
#include "game/ui/theme/UITheme.h"
#include "game/utils/StringUtils.h"

namespace tarrowind {

void MailItemRenderer::initialize()
{
    ItemRendererBase::initialize();
    setLayout(AnchorLayout{});
    setHeight(HEIGHT);

    // The envelope is the same for every letter, read or not.
    const auto icon = addChild(LobbyAssets::manager().getImage("message-unread"));
    icon->setTouchable(false);
    setLayoutData(*icon, AnchorLayoutData{.left = 10, .verticalCenter = 0});

    _time = addChild(make<Label>(UITheme::mailTextRenderer));
    // The fixed width keeps the left edge of the time, and with it the room for the title, the
    // same in every row.
    _time->setSize(TIME_WIDTH, TIME_HEIGHT);
    setLayoutData(*_time, AnchorLayoutData{.right = 20, .verticalCenter = 0});

    _title = addChild(make<Label>(UITheme::mailTextRenderer));
    // The title takes what is left between envelope and time, so both must exist before it is
    // anchored.
    setLayoutData(*_title, AnchorLayoutData{.right = 5,
                                            .left = 10,
                                            .verticalCenter = 0,
                                            .rightAnchorDisplayObject = _time,
                                            .leftAnchorDisplayObject = icon});

    _divider = addChild(make<StretchDivider>("pvp-divider-1", "pvp-divider-2"));
    setLayoutData(*_divider, AnchorLayoutData{.bottom = 0, .left = 0});
}

// Needs a letter in data(), which it reads without a check. Both texts are replaced in full, so
// nothing remains of a letter shown before.
void MailItemRenderer::commitData()
{
    const auto& letter = data()->getNotificationTO();
    _title->setText(
        StringUtils::format("{1}{2}{0}", StringUtils::generateClassSpanStrings({"mailItemTitle"}, {letter.title})));
    _time->setText(StringUtils::format(
        "{1}{2}{0}", StringUtils::generateClassSpanStrings(
                         {"timeStamp"}, {MailTimeStamp::format(static_cast<double>(letter.timestamp))})));
}

void MailItemRenderer::postLayout()
{
    // The row's width is settled only by layout, so the divider cannot be sized in initialize. It
    // is touched only when the width differs.
    if (_divider && _divider->width() != width())
        _divider->setStretchWidth(width());
}

} // namespace tarrowind
