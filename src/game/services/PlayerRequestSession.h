#pragma once

#include "game/rpc/RequestSession.h"

namespace tarrowind {

/// The request queue's view of the signed-in account, its player and the content.
class PlayerRequestSession final : public RequestSession {
public:
    proto::ServerHeaderReq header() const override;
    Balances balances() const override;
    std::string text(std::string_view id) const override;
    void deliverNotifications(const proto::List<proto::NotificationTO>& notifications) override;
};

} // namespace tarrowind
