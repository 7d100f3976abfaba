#pragma once

#include "game/model/cards/CharacterCard.h"
#include "proto/Currency.h"
#include "proto/PvP.h"
#include "rules/Harvestable.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace tarrowind {

class GamePlayer;
class TarotCard;

/// What the player owns and has reached, under the rules for spending and topping up. A broken rule throws
/// (see RuleErrors.h). Gains and spends become usage events; telling the server is the caller's affair.
class PlayerProfile {
public:
    static constexpr int TEAM_COUNT = 5;

    PlayerProfile(const proto::PlayerProfileTO& profile, GamePlayer& player);

    const std::string& clide() const { return _clide; }
    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }
    const std::string& lang() const { return _lang; }
    void setLang(std::string lang) { _lang = std::move(lang); }
    double lastLoginTime() const { return _lastLoginTime; }
    /// Empty when there is none.
    const std::string& lastLocationRefId() const { return _lastLocationRefId; }
    void setLastLocationRefId(std::string id) { _lastLocationRefId = std::move(id); }

    // Experience.
    int xp() const { return _xp; }
    void setXp(int xp) { _xp = xp; }
    int level() const { return _level; }
    void levelUp();

    // Currencies. The source is one of those in `Constants`.
    int coins() const { return _coins; }
    int gems() const { return _gems; }
    /// Coins or gems, by the currency; the profile keeps no other, so any other is none.
    int balance(proto::Currency currency) const;
    void topupCoins(int amount, std::string_view source);
    void topupGems(int amount, std::string_view source);
    void spendCoins(int amount, std::string_view source);
    void spendGems(int amount, std::string_view source);

    // What a reply has paid and the game adds only later, when a screen shows it.
    struct Credit {
        int xp = 0;
        int coins = 0;
        int gems = 0;
    };
    using CreditTicket = std::uint64_t;
    /// Holds back such a payment until it is added. The server holds it already, so the balances that a change
    /// reports meanwhile count it (`heldBackCredit`). No two tickets are alike, whatever the profile.
    CreditTicket holdBackCredit(const Credit& credit);
    /// As the payment is added. False when this profile does not hold it back: released already, or another's.
    bool releaseCredit(CreditTicket ticket);
    /// All that is held back.
    Credit heldBackCredit() const;

    // Stamina.
    const rules::Harvestable& energy() const { return _energy; }
    void setEnergy(const proto::HarvestableTO& energy);
    void spendEnergy(int points, double serverTime);
    /// The server spends by its own clock when the request that carries the spend reaches it, which the game learns
    /// from the reply: the latest spend is made again at that time, so that a store full by then drops its growth
    /// beyond the cap there, as the server's does, and one that a stamina package waived is made after all when the
    /// package had ended by then. Nothing when the store has changed since the spend.
    void settleEnergySpend(double serverTime);
    void topupEnergy(int points);
    /// Keeps the stamina and the arena's harvests as they stood when the clock is set back by so many milliseconds.
    void followClockSetBack(double milliseconds);

    // Resources.
    const std::vector<Resource>& resources() const { return _resources; }
    /// Null without an entry; valid until the next top-up.
    const Resource* getResource(std::string_view id) const;
    void spendResource(int amount, const std::string& id);
    void topupResource(int amount, const std::string& id);

    // Cards.
    const std::map<int, std::shared_ptr<CharacterCard>>& getCharacters() const { return _characters; }
    std::shared_ptr<CharacterCard> getCharacterById(int id) const;
    bool hasCharacter(int id) const { return _characters.contains(id); }
    /// Every stage of one hero: the cards whose template id, up to its first "_", is this text.
    CharacterCards getCharactersByStringId(std::string_view id) const;
    void addCharacter(std::shared_ptr<CharacterCard> card, std::optional<std::string_view> source = {});
    std::shared_ptr<CharacterCard> addCharacterFromReward(const proto::BattleRewardTO& reward);
    void removeCharacter(int id);
    void evolveCharacter(int id, std::span<const int> materialIds);
    void enchantCharacter(int id);
    void disenchant(int id);

    // Teams. The first card of a team is its leader.
    int activeTeamIndex() const { return _activeTeam; }
    void setActiveTeam(int index, bool report);
    const std::vector<int>& currentTeamCharacterIds() const { return _teams[_activeTeam]; }
    void setCurrentTeamCharacterIds(std::vector<int> ids) { _teams[_activeTeam] = std::move(ids); }
    std::vector<int> getTeamCardIdsInArray() const { return currentTeamCharacterIds(); }
    CharacterCards currentTeamCharacterCards() const;
    std::shared_ptr<CharacterCard> getTeamLeader() const;
    bool isTeamEmpty() const { return currentTeamCharacterIds().empty(); }
    bool isCardIdInTheTeam(int id) const;
    bool isCardIdInAnyTeam(int id) const;
    /// Appends when no card is taken out, removes when none is put in.
    void swapCardInTeam(const CharacterCard* takenOut, const CharacterCard* putIn);
    int getTotalHeath() const { return teamTotal(&CharacterCard::getHealth); }
    int getTotalAttack() const { return teamTotal(&CharacterCard::getAttack); }
    int getTotalDefence() const { return teamTotal(&CharacterCard::getDefence); }
    double getTotalSpeed() const;

    // Tarot cards: one for each in the content, locked or not.
    const std::vector<std::shared_ptr<TarotCard>>& tarotCards() const { return _tarotCards; }
    std::shared_ptr<TarotCard> getTarotCard(std::string_view id) const;
    const std::shared_ptr<TarotCard>& equippedTarotCard() const { return _equippedTarotCard; }
    /// Equips an unlocked card, or with no id none.
    void setTarotCard(const std::optional<std::string>& id);
    void unlockTarotCard(const std::string& id);
    bool isTarotCardUnlocked(std::string_view id) const;
    bool isTarotCardLocked(std::string_view id) const;

    // The PvP layers that the player holds.
    /// Null for none; valid until the occupations change.
    proto::PvPOccupyTO* getOccupiedLocation(std::string_view locationId);
    void setOccupiedLocation(const proto::PvPOccupyTO& occupation);
    void removeOccupiedLocation(std::string_view locationId);
    void clearOccupiedLocations() { _occupations.clear(); }

    // The daily reward.
    int lastClaimedRewardId() const { return _lastClaimedRewardId; }
    double lastClaimedRewardTime() const { return _lastClaimedRewardTime; }
    /// A time of NaN or an id of -1 leaves that value as it is.
    void updateDailyRewardData(double time, int rewardId);

private:
    void fillTarotCards(const proto::PlayerProfileTO& profile);
    void fillTeams(const proto::PlayerProfileTO& profile);
    void fillResources(const proto::PlayerProfileTO& profile);

    void spend(int& purse, int amount, std::string_view source, const char* spendType, std::string_view event);
    Resource* findResource(std::string_view id);
    std::shared_ptr<CharacterCard> ownedCard(int id) const;
    int teamTotal(int (CharacterCard::*stat)() const) const;

    GamePlayer& _player;
    std::string _clide;
    std::string _name;
    std::string _lang;
    std::string _lastLocationRefId;
    double _lastLoginTime;
    int _xp;
    int _level;
    int _coins;
    int _gems;
    std::vector<std::pair<CreditTicket, Credit>> _heldBackCredit;
    rules::Harvestable _energy;
    /// The latest spend, until its reply: the points, and the store before and after it.
    struct EnergySpend {
        int points;
        rules::Harvestable before;
        double after;
        /// The end of the stamina package that waived it, if one did.
        std::optional<double> waivedUntil;
    };
    std::optional<EnergySpend> _unsettledSpend;
    std::vector<Resource> _resources;
    std::map<int, std::shared_ptr<CharacterCard>> _characters;
    std::array<std::vector<int>, TEAM_COUNT> _teams;
    int _activeTeam = 0;
    std::vector<std::shared_ptr<TarotCard>> _tarotCards;
    std::shared_ptr<TarotCard> _equippedTarotCard;
    std::vector<proto::PvPOccupyTO> _occupations;
    int _lastClaimedRewardId;
    double _lastClaimedRewardTime;
};

} // namespace tarrowind
