#pragma once

#include "game/tasks/AsyncTask.h"

#include <memory>

namespace tarrowind {

class VideoPlayer;

/// Plays the story video before a player's first battle, once per player, and holds the battle's chain until it
/// ends. Android devices skip it. Every end marks it as played, also the immediate one, so a player who has seen it
/// sends the mark again at each battle entry.
class ShowFirstLocationIntro final : public AsyncTask {
public:
    static constexpr char COOKIE[] = "theOldTowerIntro";
    static constexpr char PLAYED[] = "played";

    void execute() override;

private:
    void finish();

    std::shared_ptr<VideoPlayer> _player;
};

} // namespace tarrowind
