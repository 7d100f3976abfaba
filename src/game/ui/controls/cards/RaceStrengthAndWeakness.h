#pragma once

#include "game/model/content/ContentPtr.h"
#include "game/ui/SpriteBase.h"
#include "proto/Forward.h"

namespace tarrowind {

/// A race between the one that it is weak against and the one that it is strong against.
class RaceStrengthAndWeakness : public SpriteBase {
public:
    explicit RaceStrengthAndWeakness(const std::string& race);

protected:
    void onInitialize() override;

private:
    static constexpr double SYMBOL_SCALE = 1.4;
    static constexpr double TEXT_SIZE = 25;

    static std::shared_ptr<DisplayObject> makeSymbol(const std::string& race);
    static std::shared_ptr<LayoutGroup> makeSide(const proto::RaceTO* race, const char* titleId, bool isLeft);

    std::string _race;
    ContentPtr<proto::RaceTO> _strongAgainst;
    ContentPtr<proto::RaceTO> _weakAgainst;
};

} // namespace tarrowind
