/*
 * Drives a development server through a client as the game would, from login and sync to requests
 * and batches of audit changes. Most tests begin with startAs, which loads a prepared account, and
 * then compare the replies with the state the server holds. Much of it concerns messages that
 * arrive twice, late or from an outdated client: each must take effect once and be answered in a
 * way the game can go on from. Changes the server doubts end up as problems, which a test collects
 * with takeProblems.
 */
#include "devserver/ServerFixture.h"

namespace tarrowind::devserver {
namespace {

using namespace proto;
using namespace testing;
using Accounts = ServerTest;

// A draw costs the "mid" account 1000 of its 12000 coins, so the balance shows how many draws were
// really made.
const BaseReq COIN_DRAW{.type = ReqRepType::BuyRandomCardByResource,
                        .reqBuyRandomCardByResource = ReqBuyRandomCardByResource{"coins"}};

TEST_F(Accounts, ANewPlayerGetsAllThatTheGameNeedsAndKeepsItsFirstLanguage)
{
    server.setArt("spring", "http://127.0.0.1/art/spring/full/");
    const auto login = client.logIn();
    const RespSyncPlayer first = *client.syncReply({.username = "Ada", .langId = "ko"}).respSyncPlayer;
    const PlayerProfileTO& player = *first.playerState->profile;
    EXPECT_EQ(player.clide, login.clide);
    EXPECT_EQ(player.name, "Ada");
    EXPECT_EQ(player.level, 1);
    EXPECT_EQ(player.lastLocationRefId, "theOldTower");
    EXPECT_THAT(player.teamEntries.at(0).teamCardIds, ElementsAre(player.cards.at(0).id));
    EXPECT_THAT(first.playerState->playerTokens->ownedCardRefId, ElementsAre("rustyRain"));
    EXPECT_THAT(first.playerState->locationGuaranteeRewards,
                Contains(Field(&LocationGuaranteeRewardTO::locationId, "ghastlands1")));
    EXPECT_EQ(energy(), 20);
    EXPECT_TRUE(first.gameContent);
    EXPECT_EQ(first.artUpdateURL, "http://127.0.0.1/art/spring/full/");

    // The header now names the art that the server offers, so the second sync brings no update
    // address. The "th" it asks for is ignored, as the account already has "ko".
    client.header.artVersion = "spring";
    EXPECT_EQ(client.logIn().cinta, login.cinta);
    const RespSyncPlayer second = *client.syncReply({.langId = "th"}).respSyncPlayer;
    EXPECT_EQ(second.playerState->profile->lang, "ko");
    EXPECT_FALSE(second.gameContent);
    EXPECT_FALSE(second.artUpdateURL);
}

TEST_F(Accounts, StaleContentStopsAllButLoginAndSyncAndLosesNoAudit)
{
    startAs("mid");
    server.bumpContentVersion();
    EXPECT_EQ(client.send(COIN_DRAW).server, ServerStatus::SERVER_NEEDS_RESYNC);
    const BaseAuditChange rename{.type = AuditChangeType::SaveProfileName,
                                 .saveProfileNameAuditChange = SaveProfileNameAuditChange{"Bo"}};
    // The status is the same as for the draw, but the change is applied all the same: the name is
    // "Bo" after the next sync. The draw was dropped, and the coins are still 12000.
    EXPECT_EQ(client.send({.type = ReqRepType::AuditChange, .reqAuditChange = ReqAuditChange{{rename}}}).server,
              ServerStatus::SERVER_NEEDS_RESYNC);

    client.logIn();
    const PlayerProfileTO synced = *client.sync().profile;
    EXPECT_EQ(synced.name, "Bo");
    EXPECT_EQ(synced.coins, 12000);
    client.ask(COIN_DRAW);
}

TEST_F(Accounts, OldTicketsStayValidAndOthersAreRefused)
{
    startAs("mid");
    // The copy has to be taken before the login, which puts a new ticket into the client's header.
    Client stale = client;
    EXPECT_NE(client.logIn().authenticationTicket, stale.header.authenticationTicket);
    stale.ask(COIN_DRAW);
    // The client's own key is refused as well: it identifies the client but is no ticket.
    for (const std::string& forged : {std::string(), *client.key, std::string("' OR '1'='1")}) {
        client.header.authenticationTicket = forged;
        expectRefusal(COIN_DRAW, "unknown ticket");
    }
}

TEST_F(Accounts, AResentRequestIsAppliedOnceButARepeatedOneTwice)
{
    startAs("mid");
    const BaseResp first = client.ask(COIN_DRAW);
    server.moveClock(MINUTE);
    // An equal request on a new connection counts as a resend: it gets the first reply again and
    // costs nothing, so the coins stay at 11000. The last draw, for which the flag is not set
    // again, is charged and leaves 10000.
    newConnection = true;
    BaseResp again = client.ask(COIN_DRAW);
    EXPECT_EQ(again.serverTime, first.serverTime + MINUTE) << "with the time as it is now";
    // The time is the one field that may differ, so it is evened out before the whole replies are
    // compared.
    again.serverTime = first.serverTime;
    EXPECT_TRUE(again == first);
    EXPECT_EQ(profile().coins, 11000);
    client.ask(COIN_DRAW);
    EXPECT_EQ(profile().coins, 10000);
}

TEST_F(Accounts, ABatchResentWithTheSettingsChangedMeanwhileIsAppliedOnce)
{
    startAs("mid");
    using enum AuditChangeType;
    proto::List<BaseAuditChange> batch{
        {.type = UpdateSetting, .updateSettingAuditChange = UpdateSettingAuditChange{SettingTO{.musicOn = false}}},
        {.type = ResourcePurchase, .resourcePurchaseAuditChange = ResourcePurchaseAuditChange{"emberDust", 10}}};
    const BaseResp first = audit(batch);
    const auto coins = profile().coins;
    const int dust = resource("emberDust");

    // A changed setting does not make the batch a new one. Were it taken for new, the dust would
    // be bought and paid for a second time.
    batch.at(0).updateSettingAuditChange->setting->musicOn = true;
    newConnection = true;
    EXPECT_TRUE(audit(batch) == first);
    EXPECT_EQ(profile().coins, coins);
    EXPECT_EQ(resource("emberDust"), dust);

    // Another change in the batch makes it a new one, also on a new connection.
    batch.at(1).resourcePurchaseAuditChange->amount = 5;
    newConnection = true;
    audit(batch);
    // Only the 5 of the new batch are added; the 10 bought before are already in dust.
    EXPECT_EQ(resource("emberDust"), dust + 5);
}

TEST_F(Accounts, GameServicesMoveAnAccountToAnotherDevice)
{
    startAs("mid");
    const BaseReq check{.type = ReqRepType::LinkedAccountConflictCheck,
                        .reqLinkedAccountConflictCheck = ReqLinkedAccountConflictCheck{.googlePlayId = "g1"}};
    EXPECT_FALSE(client.ask(check).respLinkedAccountConflictCheck->clide);
    // Logging in with the game service id ties it to this account, so the same check finds a
    // conflict from the tablet below.
    const auto id = client.logIn("g1").clide;

    Client tablet = newClient();
    EXPECT_NE(tablet.logIn().clide, id);
    // The tablet begins with an account of its own, and the linked one is only shown to it until
    // it logs in with "g1".
    tablet.sync();
    EXPECT_EQ(tablet.ask(check).respLinkedAccountConflictCheck->clide, id);
    const PlayerStateTO seen =
        *tablet.ask({.type = ReqRepType::GetPlayer, .reqGetPlayer = ReqGetPlayer{*id}}).respGetPlayer->playerState;
    EXPECT_EQ(seen.profile->cards.size(), 10U);
    // The state of another player comes without the gems.
    EXPECT_FALSE(seen.profile->gems);
    EXPECT_EQ(tablet.logIn("g1").clide, id);

    // An account belongs to one device at a time. After the tablet's login the first device is
    // told so, both on a request and on its next login, instead of going on with the same account.
    EXPECT_EQ(client.send(COIN_DRAW).server, ServerStatus::SERVER_PLAYER_PROFILE_TRANSFERRED);
    EXPECT_TRUE(client.logIn().cintaTransferredError);
    tablet.ask(COIN_DRAW);
}

TEST_F(Accounts, AResetStartsAfreshAtMostOnceADay)
{
    startAs("mid");
    client.ask({.type = ReqRepType::LangChange, .reqLangChange = ReqLangChange{"ja"}});
    expectRefusal({.type = ReqRepType::LangChange, .reqLangChange = ReqLangChange{"xx"}}, "unknown language");
    const BaseReq reset{.type = ReqRepType::AccountReset, .reqAccountReset = ReqAccountReset{}};
    // The reset puts the level back to 1 but keeps the language. The refused "xx" must not have
    // replaced "ja".
    EXPECT_TRUE(client.ask(reset).respAccountReset->success);
    EXPECT_EQ(profile().level, 1);
    EXPECT_EQ(profile().lang, "ja");
    // The clock has not moved since the first reset, so the time given is one day after it.
    EXPECT_EQ(client.ask(reset).respAccountReset->resetTime, NOON + DAY);
}

TEST_F(Accounts, ANotificationComesOncePerLoginAndPaysWhenAcknowledged)
{
    startAs("new");
    server.notify({.notificationType = NotificationTypeTO::GemsReward,
                   .resourceRewardNotification = ResourceRewardNotificationTO{25}});
    const auto mail = audit({}).notifications;
    ASSERT_THAT(mail, SizeIs(1));
    // The letter was sent with the audit before and is not sent again within the same login,
    // though it is still unacknowledged.
    EXPECT_THAT(audit({}).notifications, IsEmpty());
    client.logIn();
    EXPECT_THAT(client.syncReply().notifications, SizeIs(1));

    const BaseAuditChange done{.type = AuditChangeType::ProcessNotification,
                               .processNotificationAuditChange =
                                   ProcessNotificationAuditChange{mail[0].sequencedTimestamp}};
    server.resendNotifications();
    EXPECT_THAT(audit({}).notifications, SizeIs(1)) << "a late reply can still bring what is not acknowledged";
    // Acknowledging twice pays once: the account's 20 gems and the 25 of the letter make 45, and
    // the second change is logged as a problem.
    audit({done, done});
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("no such notification")));
    EXPECT_EQ(profile().gems, 45);
    client.logIn();
    EXPECT_THAT(client.syncReply().notifications, IsEmpty());
    server.resendNotifications();
    EXPECT_THAT(audit({}).notifications, IsEmpty()) << "nor can a late reply bring an acknowledged one";
}

TEST_F(Accounts, ALetterIsKeptForALateReplyUntilItIsAcknowledgedHoweverOftenItWasSent)
{
    startAs("new");
    for (const int gems : {1, 2, 3})
        server.notify({.notificationType = NotificationTypeTO::GemsReward,
                       .resourceRewardNotification = ResourceRewardNotificationTO{gems}});
    const auto mail = audit({}).notifications;
    ASSERT_THAT(mail, SizeIs(3));
    // Each login sends again every letter held.
    for (int login = 0; login < 4; ++login) {
        client.logIn();
        EXPECT_THAT(client.syncReply().notifications, SizeIs(3));
    }
    // The three letters have by now been sent five times, but each is held once and not once per
    // sending.
    EXPECT_EQ(server.lettersKeptToResend(), 3U);

    const auto done = [](const NotificationTO& letter) {
        return BaseAuditChange{.type = AuditChangeType::ProcessNotification,
                               .processNotificationAuditChange =
                                   ProcessNotificationAuditChange{letter.sequencedTimestamp}};
    };
    // Acknowledged out of order, the first and third must go and the second must stay.
    audit({done(mail[0]), done(mail[2])});
    EXPECT_EQ(server.lettersKeptToResend(), 1U);
    server.resendNotifications();
    EXPECT_THAT(audit({}).notifications,
                ElementsAre(Field(&NotificationTO::sequencedTimestamp, mail[1].sequencedTimestamp)));
    audit({done(mail[1])});
    EXPECT_EQ(server.lettersKeptToResend(), 0U);
}

TEST_F(Accounts, AuditsApplyInOrderAndBadOnesAreLoggedAndSkipped)
{
    startAs("mid");
    using enum AuditChangeType;
    const int archer = 8;
    // The order matters. The dust costs 200 of the 12000 coins, which gives the 11800 that the
    // enchantment states as its balance before. SaveTeam names no team and so writes to the second
    // one, which SwitchTeam has just chosen. The gemsAfter of 1 is wrong on purpose: it is logged,
    // but the disenchantment still counts, as the last 2 in the dust sum below shows.
    audit({{.type = ResourcePurchase, .resourcePurchaseAuditChange = ResourcePurchaseAuditChange{"emberDust", 10}},
           {.type = EnchantCard, .coinsBefore = 11800, .enchantCardAuditChange = EnchantCardAuditChange{archer}},
           {.type = SwitchTeam, .switchTeamAuditChange = SwitchTeamAuditChange{2}},
           {.type = SaveTeam, .saveTeamAuditChange = SaveTeamAuditChange{{archer, 1}}},
           {.type = DisenchantCard, .gemsAfter = 1, .disenchantCardAuditChange = DisenchantCardAuditChange{9}},
           {.type = SetCookie, .setCookieAuditChange = SetCookieAuditChange{"theOldTowerIntro", {}, true}}});
    // Taking the problems also empties the list, so the later check sees only those of the invalid
    // batch.
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("the game has gems 1, the server 600")));
    EXPECT_EQ(resource("emberDust"), 60 + 10 - 4 + 2);
    // Card ids start at 1 here, so the card with id 8 is at index 7.
    EXPECT_EQ(profile().cards.at(archer - 1).bonusAttack, 2);
    EXPECT_THAT(profile().teamEntries.at(1).teamCardIds, ElementsAre(archer, 1));
    EXPECT_THAT(server.playerState().playerTokens->cookies->cookies,
                Not(Contains(Field(&CookieTO::name, "theOldTowerIntro"))));

    const PlayerStateTO before = server.playerState();
    // These lack the part that their type needs, name a card, team, resource or amount that cannot
    // be used, or ask for what the player may not do now. At 20 coins each, 1 << 30 dust would
    // cost 21,474,836,480, more than a 32-bit int can hold, so it must be refused before such a
    // sum can wrap.
    const proto::List<BaseAuditChange> invalid{
        {.type = LevelUp},
        {.type = EnchantCard},
        {.type = EnchantCard, .enchantCardAuditChange = EnchantCardAuditChange{1}},
        {.type = DisenchantCard, .disenchantCardAuditChange = DisenchantCardAuditChange{1}},
        {.type = SaveTeam, .saveTeamAuditChange = SaveTeamAuditChange{{1, 999}}},
        {.type = SwitchTeam, .switchTeamAuditChange = SwitchTeamAuditChange{5}},
        {.type = ResourcePurchase, .resourcePurchaseAuditChange = ResourcePurchaseAuditChange{"ankh", 1}},
        {.type = ResourcePurchase, .resourcePurchaseAuditChange = ResourcePurchaseAuditChange{"emberDust", -5}},
        {.type = ResourcePurchase, .resourcePurchaseAuditChange = ResourcePurchaseAuditChange{"emberDust", 1 << 30}},
        {.type = EquipTarot, .equipTarotAuditChange = EquipTarotAuditChange{"theMoon"}},
        {.type = BattleLayerEnd},
        {.type = AuditChangeType{7}}};
    audit(invalid);
    // One problem for each change shows that a bad one does not stop those after it, and the equal
    // state below that none was applied in part.
    EXPECT_THAT(takeProblems(), AllOf(SizeIs(invalid.size()), Each(HasSubstr("is invalid"))));
    EXPECT_TRUE(server.playerState() == before);
}

TEST_F(Accounts, PushTokensAreKeptOnceEachWithTheirDeviceType)
{
    startAs("new");
    using enum AuditChangeType;
    const auto registration = [](const char* token, DeviceType type) {
        return BaseAuditChange{.type = RegisterForPushType, .registerForPush = RegisterForPush{token, type}};
    };
    // Registering "phone-a" again replaces its first entry and moves it behind "phone-b", with the
    // later device type. The list therefore holds two entries, not three.
    audit({registration("phone-a", DeviceType::Android_Standard_Sandbox),
           registration("phone-b", DeviceType::Apple_Standard_Production),
           registration("phone-a", DeviceType::Android_Standard_Production)});
    // An empty token and a change without its registration are both refused, and neither adds an
    // entry.
    audit({registration("", DeviceType::Android_Standard_Sandbox), {.type = RegisterForPushType}});
    EXPECT_THAT(takeProblems(), AllOf(SizeIs(2), Each(HasSubstr("is invalid"))));

    const auto& kept = server.account().pushRegistrations;
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].deviceToken, "phone-b");
    EXPECT_EQ(kept[0].deviceType, 3);
    EXPECT_EQ(kept[1].deviceToken, "phone-a");
    EXPECT_EQ(kept[1].deviceType, 9);
}

} // namespace
} // namespace tarrowind::devserver
