/*
 * Declares a small control that holds a number and a prefix and shows both as one text.
 */
#pragma once

#include "game/ui/SpriteBase.h"

namespace tarrowind {

/// The honour icon with a number.
class HonourPoints : public SpriteBase {
public:
    HonourPoints();

    int honourPoints() const { return _honourPoints; }
    void setHonourPoints(int points);
    const std::string& honourPointsLabelPrefix() const { return _prefix; }
    void setHonourPointsLabelPrefix(std::string prefix);

private:
    void updateLabel();

    // Made in the constructor, so the setters can use it at any time afterwards.
    std::shared_ptr<Label> _label;
    std::string _prefix;
    int _honourPoints = 0;
};

} // namespace tarrowind
