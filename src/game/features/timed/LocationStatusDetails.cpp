/*
 * Stacks captions and values in a centred column, in one form for a locked location and one for an
 * open one. Both subclasses build their rows through addFact in their constructors. The open form
 * keeps the label of its first value and rewrites it through showCountdown whenever the event's
 * countdown signal comes in.
 */
#include "game/features/timed/LocationStatusDetails.h"

#include "engine/ui/controls/Label.h"
#include "engine/ui/layout/LayoutData.h"
#include "game/clocks/GameClock.h"
#include "game/model/TimeUtil.h"
#include "game/model/content/Localization.h"
#include "game/model/timed/TimedLocationVO.h"
#include "game/ui/FontHelper.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/theme/UITheme.h"
#include "game/utils/StringUtils.h"

namespace tarrowind {

LocationStatusDetails::LocationStatusDetails(double gap)
    : LayoutGroup(VerticalLayout{.gap = gap, .horizontalAlign = HorizontalAlign::Center})
{
    setWidth(WIDTH);
    setTouchable(false);
}

// Both lines go into a group of their own, so a gap of 4 holds caption and value together whatever
// gap the subclass chose for the column.
std::shared_ptr<Label> LocationStatusDetails::addFact(std::string_view captionId, std::string value)
{
    const auto fact = addChild(make<LayoutGroup>(VerticalLayout{.gap = 4, .paddingBottom = 10}));
    const auto addLine = [&](FontDescription font, std::uint32_t colour, std::string text) {
        auto label = fact->addChild(
            make<Label>(TextRenderUtils::createCenteredRenderer(std::move(font), 20, colour), std::move(text)));
        label->setWidth(WIDTH);
        label->setWordWrap(true);
        return label;
    };
    addLine(FontHelper::ROBOTO_DESC(), UITheme::GREY, Localization::getText(captionId));
    return addLine(FontHelper::ROBOTO_BOLD_DESC(), TextRenderUtils::WHITE, std::move(value));
}

LocationLockedDetails::LocationLockedDetails(int level, const std::string& names) : LocationStatusDetails(4)
{
    addChild(LobbyAssets::manager().getImage("lock"));
    // Each row depends on its own argument, so one, both or neither may stand under the lock
    // picture.
    if (level > 0)
        addFact("reach", StringUtils::format(Localization::getText("levelLock"), level));
    if (!names.empty())
        addFact("complete", names);
}

LocationUnlockedDetails::LocationUnlockedDetails(TimedLocationVO& event, int entriesLeft, int layerCount)
    : LocationStatusDetails(15)
{
    _locationExpiryCountdown =
        addFact(event.isDailyLocation() ? "locationPopupResetsIn" : "locationPopupExpiresIn", {});
    addFact("locationPopupEntriesLeft", std::to_string(entriesLeft))->setName("numChancesLeft");
    addFact("locationPopupLayers", std::to_string(layerCount))->setName("numLayers");

    // Sets a first value at once instead of waiting for the signal, and needs the label stored
    // above. An event that isn't running gets 0 and no subscription; one that ends at 5000 with
    // the server time at 4400 starts at 600.
    showCountdown(event.isRunning() ? event.endTime() - GameClock::instance().serverTime() : 0);
    if (event.isRunning())
        event.eventCountdownSignal.add(*this, &LocationUnlockedDetails::showCountdown);
}

void LocationUnlockedDetails::showCountdown(double remaining)
{
    _locationExpiryCountdown->setText(TimeUtil::convertTimestampToUIString(remaining));
}

} // namespace tarrowind
