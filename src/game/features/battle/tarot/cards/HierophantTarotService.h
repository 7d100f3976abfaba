#pragma once

#include "game/features/battle/tarot/BaseTarotService.h"
#include "game/model/content/ContentPtr.h"
#include "proto/CharacterCard.h"

namespace tarrowind {

class LeaderSkillVO;

/// Turns one of its side's fighters into a card of the highest rarity for a while.
class HierophantTarotService final : public BaseTarotService {
public:
    /// The fighter has changed by then, and stays so for good.
    void intercept(Callback<> onEnded) override;

private:
    static constexpr double INIT_DELAY = 0.5;

    void prepare() override;
    void activate() override;
    void act() override;
    void onFailure() override;
    void onDispose() override;

    double calculateHealthRatio() const;
    proto::CharacterCardTO createCard(const std::string& refId, int level) const;
    /// Changes the fighter's values at once, and loads the card's assets.
    void become(const proto::CharacterCardTO& card);
    void loadFighterAssets();
    void whenFighterLoaded(Step step);
    void rebuildGraphic();
    void unloadOldAssets();
    void refreshIcons();

    void revealChange();
    void revert();
    void revealRevert();

    double _duration = 0;
    std::shared_ptr<rules::FormulaExpression> _formula;

    std::shared_ptr<Character> _affectedPlayer;
    std::string _oldCharacterId;
    int _originalLevel = 0;
    /// The side's own, although its leader may be the one who is changed.
    ContentPtr<LeaderSkillVO> _leaderSkill;
    double _healthRatio = 1;
    /// Those of the card that it was before the last change.
    std::vector<std::string> _oldAssets;
    /// What it was, for as long as the change has not been shown.
    std::optional<proto::CharacterCardTO> _cardToRestore;

    bool _isFighterLoaded = false;
    Callback<> _onFighterLoaded;
    /// Owns the waits for the time and for the victory.
    Scope _untilRevert{*this};
};

} // namespace tarrowind
