#include "game/rpc/AuditChangeCommand.h"
#include "game/rpc/socket/SocketGatewayClientEncoder.h"
#include "game/rpc/socket/SocketReader.h"
#include "support/Hex.h"

#include <gtest/gtest.h>

namespace tarrowind {
namespace {

TEST(Envelope, ARequestFrameHasTheBytesThatTheServerExpects)
{
    const proto::BaseReq body{.type = proto::ReqRepType::SyncPlayer,
                              .reqSyncPlayer = proto::ReqSyncPlayer{.langId = "en"}};

    EXPECT_EQ(SocketGatewayClientEncoder::encode({"1.0"}, {}, proto::encode(body)),
              fromHex("00 00 00 21  00 00 00 05  0A 03 31 2E 30  00 00 00 06  0A 00 12 00 18 00 "
                      "08 CD 08 A2 1F 04 12 02 65 6E"));
}

TEST(Envelope, OnlyTheFirstFrameAfterARequestIsItsReply)
{
    const std::string success = fromHex("00 00 00 1B  00 00 00 03  08 C8 01  00 00 00 03  08 C8 01 "
                                        "08 01 18 80 80 C1 B5 F4 29");
    const std::string maintenance = fromHex("00 00 00 0B  00 00 00 03  08 F7 03");
    SocketReader reader(100);
    reader.append(maintenance + maintenance.substr(0, 2));
    reader.awaitReply();
    reader.append(maintenance.substr(2) + success + maintenance + maintenance.substr(0, 1));

    const auto reply = reader.readData();
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->proxyResp.status, proto::ProxyStatus::PROXY_OK);
    EXPECT_EQ(reply->serverHeaderResp->status, proto::ServerStatus::SERVER_OK);
    EXPECT_EQ(reply->serverResp->type, proto::ReqRepType::AuditChange);
    EXPECT_EQ(reader.takeUnaskedCount(), 2U) << "both frames that began before the request";

    EXPECT_FALSE(reader.readData());
    EXPECT_EQ(reader.takeUnaskedCount(), 1U) << "the one after the reply";
    EXPECT_EQ(reader.getLastData().size(), 1U);

    reader.awaitReply();
    reader.append(maintenance.substr(1) + maintenance);
    const auto next = reader.readData();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->proxyResp.status, proto::ProxyStatus::PROXY_SERVER_UNDER_MAINTENANCE);
    EXPECT_FALSE(next->serverHeaderResp || next->serverResp);
    EXPECT_EQ(reader.takeUnaskedCount(), 1U);
}

TEST(Envelope, ABatchNamesItsKindsForTheLog)
{
    const auto batch = make<AuditChangeCommand>(std::vector<AuditRecord>{
        {{.setCookieAuditChange = proto::SetCookieAuditChange{}}},
        {{.registerForPush = proto::RegisterForPush{}}},
        {{.type = proto::AuditChangeType::SetCookie}},
    });

    EXPECT_EQ(batch->toString(), "AuditChangeCommand (SetCookie, RegisterForPush, Unknown (108))");
}

} // namespace
} // namespace tarrowind
