#pragma once

#include "engine/context/Mediator.h"
#include "game/features/startup/PreloaderScene.h"

namespace tarrowind {

/// Passes the loading's progress on to the preloader.
class PreloaderMediator final : public Mediator<PreloaderScene> {
protected:
    void initialize() override;
};

} // namespace tarrowind
