#pragma once

#include "engine/ui/controls/TextRenderer.h"
#include "engine/ui/scrolling/ItemRenderer.h"

namespace tarrowind {

class CustomImageLoader;
class Label;
class TimedLocationVO;

/// What both kinds of row on the event board have: a banner with round corners, a name and a countdown.
class EventsItemRenderer : public ItemRenderer<std::shared_ptr<TimedLocationVO>> {
protected:
    explicit EventsItemRenderer(Size size);

    /// A line at the right of the row, beneath the former.
    std::shared_ptr<Label> addLine(FontDescription font, double size, std::uint32_t colour);

    /// Shows the row's event, counting down to `time` with the ticks of `countdown`.
    void showEvent(double time, Signal<double>& countdown);

    std::shared_ptr<Label> _locationName;
    std::shared_ptr<Label> _timer;

private:
    static constexpr double CORNER_RADIUS = 20;

    void showCountdown(double remaining);

    std::shared_ptr<CustomImageLoader> _bannerImage;
    std::shared_ptr<LayoutGroup> _lines;
    Scope _countdown{*this};
};

/// An event that runs, with the time until it ends. A tap triggers the row.
class RunningEventsItemRenderer : public EventsItemRenderer {
public:
    static constexpr Size SIZE{379, 108};

    RunningEventsItemRenderer();

protected:
    void commitData() override;

private:
    std::shared_ptr<Label> _locationType;
    std::shared_ptr<Label> _expiresLabel;
};

/// An event to come, veiled, with the time until it starts.
class UpcomingEventsItemRenderer : public EventsItemRenderer {
public:
    static constexpr Size SIZE{250, 81};

    UpcomingEventsItemRenderer();

protected:
    void commitData() override;
};

} // namespace tarrowind
