// The inputs that come to a player of the sample world: the player's own state, the mails of a reply, the client
// configuration and the news page, each grown on the development server that the driver runs.

#include "Growth.h"
#include "Play.h"
#include "base/Files.h"
#include "base/Numbers.h"
#include "devserver/DevServer.h"
#include "engine/web/WebView.h"
#include "game/clocks/GameClock.h"
#include "game/core/Constants.h"
#include "game/features/news/NewsPopUp.h"
#include "game/features/news/ShowNewsPageTask.h"
#include "game/model/player/GamePlayer.h"
#include "game/model/player/PlayerProfile.h"
#include "game/model/player/PlayerStateBounds.h"
#include "game/services/notifications/NotificationManager.h"
#include "game/shell/banner/Notification.h"
#include "game/transfer/LocalStorage.h"
#include "platform/Loop.h"
#include "support/driver/Driver.h"

namespace tarrowind {
namespace {

/// At least as many heroes as the player who has everything holds.
constexpr std::size_t SAMPLE_HEROES = 50;
/// From so many heroes to as many as a player's state may hold, less room for the account's arena matches, whose
/// opponents count against the same bound.
constexpr int STATE_GROWTH = int((MAX_STATE_CARDS - 500) / SAMPLE_HEROES);

/// The most mails that a reply may bring, as the schema declares it.
constexpr int MOST_MAILS = 1000;
/// Of a reply at its honest size: as many as the bound lets grow sixteen times.
constexpr int HONEST_MAILS = MOST_MAILS / GROWTH;

/// Started to the map, with everything unlocked.
void startedToTheMap(Driver& game)
{
    startAsShipped(game);
    game.runFor(1000);
}

} // namespace

void stateGrowth(benchmark::State& state)
{
    // The first heroes of the player who has everything, and as many more of each; then the list of heroes.
    reportStartGrowth(state, STATE_GROWTH, [](int factor) {
        return inAGame(
            [factor](Driver& game) {
                game.installAccount("all");
                game.server().editAccount([factor](proto::StoredAccount& account) {
                    auto& progress = *account.progress;
                    auto& cards = progress.state->profile->cards;
                    if (cards.size() < SAMPLE_HEROES)
                        throw std::runtime_error("The player who has everything holds fewer heroes than the row takes");
                    cards.resize(SAMPLE_HEROES);
                    grow(cards, factor, [&progress](auto& card, int) { card.id = ++progress.lastCardId; });
                });
                game.installArt();
            },
            [factor](Driver& game) {
                game.launch();
                game.waitForScene("GAME_MENU");
                game.tap("button_all-heroes");
                game.runFor(2000);
                expectArrived("heroes", game.profile().getCharacters().size(), std::size_t(factor) * SAMPLE_HEROES);
            });
    });
}

void mailGrowth(benchmark::State& state)
{
    // Gifts of gems that one reply brings, as its banner and then in the mailbox.
    reportGrowth(state, GROWTH, [](int factor) {
        return inAGame(
            [factor](Driver& game) {
                startedToTheMap(game);
                for (int mail = 0; mail < HONEST_MAILS * factor; ++mail) {
                    game.server().notify(
                        {.notificationType = proto::NotificationTypeTO::GemsReward,
                         .message = "A gift from the keepers of the tower " + std::to_string(mail),
                         .title = "Gift",
                         .autoClaim = false,
                         .resourceRewardNotification = proto::ResourceRewardNotificationTO{.amount = 1}});
                }
            },
            [factor](Driver& game) {
                game.player().saveTeamSwitch();
                game.waitFor<Notification>();
                game.runFor(1000);
                game.tap("button_notif");
                game.runFor(2000);
                expectArrived("mails", std::size_t(NotificationManager::instance().notificationCount()),
                              std::size_t(HONEST_MAILS * factor));
            });
    });
}

void configurationGrowth(benchmark::State& state)
{
    // The sample's one gateway and one port, and as many more of each before them. The game takes the first gateway of
    // its version, so the others are of other versions. It dials the ports in turn while a login is lost, and a
    // refused connection asks the player at once, so each port before the last closes the login's connection in place
    // of its reply, as a port that takes a connection and drops it does; the login goes through on the last. Every
    // port is the game server's.
    reportStartGrowth(state, GROWTH, [](int factor) {
        return inAGame(
            [factor](Driver& game) {
                std::string gateways;
                std::string ports;
                for (int copy = 1; copy < factor; ++copy) {
                    gateways += R"({"version": "0.)" + std::to_string(copy) +
                                R"(", "environmentName": "old", "url": "127.0.0.1"}, )";
                    ports += std::to_string(game.host().port()) + ", ";
                }
                gateways += R"({"version": "1.0.0", "environmentName": "dev", "url": "127.0.0.1"})";
                ports += std::to_string(game.host().port());
                game.host().overrideHttp(CONFIG_PATH, 200,
                                         R"({"iOS": {"gateways": [)" + gateways + R"(]}, "ports": [)" + ports + "]}");
                if (factor > 1) {
                    game.addFault({.operation = proto::ReqRepType::AllInOneLogin, .times = factor - 1, .close = true});
                    game.errors.allow("Server closed connection for");
                }
                game.installAccount("all");
                game.installArt();
            },
            [factor](Driver& game) {
                game.launch();
                game.waitForScene("GAME_MENU");
                game.runFor(1000);
                expectArrived("gateways", Constants::gateways().size(), std::size_t(factor));
                expectArrived("ports", Constants::serverPorts().size(), std::size_t(factor));
                // Each port before the last was dialed and lost the login, which went through on the last.
                expectArrived("ports tried after a lost login",
                              std::size_t(game.errors.linesWith("AllInOneLoginCommand failed. Trying on port")),
                              std::size_t(factor - 1));
            });
    });
}

void newsGrowth(benchmark::State& state)
{
    // The sample's page, its body written so many times over, shown as the menu shows it once a day.
    reportGrowth(state, GROWTH, [](int factor) {
        return inAGame(
            [factor](Driver& game) {
                startedToTheMap(game);
                const std::string folder = Constants::isDevBuild() ? "/newspageDEV/" : "/newspage/";
                const std::string page(
                    asText(readWholeFile(executableDirectory() / ("host" + folder) / "newsPage_en.html")));
                const auto start = page.find("<body>") + std::string_view("<body>").size();
                const auto end = page.find("</body>");
                std::string grown = page.substr(0, start);
                for (int copy = 0; copy < factor; ++copy)
                    grown += page.substr(start, end - start);
                grown += page.substr(end);
                game.host().overrideHttp(folder + "newsPage_en", 200, grown);
            },
            [factor](Driver& game) {
                std::shared_ptr<ShowNewsPageTask> task;
                game.loop().turn([&task] {
                    LocalStorage::storeMessage(
                        LocalStorage::PREF_LAST_SEEN_NEWS,
                        numberText(GameClock::instance().serverTime() - 2 * ShowNewsPageTask::INTERVAL));
                    task = make<ShowNewsPageTask>();
                    task->execute();
                });
                const auto popup = game.waitFor<NewsPopUp>();
                game.runFor(3000);
                // Each copy of the body holds a picture 120 points high, above its text.
                expectArrived("points of the page's height", std::size_t(popup->webView()->contentHeight()),
                              std::size_t(factor) * 120);
            });
    });
}

} // namespace tarrowind
