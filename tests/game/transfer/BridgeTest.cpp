/*
 * Checks how the download bridge turns calls into service requests, and the service's textual
 * statuses into events and task signals. Tests drive `BackgroundTransfer` from one side and
 * dispatch a level and a code on `service->status` from the other, then compare `service->calls`
 * and `heard` with the exact sequence expected. Two smaller tests cover the escaping of task IDs,
 * which those statuses rely on, and reading a version out of an art location.
 */
#include "base/Numbers.h"
#include "game/model/ArtModel.h"
#include "game/transfer/BTDownloadTask.h"
#include "game/transfer/BackgroundTransfer.h"
#include "game/transfer/LocalStorage.h"
#include "support/GameFixture.h"
#include "support/ScriptedTransfer.h"

#include <gmock/gmock.h>

namespace tarrowind {

using testing::ElementsAre;

namespace {

struct Bridge : testing::Test, GameFixture, Owner {
    Bridge() : GameFixture({.device = {.manufacturer = "Android Linux"}}) {}

    // Sends the text of error, debug and unzip error events, and the number of unzip progress
    // events, into the one list `heard`, so a test can check the order across event types. Call it
    // before the action under test, as events sent earlier are not recorded.
    BackgroundTransfer& listen()
    {
        auto& bridge = BackgroundTransfer::instance();
        const auto note = [this](const BTMessageEvent& event) { heard.push_back(event.message); };
        bridge.addEventListener(BTErrorEvent::TYPE, *this, note);
        bridge.addEventListener(BTDebugEvent::TYPE, *this, note);
        bridge.addEventListener(BTUnzipErrorEvent::TYPE, *this, note);
        bridge.addEventListener(BTUnzipProgressEvent::TYPE, *this, [this](const BTUnzipProgressEvent& event) {
            heard.push_back(std::to_string(event.progress));
        });
        return bridge;
    }

    // Base classes are built before members, so the platform is ready when the scripted service is
    // installed on it.
    std::shared_ptr<ScriptedTransfer> service = ScriptedTransfer::installOn(platform);
    std::vector<std::string> heard;
};

} // namespace

TEST(TaskIds, AreEscapedByUtf16Units)
{
    const std::string id = "s:a b/é@*_+-.%€🂡";
    // Units below 256 take two hex digits, as é gives %E9, and larger ones take %u and four, as €
    // gives %u20AC. The card lies beyond 16 bits, so it is split into the surrogates D83C and DCA1
    // and escaped as two units.
    const std::string escaped = "s%3Aa%20b/%E9@*_+-.%25%u20AC%uD83C%uDCA1";

    EXPECT_EQ(escapeTaskId(id), escaped);
    EXPECT_EQ(unescapeTaskId(escaped), id);
    // Malformed or cut-off escapes stay as they are, while lower-case hex digits are accepted.
    EXPECT_EQ(unescapeTaskId("%zz%u12 %e9%"), "%zz%u12 é%");
}

TEST(ArtVersions, AreThePathElementBeforeTheLast)
{
    // A closing slash starts no new element: in "x/y/z/" the last is z, so the version is y. No
    // slash at all gives NONE, but "a/" gives an empty version.
    for (const auto& [location, version] : {std::pair{"", "NONE"}, {"plain", "NONE"}, {"a/", ""}, {"x/y/z/", "y"}})
        EXPECT_EQ(ArtModel::getVersionFromURL(location), version) << location;
}

TEST_F(Bridge, ATaskHearsItsStatusesUntilItEnds)
{
    auto& bridge = listen();
    EXPECT_THROW(bridge.initializeSession("a b"), std::invalid_argument);
    // The session has not been reported as initialized yet, so no task is made and the first
    // message is heard.
    EXPECT_EQ(bridge.createDownloadTask("s", "é x", "file"), nullptr);
    bridge.initializeSession("s");
    service->status.dispatch("session initialized", "s");
    // Once the service has confirmed the session, a second request is answered with a message and
    // does not reach the service.
    bridge.initializeSession("s");

    const auto task = bridge.createDownloadTask("s", "é x", "file");
    // The session and the remote URL identify a task, so a different local file still yields the
    // existing one.
    EXPECT_EQ(bridge.createDownloadTask("s", "é x", "other"), task);
    task->progress.add(*this, [this](double loaded, double total) { heard.push_back(numberText(loaded / total)); });
    task->failed.add(*this, [this](const std::string& text) { heard.push_back(text); });
    task->resume();
    task->suspend();
    task->cancel();
    // Spaces separate the fields of a code, so the ID "s:é x" arrives escaped. The byte counts
    // exceed 32 bits, and 3000000000 / 6000000000 is heard as 0.5, even after the cancel.
    service->status.dispatch("download task progress", "s%3A%E9%20x 3000000000 6000000000");
    // Everything after the ID is message text, double space included. This error ends the task, so
    // the next one goes to the bridge's listeners instead of `failed`.
    service->status.dispatch("download task error", "s%3A%E9%20x it  broke");
    service->status.dispatch("download task error", "s%3A%E9%20x again");

    EXPECT_THAT(service->calls,
                ElementsAre("BGT_initializeSession s", "BGT_createDownloadTask s", "BGT_resumeDownloadTask s:é x",
                            "BGT_suspendDownloadTask s:é x", "BGT_cancelDownloadTask s:é x"));
    EXPECT_THAT(heard, ElementsAre("Failed to create download task, is the s session initialized?",
                                   "Session already initialized", "Download task with ID s:é x already exists", "0.5",
                                   "it  broke", "Download task error taskId: s:é x message: again"));
}

TEST_F(Bridge, ASessionListsEachRunningTaskOnce)
{
    std::vector<std::string> urls;
    listen().addEventListener(BTSessionInitializedEvent::INITIALIZED, *this,
                              [&](const BTSessionInitializedEvent& event) {
                                  for (const auto& task : event.runningTasks)
                                      urls.push_back(task->remoteURL());
                              });
    const auto id = service->addRunningTask("s", "http://host/a b");

    // The session name comes first, then the IDs of running tasks. The repeated ID must be listed
    // once, and "forgotten", which the service never added, must yield no task.
    service->status.dispatch("session initialized", "s " + id + " forgotten " + id);

    EXPECT_THAT(urls, ElementsAre("http://host/a b"));
}

TEST_F(Bridge, OddStatusesAreReportedOrIgnored)
{
    listen();
    // Six statuses leave five messages: a completion for an unknown task passes silently, whereas
    // progress for one is reported, even with an empty ID. Unzip progress drops its fraction, 37.5
    // becoming 37, and text that is no number counts as 0.
    const std::pair<std::string, std::string> statuses[] = {
        {"unzip progress", "37.5"},          {"unzip progress", "x"},
        {"download task completed", "t"},    {"download task progress", ""},
        {"download task progress", "t 1 2"}, {"gossip", "hello"},
    };
    for (const auto& [level, code] : statuses)
        service->status.dispatch(level, code);

    EXPECT_THAT(heard,
                ElementsAre("37", "0", "Received progress event from unknown task ",
                            "Received progress event from unknown task t", "Unknown event 'gossip' message:hello"));
}

TEST_F(Bridge, WithoutAServiceEverythingFailsAloud)
{
    // Replaced before the bridge is fetched, so that its attempt to create the service runs into
    // the exception.
    platform.kits().createTransfer = [](std::string_view) -> std::shared_ptr<TransferKit> {
        throw std::runtime_error("no such extension");
    };
    auto& bridge = listen();
    // The storage failure is expected through `errors`, not as a bridge event, which is why
    // `heard` holds only two messages.
    errors.expect("Error storing file notes");

    bridge.initializeSession("s");
    bridge.unzipFile("missing.zip", "folder");
    LocalStorage::storeFile("notes", asBytes("text"));

    EXPECT_THAT(heard, ElementsAre("Native context creation failed", "Zip file does not exist missing.zip"));
}

} // namespace tarrowind
