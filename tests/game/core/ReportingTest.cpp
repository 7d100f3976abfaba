/*
 * Follows errors and analytics events from the game's calls to the requests that leave it. A local
 * server stands in for the collectors and records each post, which the tests parse and compare;
 * settling the loop lets the requests finish before anything is read. Events tracked before a
 * session is set wait within a bound on their number and bytes, and go out once resetSession names
 * the player. Phone kits are replaced by a recorder in the same way.
 */
#include "devserver/DevServer.h"
#include "game/core/Constants.h"
#include "game/core/Debug.h"
#include "game/core/EventTracker.h"
#include "game/model/RuleErrors.h"
#include "game/services/AdjustAnalyticsService.h"
#include "game/services/DeltaDNAAnalyticsService.h"
#include "game/services/FacebookService.h"
#include "platform/kits/PhoneKits.h"
#include "support/GameFixture.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace tarrowind {
namespace {

struct Collector {
    // Gives the bodies in the order the server recorded them, which the tests on event order rely
    // on. A body that is not JSON throws and fails the test.
    std::vector<nlohmann::json> received(const std::string& pathEnd) const
    {
        std::vector<nlohmann::json> documents;
        for (const auto& post : host.posts()) {
            if (post.path.ends_with(pathEnd))
                documents.push_back(nlohmann::json::parse(post.body));
        }
        return documents;
    }

    devserver::DevServer host;
};

// Collector must stay ahead of GameFixture among the bases: they are built in this order, and the
// fixture's settings already need the server's address. In reverse, the server also outlasts the
// game.
struct Reporting : testing::Test, Collector, GameFixture, Owner {
    Reporting()
        : GameFixture({.device = {.manufacturer = "Android Linux"},
                       .application = {.fileName = "Tarrowind"},
                       .fileHost = host.httpUrl(),
                       .services = {{"analyticsKey", "production"}}})
    {
    }
};

TEST_F(Reporting, AnErrorArrivesWholeWithTheTenLinesBeforeIt)
{
    std::string history;
    for (int line = 0; line <= 10; ++line) {
        Debug::log(std::to_string(line));
        history += line > 0 ? std::to_string(line) + "\n" : "";
    }
    // Each é takes two bytes in UTF-8, so the message has 65. The report carries them all, while
    // the log line is shortened between characters: one é stays whole and the next goes whole.
    const std::string message = std::string(59, 'x') + "ééé";
    errors.expect(message);

    Debug::logError(message, Debug::CHANNEL_RPC, "7");
    loop().settle();

    // The tag ends with the environment, which nothing has set here; the next test sets "dev" and
    // finds its report under clientdev.
    const auto reports = received("/tag/clientnull");
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_EQ(reports[0], (nlohmann::json{{"clientVersion", "1.0.0"},
                                          {"platform", "Android"},
                                          {"clide", nullptr},
                                          {"os", "Linux"},
                                          {"errorId", "7"},
                                          {"errorMessage", message},
                                          {"errorHistory", history},
                                          {"channel", "RPC"},
                                          {"currentScene", nullptr}}));
    EXPECT_EQ(errors.log().back(), std::string(59, 'x') + "é..");
}

TEST_F(Reporting, AnErrorOnEveryFrameIsReportedOnceWhileTheGameGoesOn)
{
    Constants::setEnvironment("dev", "localhost");
    errors.expect("PlayerNotOwnCard: cardId=17");
    int frames = 0;
    loop().frame.add(*this, [&] {
        // Counted before the throw, so 20 shows that the handler was called on every frame
        // although it failed each time.
        ++frames;
        throw PlayerNotOwnCard(17);
    });

    loop().runFrames(20);
    loop().settle();

    EXPECT_EQ(frames, 20);
    ASSERT_EQ(received("/tag/clientdev").size(), 1U);
    EXPECT_EQ(received("/tag/clientdev")[0]["errorId"], "300");
    EXPECT_EQ(errors.linesWith("Previous error is repeating, not logging it again."), 1);
}

TEST_F(Reporting, TheCollectorsAnswersAreTakenUpToTheirBound)
{
    constexpr auto BOUND = DeltaDNAAnalyticsService::MAX_REPLY_BYTES;
    // With a session open, the events below are sent at once instead of waiting, and settling
    // first keeps the login's own traffic out of the overridden answers.
    DeltaDNAAnalyticsService::instance().resetSession("ada");
    loop().settle();
    for (const std::uint64_t size : {BOUND, BOUND + 1}) {
        host.overrideHttp("/collect/", 200, std::string(size, 'a'));
        host.overrideHttp("/inputs/", 200, std::string(size, 'l'));
        // The size makes each turn's text different, as an error that repeats the previous one
        // would not be reported again.
        const std::string report = "report with an answer of " + std::to_string(size);
        errors.expect(report);
        EventTracker::logEvent("level_up");
        Debug::logError(report);
        loop().settle();

        // The bound itself is still accepted: 4096 bytes pass and 4097 fail, once for each of the
        // two collectors.
        const int failures = size > BOUND ? 1 : 0;
        EXPECT_EQ(errors.linesWith("to DeltaDNA The reply is larger than 4096 bytes"), failures) << size;
        EXPECT_EQ(errors.linesWith("to Loggly     :( The reply is larger than 4096 bytes"), failures) << size;
        errors.clearLog();
    }
}

TEST_F(Reporting, EventsFromBeforeTheLoginArriveAfterItInOrder)
{
    constexpr int EARLY_EVENTS = 12;
    for (int number = 0; number < EARLY_EVENTS; ++number)
        EventTracker::logEvent("early", {{"number", number}});
    loop().settle();
    // Even a settled loop has posted nothing, so the events are held back and not merely slow.
    EXPECT_THAT(host.posts(), testing::IsEmpty());

    DeltaDNAAnalyticsService::instance().resetSession("ada");
    EventTracker::logEvent("late");
    loop().settle();

    const auto events = received("/collect/api/production");
    ASSERT_EQ(events.size(), EARLY_EVENTS + 1U);
    for (int number = 0; number < EARLY_EVENTS; ++number) {
        EXPECT_EQ(events[number]["eventParams"], (nlohmann::json{{"number", number}, {"platform", "ANDROID_MOBILE"}}));
        // An event keeps the user it was tracked under: those from before the login say NOT_SET
        // although they are sent after it.
        EXPECT_EQ(events[number]["userID"], "NOT_SET");
    }
    EXPECT_EQ(events.back()["userID"], "ada");
    EXPECT_THAT(events.back()["sessionID"].get<std::string>(), testing::MatchesRegex("[0-9]{13}-[0-9.]{5}"));
}

// The parameter is how many events are tracked beyond the bound.
struct WaitingEvents : Reporting, testing::WithParamInterface<std::size_t> {};
INSTANTIATE_TEST_SUITE_P(, WaitingEvents, testing::Values(0, 1));

TEST_P(WaitingEvents, AsManyAsTheBoundWaitForTheLoginAndOneMoreLetsTheOldestGo)
{
    constexpr auto MOST = DeltaDNAAnalyticsService::MAX_WAITING_EVENTS;
    const std::size_t tracked = MOST + GetParam();
    for (std::size_t number = 0; number < tracked; ++number)
        EventTracker::logEvent("early", {{"number", static_cast<int>(number)}});
    DeltaDNAAnalyticsService::instance().resetSession("ada");
    loop().settle();

    const auto events = received("/collect/api/production");
    ASSERT_EQ(events.size(), MOST);
    // The events are numbered from 0, so the first to arrive tells how many were let go: none at
    // the bound, and number 0 when there is one too many. The newest survives in both cases.
    EXPECT_EQ(events.front()["eventParams"]["number"], GetParam());
    EXPECT_EQ(events.back()["eventParams"]["number"], tracked - 1);
    EXPECT_EQ(errors.linesWith("Letting the oldest analytics events go"), GetParam());
}

TEST_F(Reporting, EventsThatWaitForTheLoginTakeAtMostTheirBytesAndTheNewestAreKept)
{
    constexpr auto BYTES = DeltaDNAAnalyticsService::MAX_WAITING_BYTES;
    constexpr int TRACKED = 40;
    // Forty events, each with a sixteenth of the bound in words alone, come to over twice what may
    // wait. Numbers from 10 to 49 all have two digits, so they do not vary the size.
    for (int number = 10; number < 10 + TRACKED; ++number)
        EventTracker::logEvent("early", {{"number", number}, {"words", std::string(BYTES / 16, 'w')}});
    DeltaDNAAnalyticsService::instance().resetSession("ada");
    loop().settle();

    std::size_t bytes = 0;
    std::size_t largest = 0;
    for (const auto& post : host.posts()) {
        bytes += post.body.size();
        largest = std::max(largest, post.body.size());
    }
    const auto events = received("/collect/api/production");
    ASSERT_FALSE(events.empty());
    EXPECT_LE(bytes, BYTES);
    // Staying under the bound would also hold if too much were dropped. One more body of the
    // largest size must therefore go over it.
    EXPECT_GT(bytes + largest, BYTES) << "no more could have waited";
    EXPECT_EQ(events.back()["eventParams"]["number"], 10 + TRACKED - 1);
    // No gap is allowed: those that arrive are the last ones tracked. If 15 came, the first would
    // be number 35 and the last 49.
    EXPECT_EQ(events.front()["eventParams"]["number"], 10 + TRACKED - static_cast<int>(events.size()));
}

TEST_F(Reporting, APhonesKitsGetTheirEventsAndTheAttributionIsPassedOn)
{
    // One object plays both kits, so that a single list shows the calls to either in the order
    // they came.
    struct Kits : SocialKit, AttributionKit {
        bool isSupported() const override { return true; }
        bool initialise(const std::string&) override { return true; }
        void logEvent(const std::string& name, const EventParameters& parameters) override
        {
            heard.push_back(name);
            // Only the parameters' names are noted, not their values.
            for (const auto& parameter : parameters)
                heard.push_back(parameter.first);
        }
        void start(const Configuration& given) override { configuration = given; }
        bool isEnabled() const override { return true; }
        void trackEvent(const std::string& token) override { heard.push_back(token); }

        std::vector<std::string> heard;
        Configuration configuration;
    };
    const auto kits = std::make_shared<Kits>();
    platform.kits().social = kits;
    platform.kits().attribution = kits;
    // Tracked before init, this must not reach the kit, not even later: the list of what was heard
    // has no trace of it. Attribution events do not wait as the analytics events do.
    AdjustAnalyticsService::trackEvent("too early");

    FacebookService::instance().init();
    AdjustAnalyticsService::init();
    DeltaDNAAnalyticsService::instance().resetSession("ada");
    EventTracker::logEvent("level_up", {{"newLevel", 2}});
    AdjustAnalyticsService::trackEvent("x2ojdn");
    // The test gives the kit's answer itself, through the callback that start handed over. It
    // comes after the other events, so the event it causes is the last one received.
    kits->configuration.attributed({.trackerName = "poster"});
    loop().settle();

    EXPECT_THAT(kits->heard, testing::ElementsAre("level_up", "clide", "gameServices", "newLevel", "x2ojdn"));
    EXPECT_EQ(kits->configuration.appToken, "k7wpe3nzxv0d");
    EXPECT_EQ(received("/collect/api/production").back()["eventParams"]["acquisitionChannel"], "poster");
}

} // namespace
} // namespace tarrowind
