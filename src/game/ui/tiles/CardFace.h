#pragma once

#include "engine/ui/LayoutGroup.h"

namespace tarrowind {

class CharacterCard;
class Image;
class Label;
class RarityContainer;

/// What every card tile shows: the portrait, with the stars, name and level over it.
class CardFace : public LayoutGroup {
public:
    static constexpr Size SIZE{117, 144};

    CardFace();

    void showCard(const CharacterCard& card, bool isLeader = false);
    /// That lobby image alone.
    void showBlank(std::string_view portrait);

private:
    /// A longer name is drawn smaller.
    static constexpr double MAX_NAME_WIDTH = SIZE.width - 8;

    void showName(std::string name);

    std::shared_ptr<Image> _portrait;
    std::shared_ptr<LayoutGroup> _details;
    std::shared_ptr<Image> _leaderBanner;
    std::shared_ptr<RarityContainer> _rarity;
    std::shared_ptr<Label> _nameLabel;
    std::shared_ptr<Label> _levelLabel;
};

} // namespace tarrowind
