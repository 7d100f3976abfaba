#pragma once

#include "engine/ui/TapTracker.h"
#include "game/ui/SpriteBase.h"
#include "proto/Rewards.h"

namespace tarrowind {

class Button;
class Label;
class Movie;

/// A stake tag under a chest: what a pick costs, with its currency. Taps trigger it like the chest.
class GambleBetContainer : public SpriteBase {
public:
    GambleBetContainer();

    /// Set both before the tag arrives.
    void setBetAmount(int amount) { _betAmount = amount; }
    void setIsGems(bool isGems) { _isGems = isGems; }
    int betAmount() const { return _betAmount; }
    bool isGems() const { return _isGems; }

    Signal<> onTriggered;

protected:
    void onInitialize() override;

private:
    int _betAmount = 0;
    bool _isGems = false;
};

/// The three chests of a gamble with their stake tags and caption. Which one is picked makes no difference: the
/// server settled the outcome before.
class GambleChests : public SpriteBase {
public:
    explicit GambleChests(proto::DailyRewardsTO day);

    /// Once, at the first pick of a chest or a tag.
    Signal<> boxClickedSignal;
    /// At the end of the entrance.
    Signal<> animationFinishedSignal;

    void startAnimation();

    /// In gems only for a day without a coin cost. A day with both costs is charged its coins, so its tags show the
    /// coin stake and a pick the coin shower, rather than the gem stake that the day also names: the tags show what
    /// the gamble takes.
    static bool stakeIsGems(const proto::DailyRewardsTO& day);
    static int stake(const proto::DailyRewardsTO& day);
    /// The effect of a pick: what is charged falls. Null for a day without a stake.
    static const char* showerFor(const proto::DailyRewardsTO& day);

protected:
    void onInitialize() override;
    void onAddedToStage() override;
    void onDispose() override;

private:
    struct Chest {
        std::shared_ptr<Container> holder;
        std::shared_ptr<Movie> movie;
        std::unique_ptr<TapTracker> taps;
    };

    void pick(DisplayObject& picked);

    proto::DailyRewardsTO _day;
    std::vector<Chest> _chests;
    std::vector<std::shared_ptr<GambleBetContainer>> _tags;
    std::shared_ptr<LayoutGroup> _caption;
    bool _picked = false;
};

/// The chest that opens on the outcome, with the sign of a win or of no luck.
class GambleChestResult : public SpriteBase {
public:
    explicit GambleChestResult(bool won);

    /// When both movies have reached their last frame.
    Signal<> animationFinishedSignal;

    void playAnimation();
    bool hasWon() const { return _won; }

protected:
    void onInitialize() override;
    void onDispose() override;

private:
    void onFrame(double seconds);

    bool _won;
    std::shared_ptr<Movie> _chest;
    std::shared_ptr<Movie> _sign;
    Scope _frames{*this};
};

} // namespace tarrowind
