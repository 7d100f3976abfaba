#pragma once

#include "engine/ui/LayoutGroup.h"
#include "proto/Forward.h"

namespace tarrowind {

/// A card's stars: full ones for its rarity, and empty ones up to the rarity that it can reach.
class RarityContainer : public LayoutGroup {
public:
    explicit RarityContainer(std::string icon = "star", bool useMaxRarityOnly = false);

    void setFromCardTemplateTO(const proto::CardTemplateTO& card);
    void setRarity(int rarity);
    void setMaxRarity(int maxRarity);
    void setRarityIcon(std::string icon);

protected:
    void draw() override;

private:
    /// More than any card has; it bounds what faulty content can ask for.
    static constexpr int MOST_STARS = 20;
    static constexpr double BIG_STAR_GAP = -8;

    std::string _icon;
    int _rarity = 0;
    int _maxRarity = 0;
    bool _useMaxRarityOnly;
    bool _isStale = false;
};

} // namespace tarrowind
