/*
 * Defines the exceptions by which the model reports a broken rule. They share one base that
 * carries a numeric code, so a handler can catch the base and read errorCode, or catch a derived
 * type for the values involved. Catch them by reference, as a copy into the base loses those
 * values.
 */
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace tarrowind {

// A new exception type needs a code of its own here, since a handler of the base has only the code
// to tell the types apart.
struct ErrorCodes {
    static constexpr std::uint32_t PLAYER_NOT_OWN_CARD = 300;
    static constexpr std::uint32_t PLAYER_HAS_NO_TEAM_CARD = 301;
    static constexpr std::uint32_t PLAYER_TOPUP_NEGATIVE_COINS = 302;
    static constexpr std::uint32_t PLAYER_INVALID_SPENDING = 303;
    /// Reserved: nothing raises it.
    static constexpr std::uint32_t NO_ENOUGH_RESOURCE_HARVESTED = 304;
    static constexpr std::uint32_t PLAYER_TOPUP_NEGATIVE_GEMS = 305;
    static constexpr std::uint32_t MAP_IS_LOCKED = 407;
    static constexpr std::uint32_t ENCHANT_NOT_AVAILABLE = 408;
    static constexpr std::uint32_t CARD_MAX_LEVELLED = 409;
};

/// A broken rule of the model: a state that the screens should have prevented. It undoes nothing.
struct UnexpectedStateException : std::runtime_error {
    explicit UnexpectedStateException(std::uint32_t code, const std::string& message = "")
        : std::runtime_error(message), errorCode(code)
    {
    }

    std::uint32_t errorCode;
};

// The one type here that fills in the message: for card 17, what() gives "cardId=17" and errorCode
// is 300.
struct PlayerNotOwnCard : UnexpectedStateException {
    explicit PlayerNotOwnCard(int cardId)
        : UnexpectedStateException(ErrorCodes::PLAYER_NOT_OWN_CARD, "cardId=" + std::to_string(cardId)), cardId(cardId)
    {
    }

    int cardId;
};

struct PlayerHasNoTeamCard : UnexpectedStateException {
    PlayerHasNoTeamCard() : UnexpectedStateException(ErrorCodes::PLAYER_HAS_NO_TEAM_CARD) {}
};

// Keeps the amount as given; the constructor does not check its sign, and what() is empty.
struct PlayerTopupNegativeCoins : UnexpectedStateException {
    explicit PlayerTopupNegativeCoins(int coins)
        : UnexpectedStateException(ErrorCodes::PLAYER_TOPUP_NEGATIVE_COINS), coins(coins)
    {
    }

    int coins;
};

struct PlayerTopupNegativeGems : UnexpectedStateException {
    explicit PlayerTopupNegativeGems(int gems)
        : UnexpectedStateException(ErrorCodes::PLAYER_TOPUP_NEGATIVE_GEMS), gems(gems)
    {
    }

    int gems;
};

// What is owned is stored as amount, what was to be spent as spending: (50, 80, "coins") tells of
// 50 coins against a price of 80.
struct InvalidResourceSpendingException : UnexpectedStateException {
    InvalidResourceSpendingException(int owned, int spending, std::string spendType)
        : UnexpectedStateException(ErrorCodes::PLAYER_INVALID_SPENDING), amount(owned), spending(spending),
          spendType(std::move(spendType))
    {
    }

    int amount;
    int spending;
    /// "coins", "gems" or a resource id.
    std::string spendType;
};

// In the initialiser, the name inside std::move is the parameter, which is empty afterwards; read
// the member instead.
struct MapIsLocked : UnexpectedStateException {
    explicit MapIsLocked(std::string mapRefId)
        : UnexpectedStateException(ErrorCodes::MAP_IS_LOCKED), mapRefId(std::move(mapRefId))
    {
    }

    std::string mapRefId;
};

// The pattern size comes before the level; both are int, so swapped arguments would compile.
struct EnchantNotAvailable : UnexpectedStateException {
    EnchantNotAvailable(std::string refId, int patternSize, int level)
        : UnexpectedStateException(ErrorCodes::ENCHANT_NOT_AVAILABLE), refId(std::move(refId)),
          patternSize(patternSize), level(level)
    {
    }

    std::string refId;
    int patternSize;
    int level;
};

// The limit comes before the card's own level, again two ints that the compiler cannot tell apart.
struct CardReadyMaxLevelled : UnexpectedStateException {
    CardReadyMaxLevelled(int cardId, int maxLevel, int level)
        : UnexpectedStateException(ErrorCodes::CARD_MAX_LEVELLED), cardId(cardId), maxLevel(maxLevel), level(level)
    {
    }

    int cardId;
    int maxLevel;
    int level;
};

} // namespace tarrowind
