/*
 * Starts the whole game against a test host and follows its art from the announced version through
 * download and unpacking to the stored version. A test sets its conditions first, by scripting
 * HTTP replies, planting files or limiting free space, then launches or restarts and judges by the
 * files on disk, the stored version, the log and the tracking posts. With the plain fixture the
 * game downloads by itself. With the native one a scripted service takes its calls, and the test
 * must dispatch each status that the game waits for. Overrides and expected errors have to be in
 * place before the start that meets them.
 */
#include "engine/context/EventBus.h"
#include "game/events/LoadingEvents.h"
#include "game/model/player/PlayerProfile.h"
#include "game/transfer/ArtPack.h"
#include "game/transfer/LocalStorage.h"
#include "journeys/startup/StartUpFixture.h"
#include "platform/Timers.h"
#include "support/SampleAssets.h"
#include "support/ScriptedTransfer.h"

namespace tarrowind {

namespace fs = std::filesystem;
using testing::ElementsAre;

namespace {

// Logged when a download begins, so it serves both as a moment to wait for and as a count of
// downloads.
constexpr char DOWNLOAD_LINE[] = "downloading art assets from";

struct ArtDelivery : StartUp {
    // Reads local storage itself, so it tells what the next start will find rather than what the
    // running game believes.
    static std::string storedVersion()
    {
        return LocalStorage::retrieveMessage(LocalStorage::PREF_ART_VERSION).value_or("");
    }

    // Returns the folder with its closing slash, so that a caller can append the archive's name to
    // get the URL the game will ask for.
    std::string announcePatch()
    {
        const auto location = game.host().httpUrl() + "/art/autumn/patch/";
        game.server().setArt("autumn", location);
        return location;
    }

    // The overridden path has to be the announced folder plus `PC_SD.zip`. Tests that want a first
    // attempt to fail register the failing reply before they call this, since replies are met in
    // the order of registration.
    void offerPatch(const std::string& archive)
    {
        announcePatch();
        game.host().overrideHttp("/art/autumn/patch/PC_SD.zip", 200, archive);
    }

    // Lets the game run a moment first so that a post still on its way arrives. Both texts must
    // stand in the same post: a match spread over two posts does not count.
    bool wasTracked(const std::string& text)
    {
        game.runFor(100);
        return std::ranges::any_of(game.host().posts(), [&](const auto& post) {
            return post.body.find("downloading_assets_") != std::string::npos &&
                   post.body.find(text) != std::string::npos;
        });
    }
};

/// On an iOS device whose own service was downloading when the game last ended.
struct NativeArtDelivery : ArtDelivery {
    // Brings the game to the point where the service reports a task left over from the last run.
    // The service must be installed through `preparePlatform`, before the launch, and the status
    // may only come once the game has asked for its session. Whether the game keeps the task
    // depends on `url` being the one it would fetch now.
    void launchWhileLoading(const std::string& url)
    {
        install();
        useAnIPhone();
        game.preparePlatform = [this](Platform& platform) {
            service = ScriptedTransfer::installOn(platform);
            platform.kits().excludeFromBackups = [this](const fs::path& folder) { excluded.push_back(folder); };
        };
        game.launch();
        game.waitUntil("the session", [&] { return !service->calls.empty(); });
        // Drops the calls made so far, so that the tests can compare the list with just what
        // follows the session's answer.
        service->calls.clear();
        taskId = service->addRunningTask("session_ID", url);
        service->status.dispatch("session initialized", "session_ID " + taskId);
    }

    std::shared_ptr<ScriptedTransfer> service;
    std::string taskId;
    // Folders that the game asked to keep out of backups, in the order of its requests. A test
    // reads from it whether unpacking was accepted.
    std::vector<fs::path> excluded;
};

} // namespace

// The counts are taken after the second start and cover both, so a needless second download would
// make them 2.
TEST_F(ArtDelivery, OnlyTheFirstStartAsksForANameAndDownloads)
{
    game.startAsNewPlayer("Ada");
    EXPECT_EQ(storedVersion(), game.host().artVersion());
    EXPECT_FALSE(fs::exists(storage() / "assets.zip"));
    EXPECT_TRUE(wasTracked("timeInMilliSecs"));

    game.restart();

    EXPECT_EQ(game.profile().name(), "Ada");
    for (const char* line : {DOWNLOAD_LINE, "Found assets.zip", "updated game content"})
        EXPECT_EQ(game.errors.linesWith(line), 1) << line;
}

// The 503 answers the first attempt and the archive answers the retry, because they were
// registered in that order.
TEST_F(ArtDelivery, ABrokenDownloadIsRetried)
{
    install();
    game.host().overrideHttp("/art/", 503);
    offerPatch(sample::zip({{"SD/added.xml", "new"}}));

    game.launch();
    std::vector<std::string> shown;
    Scope listening;
    game.waitFor<ErrorPopup>();
    // Listening starts only once the popup is up, so the texts of the failed attempt are not among
    // those compared.
    game.get<EventBus>().addEventListener(SetPreloaderTextEvent::TYPE, listening,
                                          [&](const SetPreloaderTextEvent& event) { shown.push_back(event.mainText); });
    answer("Error downloading assets :(");
    game.waitForScene("GAME_MENU");

    // Progress may repeat a text, so equal neighbours are merged and only the order of the changes
    // is compared. The sample archive is so small that its size rounds to 0.00 MB.
    shown.erase(std::unique(shown.begin(), shown.end()), shown.end());
    EXPECT_THAT(shown,
                ElementsAre("Downloading 0 of ?? MB", "Downloading 0.00 of 0.00 MB", "Unpacking... 0%", "Starting..."));
    EXPECT_TRUE(wasTracked("download_native_error"));
    EXPECT_TRUE(fs::exists(storage() / "SD/added.xml"));
}

TEST_F(ArtDelivery, APackThatComesAtATrickleEndsWithItsRetry)
{
    install();
    // The floor's window, shortened from a phone's minute: the trickle is judged on real time.
    game.settings.slowTransferSeconds = 2;
    // The reply promises 47185920 bytes but starts with only 65536 of them, far from enough to
    // finish within the shortened window.
    game.host().overrideHttp(
        {.pathPrefix = "/art/", .status = 200, .size = 45 << 20, .pause = 2000, .headStart = 64 << 10});
    offerPatch(sample::zip({{"SD/added.xml", "new"}}));

    const auto start = std::chrono::steady_clock::now();
    game.launch();
    // Virtual time stands still while the bytes come: only real time tells a download that never ends.
    game.waitUntil("the download to end", [&] {
        // Ending the wait after a minute as well lets the assertion below name the failure.
        return game.find<ErrorPopup>() || std::chrono::steady_clock::now() - start > std::chrono::seconds(60);
    });
    ASSERT_TRUE(game.find<ErrorPopup>()) << "still downloading after a minute";
    answer("Error downloading assets :(");
    game.waitForScene("GAME_MENU");
    EXPECT_TRUE(wasTracked("download_native_error"));
    EXPECT_EQ(game.errors.linesWith("too slow"), 1);
    EXPECT_TRUE(fs::exists(storage() / "SD/added.xml"));
}

// A patch's list may remove files inside the art folders and nothing else. The entries try a
// missing file, a blank line, ways out of the storage folder, an absolute path, a folder and a
// line that ends in a carriage return.
TEST_F(ArtDelivery, APatchDeletesItsListedArtButNothingElse)
{
    install();
    game.restart();
    game.quit();
    const auto outside = game.settings.dataDirectory / "outside.txt";
    for (const auto& file : {storage() / "SD/old.png", storage() / "common/old.mp3", outside})
        replaceFile(file, asBytes("old"));
    // Listed as `SD/ended.png\r`. The carriage return counts as part of the name, so the game
    // looks for another file, reports it missing and leaves this one.
    replaceFile(storage() / "SD/ended.png", asBytes("old"));
    std::string list = "SD/old.png\nSD/missing.png\n\n../outside.txt\nSD/../../outside.txt\n" + outside.string() +
                       "\ncommon/old.mp3\nSD/ui/\nSD/ended.png\r\n";
    // What the player keeps beside the art, named as it is and as if it lay in an art folder.
    std::vector<fs::path> kept;
    // The iterator does not descend, so this takes the files directly in the storage folder and
    // none of the art.
    for (const auto& item : fs::directory_iterator(storage())) {
        if (item.is_regular_file()) {
            kept.push_back(item.path());
            list += item.path().filename().string() + "\nSD/../" + item.path().filename().string() + "\n";
        }
    }
    // Without files to protect, the loop over `kept` below would pass without checking anything.
    ASSERT_GE(kept.size(), 2U);
    offerPatch(sample::zip({{"deletedFiles.txt", list}}));
    game.errors.expect("non existent file! SD/missing.png");
    game.errors.expect("non existent file! SD/ended.png\r");

    game.restart();

    for (const char* name : {"SD/old.png", "common/old.mp3", "deletedFiles.txt"})
        EXPECT_FALSE(fs::exists(storage() / name)) << name;
    for (const auto& file : kept)
        EXPECT_TRUE(fs::exists(file)) << file;
    EXPECT_TRUE(fs::exists(outside));
    EXPECT_TRUE(fs::is_directory(storage() / "SD/ui"));
    EXPECT_TRUE(fs::exists(storage() / "SD/ended.png"));
    EXPECT_EQ(storedVersion(), "autumn");
}

// One line or one byte too many voids the whole list, while a list exactly at the bound is obeyed.
TEST_F(ArtDelivery, AListOfRemovedFilesPastItsBoundsRemovesNothing)
{
    install();
    const auto old = storage() / "SD/old.png";
    std::string atTheBound = "SD/old.png\n";
    for (std::size_t line = 1; line < ArtPack::MAX_REMOVED_FILES; ++line)
        atTheBound += "SD/gone" + std::to_string(line) + ".png\n";
    // The first list has one line more than allowed. The second is one byte too long: 10
    // characters of name, `MAX_REMOVED_FILES_LIST_SIZE - 10` line breaks and one more.
    const std::string pastTheBounds[] = {
        atTheBound + "SD/onePast.png\n",
        "SD/old.png" + std::string(ArtPack::MAX_REMOVED_FILES_LIST_SIZE - 10, '\n') + "\n",
    };
    // As a service that unpacks whatever an archive holds would leave it.
    for (const auto& list : pastTheBounds) {
        replaceFile(old, asBytes("old"));
        replaceFile(storage() / "deletedFiles.txt", asBytes(list));
        game.errors.expect("The list of obsolete files takes");
        game.restart();
        EXPECT_TRUE(fs::exists(old));
        // A refused list is deleted too, so it cannot be met again at the following start.
        EXPECT_FALSE(fs::exists(storage() / "deletedFiles.txt"));
    }

    replaceFile(storage() / "deletedFiles.txt", asBytes(atTheBound));
    game.errors.allow("non existent file! SD/gone");
    // The list names one file that exists and 4095 that do not. The first 16 of these are reported
    // one by one and the other 4079 in this single line.
    game.errors.expect("Update file referred to 4079 more non existent files");
    game.restart();
    EXPECT_FALSE(fs::exists(old));
    // Each is reported to the collector of errors.
    EXPECT_EQ(game.errors.linesWith("non existent file! SD/gone"), 16);
}

// The version may be stored only after everything else is done. If it were written earlier, a game
// killed in between would take half-finished art for complete at its next start.
TEST_F(ArtDelivery, AGameKilledAtAnyStepStartsProperlyTheNextTime)
{
    install();
    for (const char* step : {DOWNLOAD_LINE, "DownloadMainAssetsAsyncTask complete", "Found assets.zip"}) {
        SCOPED_TRACE(step);
        // Each round needs a version that the device does not have yet, or there would be nothing
        // to download.
        game.host().bumpArtVersion();
        game.launch();
        waitForLogLine(step);
        EXPECT_NE(storedVersion(), game.host().artVersion());
        game.quit();
        // Extracting takes one turn, so this stands for its being cut short.
        fs::remove_all(storage() / "SD/ui");

        game.restart();
        EXPECT_EQ(storedVersion(), game.host().artVersion());
    }
}

// No new version is announced here: the archive left in the storage folder is reason enough to
// unpack it.
TEST_F(ArtDelivery, AnArchiveThatWasNotDeletedIsExtractedAgain)
{
    install();
    replaceFile(storage() / "assets.zip", asBytes(sample::zip({{"SD/added.xml", "new"}})));

    game.restart();

    EXPECT_TRUE(fs::exists(storage() / "SD/added.xml"));
    EXPECT_EQ(storedVersion(), game.host().artVersion());
}

// The entry that points out of the storage folder makes the extraction fail. The art folders, the
// archive and the stored version must then all be gone, and nothing may have been written beside
// the folder.
TEST_F(ArtDelivery, AFailedExtractionClearsTheArtForTheNextStart)
{
    install();
    offerPatch(sample::zip({{"../outside.txt", "x"}}));
    game.errors.expect("Failed to extract .zip file");
    game.errors.expect("Asset does not exist");

    game.launch();
    game.waitFor("Failed to extract assets :(");

    EXPECT_EQ(storedVersion(), "");
    for (const char* name : {"SD", "common", "assets.zip", "../outside.txt"})
        EXPECT_FALSE(fs::exists(storage() / name)) << name;
}

// The archive unpacks without trouble but holds only a folder, a text file within the art and a
// picture outside it, none of which passes for art.
TEST_F(ArtDelivery, APackWithNothingOfTheArtIsRefusedAsDamaged)
{
    install();
    game.server().setArt("winter", game.host().httpUrl() + "/art/winter/full/");
    game.host().overrideHttp("/art/winter/full/PC_SD.zip", 200,
                             sample::zip({{"SD/", ""}, {"SD/ui/notes.txt", "x"}, {"notes.png", "x"}}));
    game.errors.expect("it holds nothing of an art pack");
    game.errors.expect("Asset does not exist");

    game.launch();
    game.waitFor("Failed to extract assets :(");
    EXPECT_EQ(storedVersion(), "");
}

// The stored version still matches the server's, so it is the missing folder alone that brings
// about the download.
TEST_F(ArtDelivery, MissingArtIsFetchedAtOnce)
{
    install();
    fs::remove_all(storage() / "SD");

    game.restart();

    EXPECT_EQ(game.errors.linesWith(DOWNLOAD_LINE), 1);
    EXPECT_TRUE(fs::exists(storage() / "SD"));
    EXPECT_EQ(storedVersion(), game.host().artVersion());
}

TEST_F(ArtDelivery, AFullUpdateThatIsCutOrQuitIsDownloadedAgainAtTheNextStart)
{
    install();
    const std::string builtVersion = game.host().artVersion();
    game.errors.allow("ERROR downloading assets");
    for (const bool isCut : {true, false}) {
        SCOPED_TRACE(isCut ? "cut" : "quit");
        // Announced once only, as a server that has lost track of its versions might.
        game.server().setArt("spring", game.host().httpUrl() + "/art/spring/full/");
        // The cut reply breaks off after two bytes and ends in the error popup. The other sends
        // its megabyte slowly, which leaves time to quit in the middle.
        if (isCut)
            game.host().overrideHttp({.pathPrefix = "/art/spring/", .status = 200, .body = "PK", .cut = true});
        else
            game.host().overrideHttp({.pathPrefix = "/art/spring/", .status = 200, .size = 1 << 20, .pause = 20});
        game.launch();
        if (isCut)
            game.waitFor("Error downloading assets :(");
        else
            waitForLogLine("Full art update, deleting current assets folder");
        game.quit();
        // The server returns to the version that the device had before the update. Comparing
        // versions alone could then miss that the art folder was deleted in the meantime.
        game.server().setArt(builtVersion, game.host().httpUrl() + "/art/" + builtVersion + "/full/");

        game.restart();
        EXPECT_EQ(storedVersion(), builtVersion);
    }
}

// Eight entries of 1048576 bytes make the 8388608 of the message, against 4 << 20, or 4194304,
// bytes free.
TEST_F(ArtDelivery, AnArchiveThatWouldFillTheDiskIsRefusedBeforeAnythingIsWritten)
{
    install();
    sample::Entries entries;
    for (int entry = 0; entry < 8; ++entry)
        entries.push_back({"SD/large" + std::to_string(entry) + ".png", std::string(1 << 20, 'x')});
    replaceFile(storage() / "assets.zip", asBytes(sample::zip(entries)));
    game.preparePlatform = [](Platform& platform) { platform.storage().limitFreeSpace(4 << 20); };
    game.errors.expect("it would unpack to 8388608 bytes, and only 4194304 are free");
    game.errors.expect("Asset does not exist");

    game.launch();
    game.waitFor("Failed to extract assets :(");
    // The first entry would fit by itself, so its absence shows that the total is checked before
    // writing begins.
    EXPECT_FALSE(fs::exists(storage() / "SD/large0.png"));
    EXPECT_EQ(storedVersion(), "");
}

// The running task has the URL that the game wants, so it is resumed, and no start of a download
// is tracked.
TEST_F(NativeArtDelivery, ARunningDownloadIsResumedWithVisibleProgress)
{
    const auto url = announcePatch() + "iOS_SD.zip";
    launchWhileLoading(url);
    EXPECT_THAT(service->calls, ElementsAre("BGT_resumeDownloadTask session_ID:" + url));

    service->status.dispatch("download task progress", taskId + " 524288 0");
    game.waitFor("Downloading 0.50 of ?? MB");
    service->status.dispatch("download task progress", taskId + " 524288 2097152");
    game.waitFor("Downloading 0.50 of 2.00 MB");
    // The file must be there before the completion is dispatched. It may be empty, since the
    // unpacking is scripted too.
    replaceFile(storage() / "assets.zip", {});
    service->status.dispatch("download task completed", taskId);
    waitForLogLine("Found assets.zip");
    service->status.dispatch("unzip progress", "37");
    game.waitFor("Unpacking... 37%");
    service->status.dispatch("unzip complete", "");
    game.waitForScene("GAME_MENU");

    EXPECT_EQ(storedVersion(), "autumn");
    EXPECT_EQ(excluded.size(), 2);
    EXPECT_FALSE(wasTracked("downloading_assets_start"));
}

TEST_F(NativeArtDelivery, AnUnpackingThatLeftTooLittleArtIsTakenForAFailedOne)
{
    launchWhileLoading(announcePatch() + "iOS_SD.zip");
    replaceFile(storage() / "assets.zip", {});
    service->status.dispatch("download task completed", taskId);
    waitForLogLine("Found assets.zip");
    // As a service that unpacked an archive of other things over a full update would leave it.
    fs::remove_all(storage() / "SD");
    game.errors.expect("it left too little art to start with");
    game.errors.expect("Asset does not exist");
    // From the loop, as the service's answers come, so that what the chain throws reaches the game's handler.
    Owner answering;
    setTimeout(answering, 1, [&] { service->status.dispatch("unzip complete", ""); });

    game.waitFor("Failed to extract assets :(");
    EXPECT_EQ(storedVersion(), "");
    // Folders are kept out of backups only after the unpacked art has passed its check.
    EXPECT_TRUE(excluded.empty());
}

TEST_F(NativeArtDelivery, AnOutdatedDownloadIsReplaced)
{
    const auto url = announcePatch() + "iOS_SD.zip";
    launchWhileLoading("old");
    // The service reports the cancelling that the game asked for as an error. It must lead to the
    // new download and not to a popup.
    service->status.dispatch("download task error", taskId + " cancelled");
    game.runFor(1000);

    EXPECT_THAT(service->calls,
                ElementsAre("BGT_cancelDownloadTask session_ID:old", "BGT_createDownloadTask session_ID",
                            "BGT_resumeDownloadTask session_ID:" + url));
    EXPECT_FALSE(game.find<ErrorPopup>());
}

TEST_F(NativeArtDelivery, TheDownloadNeedsRoomForItselfAndItsExtraction)
{
    // 22 MB, or 23068672 bytes, for an archive of 10 MB. Exactly this much free space is refused
    // and one byte more is enough.
    constexpr std::uint64_t NEEDED = 22 << 20;
    const auto url = announcePatch() + "iOS_SD.zip";
    launchWhileLoading(url);
    const auto reportTenMegabytes = [&](std::uint64_t freeSpace) {
        game.platform().storage().limitFreeSpace(freeSpace);
        // The archive's size arrives only with the progress, so this is the first moment at which
        // the room can be judged.
        service->status.dispatch("download task progress", taskId + " 0 10485760");
        game.runFor(500);
    };

    reportTenMegabytes(NEEDED + 1);
    EXPECT_FALSE(game.find<ErrorPopup>());
    reportTenMegabytes(NEEDED);

    EXPECT_TRUE(game.shows("needs 22.00 MB"));
    EXPECT_EQ(service->calls.back(), "BGT_cancelDownloadTask session_ID:" + url);
    EXPECT_TRUE(wasTracked("no_disk_space"));
}

} // namespace tarrowind
