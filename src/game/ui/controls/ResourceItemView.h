#pragma once

#include "engine/ui/controls/Button.h"
#include "game/model/cards/Resource.h"

namespace tarrowind {

/// A resource's picture with its amount on a badge.
class ResourceItemView : public Button {
public:
    explicit ResourceItemView(Resource resource, double scale = 1);

    const Resource& resource() const { return _resource; }

private:
    static constexpr std::uint32_t BADGE_COLOR = 0x72AADC;
    static constexpr double BADGE_WIDTH = 48;

    Resource _resource;
};

} // namespace tarrowind
