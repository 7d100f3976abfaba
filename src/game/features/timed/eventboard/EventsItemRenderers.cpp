/*
 * Each constructor builds a row's display objects once, and commitData only refills them when the
 * row gets an event. The derived constructors have to set _locationName and _timer through
 * addLine, because showEvent writes to both without a check. Children are drawn in the order they
 * are added: banner, gradient, text, then the tap button or the veil on top. The signal that each
 * kind of row passes to showEvent keeps its timer moving.
 */
#include "game/features/timed/eventboard/EventsItemRenderers.h"

#include "engine/display/Mask.h"
#include "engine/display/Quad.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/layout/LayoutData.h"
#include "game/clocks/GameClock.h"
#include "game/model/TimeUtil.h"
#include "game/model/content/Localization.h"
#include "game/model/timed/TimedLocationVO.h"
#include "game/ui/DisplayUtil.h"
#include "game/ui/FontHelper.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/DynamicAssets.h"
#include "game/ui/controls/CustomImageLoader.h"
#include "proto/TimedLocations.h"

namespace tarrowind {

namespace {

constexpr std::uint32_t EVENT_TYPE_COLOUR = 0xF0D78E;
constexpr std::uint32_t EVENT_CAPTION_COLOUR = 0xC8C8C8;

std::shared_ptr<Quad> whiteVeil(Size size, double alpha)
{
    auto veil = make<Quad>(size.width, size.height);
    veil->setAlpha(alpha);
    return veil;
}

} // namespace

EventsItemRenderer::EventsItemRenderer(Size size)
{
    setSize(size.width, size.height);
    setLayout(AnchorLayout{});
    setMask(DisplayUtil::createRoundedRect(size.width, size.height, CORNER_RADIUS));

    // As high as the row, and cut off at the right.
    _bannerImage = addChild(make<CustomImageLoader>());
    _bannerImage->setHeight(size.height);

    // Black at the right and clear at the left, so the right-aligned text stands on a dark ground
    // while the banner's left side stays bright.
    const auto gradient = addChild(make<Quad>(size.width, size.height, 0x000000));
    gradient->setVertexAlpha(Quad::TopLeft, 0);
    gradient->setVertexAlpha(Quad::BottomLeft, 0);

    _lines = addChild(make<LayoutGroup>(VerticalLayout{.gap = -1, .horizontalAlign = HorizontalAlign::Right}));
    setLayoutData(*_lines, AnchorLayoutData{.right = 16, .verticalCenter = 0});
}

std::shared_ptr<Label> EventsItemRenderer::addLine(FontDescription font, double size, std::uint32_t colour)
{
    return _lines->addChild(make<Label>(TextRenderUtils::createRenderer(std::move(font), size, colour)));
}

void EventsItemRenderer::showEvent(double time, Signal<double>& countdown)
{
    setName(data()->id() + "Row");
    _bannerImage->setSource(DynamicAssets::getLocationBannerImagePath(data()->timedLocationTO().bannerId));
    _locationName->setText(Localization::getText(data()->locationNameStr()));

    // Written at once, or a row that is given another event would show the old time until the next
    // tick.
    showCountdown(time - GameClock::instance().serverTime());
    // Drops the subscription to the row's former event. Without this, two countdowns would write
    // to the same label in turn.
    _countdown.reset();
    countdown.add(_countdown, [this](double remaining) {
        // A hidden row skips the text work, and catches up at the first tick after it is shown
        // again.
        if (visible())
            showCountdown(remaining);
    });
}

void EventsItemRenderer::showCountdown(double remaining)
{
    _timer->setText(TimeUtil::convertTimestampToUIString(remaining));
}

RunningEventsItemRenderer::RunningEventsItemRenderer() : EventsItemRenderer(SIZE)
{
    _locationName = addLine(FontHelper::FRONTENAC_BOLD_DESC(), 24, TextRenderUtils::WHITE);
    _locationType = addLine(FontHelper::ROBOTO_ITALIC_DESC(), 15, EVENT_TYPE_COLOUR);
    // Together with the layout's gap of -1, this leaves 5 between the type and the caption below
    // it.
    _locationType->setPadding({.bottom = 6});
    _expiresLabel = addLine(FontHelper::ROBOTO_DESC(), 14, EVENT_CAPTION_COLOUR);
    _timer = addLine(FontHelper::ROBOTO_BOLD_DESC(), 20, TextRenderUtils::WHITE);

    const auto button = addChild(make<Button>());
    // An invisible skin as large as the row makes the whole row tappable. Pressing swaps in a
    // white one at 0.4.
    button->setDefaultSkin(whiteVeil(SIZE, 0));
    button->setDownSkin(whiteVeil(SIZE, 0.4));
    button->onTriggered.add(*this, [this] { onTriggered.dispatch(); });
}

void RunningEventsItemRenderer::commitData()
{
    _locationType->setText(data()->locationTypeStr());
    _expiresLabel->setText(Localization::getText(data()->isDailyLocation() ? "resetsIn" : "expiresIn"));
    showEvent(data()->endTime(), data()->eventCountdownSignal);
}

UpcomingEventsItemRenderer::UpcomingEventsItemRenderer() : EventsItemRenderer(SIZE)
{
    _locationName = addLine(FontHelper::FRONTENAC_BOLD_DESC(), 19, TextRenderUtils::WHITE);
    addLine(FontHelper::ROBOTO_DESC(), 14, TextRenderUtils::WHITE)->setText(Localization::getText("startsIn"));
    _timer = addLine(FontHelper::ROBOTO_BOLD_DESC(), 18, TextRenderUtils::WHITE);
    // Added last, so it pales the text as well as the banner.
    addChild(whiteVeil(SIZE, 0.26));
}

void UpcomingEventsItemRenderer::commitData()
{
    showEvent(data()->startTime(), data()->eventStartCountdownSignal);
}

} // namespace tarrowind
