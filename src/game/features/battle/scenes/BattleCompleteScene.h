#pragma once

#include "game/ui/SceneBase.h"
#include "proto/Battle.h"
#include "proto/Locations.h"

namespace tarrowind {

class IRewardData;

/// The victory scene. It only shows what the player has already been given: a page of currencies and
/// resources, then one of cards if any were won.
class BattleCompleteScene final : public SceneBase {
public:
    BattleCompleteScene() : SceneBase(BATTLE_COMPLETE) {}

    Signal<> closeTriggered;
    Signal<> repeatTriggered;

    /// Once, right after the scene is made.
    void populateData(const IRewardData& rewards, int energyCost, bool canRepeat, const proto::LocationTO& location,
                      bool isQuickCombat = false);
    bool isQuickCombat() const { return _isQuickCombat; }

protected:
    void onInitialize() override;

private:
    static constexpr double PAGE_TOP = 140;
    static constexpr double FADE_SECONDS = 0.4;

    void addCaption();
    void addConfirmButton();
    void addRepeatButton(int energyCost);
    void turnPage();
    void showCards();
    void showLastButtons();
    void leave();
    void repeat();

    std::shared_ptr<DisplayObject> _firstPage;
    std::shared_ptr<Button> _confirmButton;
    /// Null where no repeat is allowed.
    std::shared_ptr<Button> _repeatButton;
    /// Heroes, then tarot cards.
    std::vector<proto::BattleRewardTO> _cardRewards;
    bool _isQuickCombat = false;
};

} // namespace tarrowind
