#pragma once

#include "game/features/settings/SelectableTile.h"
#include "game/model/content/ContentPtr.h"
#include "proto/Forward.h"

namespace tarrowind {

/// One topic of the game rules, by its name.
class GameBibleCategoryItemRenderer : public SelectableTile {
public:
    static constexpr double HEIGHT = 55;

    GameBibleCategoryItemRenderer(const proto::GameBibleDataTO& topic, double width);

    const proto::GameBibleDataTO& topic() const { return *_topic; }

private:
    ContentPtr<proto::GameBibleDataTO> _topic;
};

} // namespace tarrowind
