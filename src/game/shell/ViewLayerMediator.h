#pragma once

#include "engine/context/Mediator.h"
#include "game/shell/ViewLayer.h"

namespace tarrowind {

/// Switches scenes on request, and tells the context when a switch is over.
class ViewLayerMediator final : public Mediator<ViewLayer> {
protected:
    void initialize() override;
};

} // namespace tarrowind
