#pragma once

#include "game/ui/popups/PopupBase.h"

#include <vector>

namespace tarrowind {

class AnimatedBulkCard;
class CharacterCard;
template <class Item>
class List;

/// The heroes of a pack draw: the pack opens, and its heroes are dealt into a row one after another.
class CallToArmsBulkWinPopUp final : public PopupBase {
public:
    using Cards = std::vector<std::shared_ptr<CharacterCard>>;

    CallToArmsBulkWinPopUp(Cards cards, bool useGems, Callback<> onConfirm = {});

    /// The row of heroes, for the driver.
    List<std::shared_ptr<CharacterCard>>& cardList() const { return *_list; }

protected:
    void onInitialize() override;
    void onAddedToStage() override;
    void onAnimateInComplete() override;

private:
    static constexpr double SECONDS_BETWEEN_CARDS = 0.15;
    /// Of the pan, for each point that the row is wider than its view.
    static constexpr double PAN_SECONDS_PER_POINT = 0.05;

    void onPackOpened();
    void addIds(std::size_t index);
    /// The sixth tile, or the last, or the last in view has appeared.
    void onTileAppeared(int index);
    void onCardsShown();

    Cards _cards;
    bool _useGems;
    Callback<> _onConfirm;
    std::shared_ptr<List<std::shared_ptr<CharacterCard>>> _list;
    std::shared_ptr<AnimatedBulkCard> _pack;
};

} // namespace tarrowind
