#pragma once

#include "game/tasks/AsyncTask.h"

namespace tarrowind {

/// Asks for the flash sale and announces the answer to every shop that is open.
class RequestCurrentFlashSaleCommand final : public AsyncTask {
public:
    void execute() override;
};

} // namespace tarrowind
