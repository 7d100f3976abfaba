#pragma once

#include "engine/ui/scrolling/ItemRenderer.h"

namespace tarrowind {

class Label;
class ProcessableNotification;
class StretchDivider;

/// A row of the mail box: an envelope, the letter's title and when it came.
class MailItemRenderer : public ItemRenderer<std::shared_ptr<ProcessableNotification>> {
public:
    static constexpr double HEIGHT = 70;

protected:
    void initialize() override;
    void commitData() override;
    void postLayout() override;

private:
    static constexpr double TIME_WIDTH = 135;
    static constexpr double TIME_HEIGHT = 18;

    std::shared_ptr<Label> _title;
    std::shared_ptr<Label> _time;
    std::shared_ptr<StretchDivider> _divider;
};

} // namespace tarrowind
