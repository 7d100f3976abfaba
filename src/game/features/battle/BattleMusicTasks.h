#pragma once

#include "game/tasks/AsyncTask.h"

namespace tarrowind {

/// Fades in the music of a location's battle.
class EnterBattleMusicTask final : public Task {
public:
    explicit EnterBattleMusicTask(std::string locationId) : _locationId(std::move(locationId)) {}

    void execute() override;

private:
    std::string _locationId;
};

/// Fades that music out, and completes when it has stopped.
class ExitBattleMusicTask final : public AsyncTask {
public:
    explicit ExitBattleMusicTask(std::string locationId) : _locationId(std::move(locationId)) {}

    void execute() override;

private:
    std::string _locationId;
};

} // namespace tarrowind
