#pragma once

#include "game/tasks/AsyncTask.h"

namespace tarrowind {

class FlashSaleModel;

/// Asks for the flash sale, keeps the answer and announces it to every shop that is open.
class RequestCurrentFlashSaleCommand final : public AsyncTask {
public:
    void execute() override;

private:
    Inject<FlashSaleModel> _flashSales{*this};
};

} // namespace tarrowind
