#pragma once

#include "proto/Envelope.h"
#include "proto/Operations.h"

#include <string>
#include <string_view>
#include <vector>

namespace tarrowind {

/// What the request queue reads from the rest of the game: the header that each request carries, the balances
/// that an audit change quotes before and after, the texts of its popups, and where a reply's notifications go.
/// The services implement it (`services/PlayerRequestSession`), so that the queue knows nothing of the player.
class RequestSession {
public:
    struct Balances {
        int xp = 0;
        int level = 0;
        int coins = 0;
        int gems = 0;
    };

    virtual ~RequestSession() = default;

    /// The account's ticket and the versions of the art and content that the game holds.
    virtual proto::ServerHeaderReq header() const = 0;

    /// The signed-in player's figures.
    virtual Balances balances() const = 0;

    /// A text in the player's language.
    virtual std::string text(std::string_view id) const = 0;

    /// Hands on what a reply brought for the player.
    virtual void deliverNotifications(const proto::List<proto::NotificationTO>& notifications) = 0;
};

} // namespace tarrowind
