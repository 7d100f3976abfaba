#pragma once

#include "game/ui/SpriteBase.h"

namespace tarrowind {

/// "LVL" and a number.
class StatLevelBox : public SpriteBase {
public:
    StatLevelBox();

    int level() const { return _level; }
    void setLevel(int level);

private:
    std::shared_ptr<Label> _levelLabel;
    int _level = 0;
};

} // namespace tarrowind
