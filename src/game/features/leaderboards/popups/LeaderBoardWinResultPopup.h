#pragma once

#include "game/ui/popups/PopupBase.h"
#include "proto/Leaderboards.h"

namespace tarrowind {

class ExtendedAssetManager;
class Image;
class Movie;

/// The claim button of a result popup that was opened for claiming.
struct LeaderBoardWinClaimEvent : Event {
    LeaderBoardWinClaimEvent(EventType<LeaderBoardWinClaimEvent> type, proto::LeaderboardWinDataTO winData)
        : Event(type), winData(std::move(winData))
    {
    }

    proto::LeaderboardWinDataTO winData;
};

/// The heading over the chest, between two flourishes that spread as it fades in.
class AnimatedLeaderBoardRewardTitle : public SpriteBase {
public:
    static constexpr double HEIGHT = 80;

    AnimatedLeaderBoardRewardTitle();

    Signal<> animationFinishedSignal;

    void startAnimation();

protected:
    void onInitialize() override;
    void onAddedToStage() override;

private:
    void hideAll();

    std::shared_ptr<Label> _text;
    std::shared_ptr<Image> _left;
    std::shared_ptr<Image> _right;
};

/// A week or month that has ended with a prize: a chest that bursts open on the result, and a claim button.
class LeaderBoardWinResultPopup : public PopupBase {
public:
    static constexpr EventType<LeaderBoardWinClaimEvent> CLAIM_REWARD{"LeaderBoardWinResultPopUp.CLAIM_REWARD"};

    LeaderBoardWinResultPopup();

    /// The button was pressed, claiming or not: the player has been told of the win. Fires after the claim.
    Signal<> answered;

    /// With `shouldClaim` off the button only closes the popup: the rewards were credited at the sync.
    void setData(proto::LeaderboardWinDataTO win, bool shouldClaim);

protected:
    void onInitialize() override;
    void onAnimateInComplete() override;
    void onDispose() override;

private:
    static constexpr char LIBRARY[] = "leaderboardAnimations";

    void fillResult();
    void onLoad(double progress);
    void openChest();
    void showResult();
    void claim();

    proto::LeaderboardWinDataTO _win;
    bool _shouldClaimReward = false;
    std::shared_ptr<AnimatedLeaderBoardRewardTitle> _heading;
    std::shared_ptr<ExtendedAssetManager> _assets;
    std::shared_ptr<Movie> _shutChest;
    std::shared_ptr<Movie> _openChest;
    std::shared_ptr<LayoutGroup> _contentGroup;
    std::shared_ptr<Label> _title2;
    std::shared_ptr<Image> _rankBanner;
    std::shared_ptr<Label> _rankLabel;
    std::shared_ptr<Label> _playerHonourLabel;
    std::shared_ptr<LayoutGroup> _rewardsContainer;
    std::shared_ptr<Button> _claimButton;
    bool _isClaimable = false;
};

} // namespace tarrowind
