#pragma once

#include "game/ui/popups/PopupBase.h"
#include "proto/Rewards.h"

#include <array>

namespace tarrowind {

class Button;
class CurrencyDisplay;
class DailyRewardItem;
class GambleChestResult;
class GambleChests;
class Image;
class Movie;
class Quad;
class Scale9Image;

/// What the claim popup asks for when the player claims.
struct DailyRewardClaimClickedEvent : Event {
    DailyRewardClaimClickedEvent(EventType<DailyRewardClaimClickedEvent> type, bool hasGambled, bool gambleResult)
        : Event(type), hasGambled(hasGambled), gambleResult(gambleResult)
    {
    }

    bool hasGambled;
    bool gambleResult;
};

/// Today's reward on a table. With a gamble on offer that the player can pay, three chests follow: a pick pays the
/// stake and shows whether every reward comes twice, while the claim button takes them as they are. Then the
/// rewards fly into the backpack and the counters, and the popup closes by itself. Should the server's clock have
/// gone back meanwhile to the day of the last claim or before it, a reply having told the game so, the day is no
/// longer due: the popup closes unclaimed rather than send a claim that the server refuses.
class DailyRewardPopUp : public PopupBase {
public:
    static constexpr EventType<Event> REQUEST_GAMBLE_STATUS{"DailyRewardPopUp.REQUEST_GAMBLE_STATUS"};
    static constexpr EventType<DailyRewardClaimClickedEvent> CLAIM_CLICKED{"DailyRewardPopUp.CLAIM_CLICKED"};

    DailyRewardPopUp();

    /// The server's outcome of the gamble, which a chest pick only reveals.
    void setGambleResult(bool hasWon);

    bool isGambleAllowed() const { return _gambleAllowed; }
    /// Whether the day offers a gamble that this balance pays for.
    static bool gambleAllowed(const proto::DailyRewardsTO& day, int coins, int gems);

protected:
    void onInitialize() override;
    void onAddedToStage() override;
    void animateIn() override;
    void onDispose() override;

private:
    void placeRewards();
    void onTitleIn();
    void gambleCheck();
    void startGambleScene();
    void onChestsShown();
    void onChestPicked();
    void onResultShown();
    void showClaimButton();
    void hideClaimButton();
    void onClaimButton();
    /// Whether the claim may go: false once the popup has closed unclaimed.
    bool claimStillDue();
    void sendClaim();
    void collectRewards();
    void flyTo(DisplayObject& target, const std::vector<DailyRewardItem*>& items, Callback<> onPulse);
    CurrencyDisplay& stakeCounter();

    proto::DailyRewardsTO _day;
    bool _gambleAllowed = false;
    bool _gambled = false;
    bool _gambleResult = false;
    bool _hasOutcome = false;
    bool _waitsForOutcome = false;
    bool _claimSent = false;
    bool _collecting = false;
    double _coinsAtClaim = 0;
    double _gemsAtClaim = 0;

    std::shared_ptr<Scale9Image> _background;
    std::shared_ptr<Image> _title;
    std::shared_ptr<Container> _tableGroup;
    std::shared_ptr<Movie> _table;
    /// Left, centre and right.
    std::array<std::shared_ptr<DailyRewardItem>, 3> _items;
    std::shared_ptr<GambleChests> _chests;
    std::shared_ptr<GambleChestResult> _result;
    std::shared_ptr<CurrencyDisplay> _gemCounter;
    std::shared_ptr<CurrencyDisplay> _coinCounter;
    std::shared_ptr<Image> _backpack;
    std::shared_ptr<Button> _claimButton;
    std::shared_ptr<Quad> _flash;
    Signal<> _outcomeArrived;
    Scope _frames{*this};
};

} // namespace tarrowind
