#pragma once

#include "engine/context/Injectable.h"
#include "game/tasks/AsyncTask.h"

#include <memory>

namespace tarrowind {

class AppRatingModel;
class AppRatingPopUp;

/// Asks the player to rate the game when that is due and no tutorial runs; it completes when the prompt has gone,
/// or at once.
class ShowAppRatingPopUpAsyncTask final : public AsyncTask {
public:
    void execute() override;

private:
    Inject<AppRatingModel> _model{*this};
    std::shared_ptr<AppRatingPopUp> _popup;
};

} // namespace tarrowind
