/*
 * Builds the requests that sign a device in and fetch its player. Each constructor settles the
 * optional fields once, and buildReq copies them onto the request that the base class has begun.
 */
#include "game/features/startup/LoginCommands.h"

#include "game/utils/DeviceHelper.h"
#include "proto/Operations.h"

namespace tarrowind {

AllInOneLoginCommand::AllInOneLoginCommand(std::optional<std::string> cinta,
                                           const std::optional<std::string>& gameServiceId)
    : _cinta(std::move(cinta))
{
    // An empty id counts as none. At most one of the two fields is set: _gameCenterId on iOS,
    // _googlePlayId on any other platform.
    if (gameServiceId && !gameServiceId->empty())
        (DeviceHelper::isIOS() ? _gameCenterId : _googlePlayId) = gameServiceId;
}

proto::ReqRepType AllInOneLoginCommand::requestType() const
{
    return proto::ReqRepType::AllInOneLogin;
}

proto::BaseReq AllInOneLoginCommand::buildReq() const
{
    auto request = AbstractRpcCommand::buildReq();
    request.reqAllInOneLogin =
        proto::ReqAllInOneLogin{.cinta = _cinta, .gameCenterId = _gameCenterId, .googlePlayId = _googlePlayId};
    return request;
}

SyncPlayerCommand::SyncPlayerCommand(std::string langId, std::optional<std::string> username)
    : _langId(std::move(langId))
{
    // An empty name leaves _username unset, so the request carries no name instead of a blank one.
    if (username && !username->empty())
        _username = std::move(username);
}

proto::ReqRepType SyncPlayerCommand::requestType() const
{
    return proto::ReqRepType::SyncPlayer;
}

proto::BaseReq SyncPlayerCommand::buildReq() const
{
    auto request = AbstractRpcCommand::buildReq();
    request.reqSyncPlayer = proto::ReqSyncPlayer{.username = _username, .langId = _langId};
    return request;
}

} // namespace tarrowind
