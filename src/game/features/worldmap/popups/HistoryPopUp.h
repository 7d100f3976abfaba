/*
 * A popup of fixed size that keeps one location and builds its contents from it.
 */
#pragma once

#include "game/model/content/ContentPtr.h"
#include "game/ui/popups/PopupBase.h"
#include "proto/Forward.h"

namespace tarrowind {

/// Tells a location's story.
class HistoryPopUp : public PopupBase {
public:
    explicit HistoryPopUp(const proto::LocationTO& location);

protected:
    void onInitialize() override;

private:
    static constexpr double TEXT_AREA_WIDTH = 668;
    // 40 less than the area, leaving 20 on each side.
    static constexpr double TEXT_WIDTH = 628;

    ContentPtr<proto::LocationTO> _locationInfo;
};

} // namespace tarrowind
