#pragma once

#include "base/Callback.h"
#include "game/model/player/PlayerProfile.h"
#include "game/model/player/PlayerToken.h"
#include "proto/Battle.h"
#include "proto/Leaderboards.h"
#include "proto/Locations.h"

namespace tarrowind {

class AbstractAuditChange;
class PvPMapMatch;
class TimeProductPackage;

/// A player's state between two syncs. What the server must hear of is changed here first and then
/// reported as an audit change.
class GamePlayer : public Object {
public:
    /// Another player, made to be looked at, reports nothing.
    enum class Role { SignedIn, Display };

    using TimedPackages = std::map<proto::ProductType, std::shared_ptr<TimeProductPackage>>;

    /// Whether the state's bounds (`checkPlayerStateBounds`) are still to be weighed against the content in use, or
    /// have been, against the content that it meets, off the game thread.
    enum class Bounds { Weigh, Weighed };

    /// Throws for a state without profile, energy or (when signed in) tokens, or one past its bounds.
    explicit GamePlayer(const proto::PlayerStateTO& state, Role role = Role::SignedIn, Bounds bounds = Bounds::Weigh);

    /// The location that the last victory unlocked, until the map has shown it.
    std::optional<std::string> nextLocationId;
    /// The battle that the server held at the sync. One without layers has ended, its result unseen.
    std::optional<proto::BattleTO> ongoingBattle;
    /// Set when the layer just won had been taken meanwhile.
    std::optional<proto::PvPConflict> pvpConflict;

    const std::string& clide() const { return _clide; }
    PlayerProfile& profile() { return _profile; }
    const PlayerProfile& profile() const { return _profile; }
    PlayerToken& playerTokens() { return _tokens; }
    const PlayerToken& playerTokens() const { return _tokens; }

    // Changes that are reported.
    void saveProfileName(const std::string& name);
    void saveTeamCards();
    void saveTeamSwitch();
    void enchantCard(int cardId);
    void disenchantCard(int cardId);
    /// Takes every level that the experience pays for; true if there was one.
    bool levelUp();
    void setCookie(const std::string& name, const std::string& value);
    void removeCookie(const std::string& name);
    void finishOnboarding(const std::vector<std::string>& tutorialKeys);
    /// Queues the switches with the next batch of changes.
    void updateSettings();
    /// Sends the switches at once, so that a window closed or a reload begun soon after finds the player's choice kept.
    void saveSettings();

    // Cards.
    /// Follows the server's consent, so nothing is reported.
    void evolveCard(int cardId, std::span<const int> materialIds, proto::Currency currency);
    void updateOwnedCards(const std::string& refId);
    /// `onDropped` follows if the request is given up unanswered.
    void callToArmsBuyCard(bool useGems, Callback<proto::BaseResp&> onSuccess, Callback<> onDropped = {});
    void callToArmsBulkBuyCard(bool useGems, Callback<std::vector<proto::CharacterCardTO>> onSuccess,
                               Callback<> onDropped = {});

    bool isMapLocked(std::string_view locationId) const;
    bool hasEnoughResources(std::span<const Resource> requirements) const;

    // Stamina, now.
    int getCurrentEnergyAmount() const;
    /// Milliseconds.
    double getNextEnergyRemainingTime() const;
    bool isCurrentEnergyFull() const;

    // PvP. The getters give null for a location without a record.
    bool isPvPLocationMatchAvailable(std::string_view locationId) const { return _pvpMatches.contains(locationId); }
    std::shared_ptr<const PvPMapMatch> getPvPLocationMatch(std::string_view locationId) const;
    /// Past `MAX_STATE_CARDS` opponents in all, the matches stored longest ago are let go, the newest never: the
    /// entry of a location without a match asks for one anew, as it does for one never matched.
    void addPvPLocationMatch(const proto::PvPMapMatchTO& match);
    void clearPvPData();
    const proto::PVPPreviousOccupiedLocationsTO* getPreviouslyOccupiedPvPData(std::string_view locationId) const;
    void updatePreviouslyOccupiedLocations(const std::string& locationId, const proto::PVPLayerOccupiedLengthTO& layer);
    void setPvPPreviousDataLocations(std::span<const proto::PVPPreviousOccupiedLocationsTO> locations);
    void clearPreviousLocationPvPData(const std::string& locationId) { _previousOccupations.erase(locationId); }

    // Progress towards guaranteed rewards.
    void updateRewardGuaranteeChanceData(const std::string& locationId, std::span<const std::string> rewardIds);
    const proto::GuaranteeRewardProgressTO* getBattleRewardGuaranteeChanceProgressData(std::string_view locationId,
                                                                                       std::string_view rewardId) const;

    // When each tarot card was last used: 0 for never, NaN for an unknown card.
    double getTarotLastUsedTime(std::string_view tarotId) const;
    void updateTarotUsedTimes(const proto::TarotUsedTimeTO& used);
    void resetTarotUsedTimes(const std::string& tarotId) { _tarotUsedTimes[tarotId] = 0; }

    // Timed packages: at most one of each type.
    const TimedPackages& timedPackages() const { return _timedPackages; }
    bool hasTimeProduct(proto::ProductType type) const { return _timedPackages.contains(type); }
    std::shared_ptr<TimeProductPackage> getTimeProduct(proto::ProductType type) const;
    void setExpirationProduct(const proto::ShopProductExpirationTO& expiration);
    void clearTimedCurrency(proto::ProductType type);

    /// The server moves what grows back or runs out when its clock is set back, and the signed-in player follows.
    void followClockSetBack(double milliseconds);
    /// Ends the packages whose end has come since their last tick.
    void endPackagesThatHaveRunOut();

    /// The results that are still to be announced.
    const std::vector<proto::LeaderboardWinDataTO>& leaderBoardWins() const { return _leaderboardWins; }
    void clearLeaderBoardWins() { _leaderboardWins.clear(); }

    bool hasClaimedCollectionReward(std::string_view collectionId) const;
    void setCollectionRewardClaimed(const std::string& collectionId);

protected:
    void onDispose() override;

private:
    template <class T>
    using ByText = std::map<std::string, T, std::less<>>;

    void report(const AbstractAuditChange& audit) const;
    /// Makes the change between the two snapshots of its audit.
    void reportChange(AbstractAuditChange&& audit, const std::function<void()>& change) const;
    void flushReports() const;

    Role _role;
    std::string _clide;
    PlayerProfile _profile;
    PlayerToken _tokens;
    bool _hasRefusedCookies = false;
    std::vector<proto::LeaderboardWinDataTO> _leaderboardWins;
    std::vector<std::string> _claimedCollectionIds;
    ByText<std::shared_ptr<const PvPMapMatch>> _pvpMatches;
    /// When each match was stored, counted from 1, and the opponents of all of them.
    ByText<std::uint64_t> _pvpMatchArrivals;
    std::uint64_t _pvpArrivals = 0;
    std::size_t _pvpMatchCards = 0;
    ByText<proto::PVPPreviousOccupiedLocationsTO> _previousOccupations;
    ByText<proto::LocationGuaranteeRewardTO> _guaranteeProgress;
    ByText<double> _tarotUsedTimes;
    TimedPackages _timedPackages;
};

} // namespace tarrowind
