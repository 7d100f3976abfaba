/*
 * Builds the language change request: it starts from the base class's request and adds the id
 * given at construction.
 */
#include "game/features/settings/language/LanguageChangeRPCCommand.h"

#include "proto/Operations.h"

namespace tarrowind {

proto::ReqRepType LanguageChangeRPCCommand::requestType() const
{
    return proto::ReqRepType::LangChange;
}

proto::BaseReq LanguageChangeRPCCommand::buildReq() const
{
    auto request = AbstractRpcCommand::buildReq();
    request.reqLangChange = proto::ReqLangChange{.langId = _languageId};
    return request;
}

} // namespace tarrowind
