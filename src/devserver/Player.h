#pragma once

#include "devserver/Periods.h"
#include "devserver/World.h"
#include "proto/Account.h"
#include "rules/Harvestable.h"

namespace tarrowind::devserver {

/// The rules of spending and granting, applied to one stored account at one moment. They mirror what the game does
/// to its own copy. A rule that is broken throws a `Refusal`.
class Player {
public:
    static constexpr int TEAM_COUNT = 5;
    static constexpr std::size_t TEAM_SIZE = 4;

    Player(const World& world, proto::StoredAccount& account, Time now) : _world(world), _account(account), _now(now) {}

    const World& world() const { return _world; }
    Time now() const { return _now; }
    proto::StoredAccount& account() { return _account; }
    proto::AccountProgress& progress() { return *_account.progress; }
    proto::PlayerStateTO& state() { return *progress().state; }
    proto::PlayerProfileTO& profile() { return *state().profile; }
    proto::PlayerTokenTO& tokens() { return *state().playerTokens; }

    void spend(proto::Currency currency, std::int64_t amount);
    void addCoins(int amount);
    void addGems(int amount);
    void addResource(const std::string& id, int amount);
    void spendResources(const std::vector<rules::ResourceAmount>& costs);
    rules::Harvestable energy();
    void setEnergy(const rules::Harvestable& energy);
    /// The running timed package of that type, or null.
    proto::ShopProductExpirationTO* package(proto::ProductType type);
    /// Forgets the timed packages that have run out, so that none runs again when the clock goes back before its end.
    /// Whether any was forgotten.
    bool dropEndedPackages();

    int newCardId() { return ++progress().lastCardId; }
    void addCard(const proto::CharacterCardTO& card);
    /// Adds a card at level 1 under a new id.
    proto::CharacterCardTO grantCard(const std::string& refId);
    proto::CharacterCardTO& card(int id);
    void removeCard(int id);
    proto::List<std::int32_t>& activeTeam();
    proto::List<proto::CharacterCardTO> teamCards();

    void unlockTarot(const std::string& id);
    Time& tarotUsedTime(const std::string& id);
    int tarotUsesLeft(const std::string& id);

    bool hasToken(const std::string& id);
    void earnToken(const std::string& id);
    bool isUnlocked(const proto::LocationTO& location);
    void setCookie(const std::string& name, const std::optional<std::string>& value);
    proto::LocationGuaranteeRewardTO& guarantees(const proto::LocationTO& location);

    void addHonour(int points);
    /// Stamps the notification and keeps it until the game acknowledges it.
    void notify(proto::NotificationTO notification);
    void mailGems(int amount, const std::string& title, const std::string& message);

    /// Keeps what the account held at its latest request when the clock has gone back since: what grows or runs out
    /// with time goes back as far, while what follows the calendar stays. Then takes this moment as the latest.
    void followClock();

    /// Ends the player's hold on a layer of the location, if any, and records how long it lasted.
    std::optional<proto::PVPLayerOccupiedLengthTO> leaveLayer(const std::string& locationId);
    /// Records when the holding began of each layer that an edit of the account gave without saying so: a layer
    /// not held before (or another layer of its location), or one that had no start. See `givenHoldingStart`.
    void startGivenHoldings(const proto::AccountProgress& before);

private:
    void spendEnergy(std::int64_t amount);
    /// A layer with no recorded start has been held since its harvest time, the one moment that its record gives,
    /// or from now on when that is unset or yet to come.
    Time givenHoldingStart(proto::PvPOccupyTO& held) const;

    const World& _world;
    proto::StoredAccount& _account;
    Time _now;
};

} // namespace tarrowind::devserver
