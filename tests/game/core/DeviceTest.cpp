/*
 * Checks what the game derives from the device it runs on and how it keeps preferences and files
 * there. Each game is a fixture over a data directory, and two fixtures over the same directory,
 * one after the other, stand for a restart. Stores are visible to lookups at once but reach the
 * disk through the workers, so the tests either settle the loop or read through LocalStorage
 * before they judge the file. Errors that a test provokes are announced to the fixture before the
 * call that causes them.
 */
#include "base/Files.h"
#include "game/transfer/LocalStorage.h"
#include "game/utils/DeviceHelper.h"
#include "platform/Storage.h"
#include "platform/Workers.h"
#include "support/GameFixture.h"

#include <gmock/gmock.h>

#include <future>
#include <thread>

namespace tarrowind {

TEST(Device, ChoosesItsLayoutAndItsPack)
{
    // The first three rows share a screen size. The first two differ only in 264 against 240,
    // which decides between HD and SD, and the third differs from the first only in its platform
    // name.
    const std::tuple<DeviceFacts, bool, const char*> cases[] = {
        {{2048, 1536, 264, "en", "iOS"}, true, "iOS_HD.zip"},
        {{2048, 1536, 240, "en", "iOS"}, true, "iOS_SD.zip"},
        {{2048, 1536, 264, "en", "Android"}, true, "Android_SD.zip"},
        {{960, 640, 326, "en", "iOS", "iPhone OS 7 iPhone3,1"}, false, "PC_SD.zip"},
        {{1136, 640, 326}, false, "PC_SD.zip"},
    };
    for (const auto& [device, isTablet, pack] : cases) {
        const GameFixture game({.device = device});
        EXPECT_EQ(DeviceHelper::isTablet(), isTablet) << pack;
        EXPECT_EQ(DeviceHelper::assetZipFileName(), pack);
        // The height is always 640 units and the width follows the screen's shape: 2048 by 1536
        // gives about 853, and 960 by 640 gives 960.
        EXPECT_EQ(DeviceHelper::gameWidth(), 640.0 * device.screenWidth / device.screenHeight);
    }
}

TEST(Preferences, KeepTheirFormatAndSurviveARestart)
{
    // Declared ahead of both games, so that the directory outlives the first and the second finds
    // what it left.
    const Storage device{Settings{}};
    // Read as the game reads a file, which waits for the preferences' write.
    const auto file = [] { return LocalStorage::readFile("preferences.byteArray").value(); };
    {
        const GameFixture game({.dataDirectory = device.dataDirectory()});
        LocalStorage::storeMessage("auto_play_on", "true");
        // The literal is split because a hex escape takes every hex digit that follows: joined up,
        // the a of auto_play_on would become part of the escape before it. The same goes for the b
        // below.
        EXPECT_EQ(asText(file()), "\x0A\x0B\x01\x19"
                                  "auto_play_on\x06\x09true\x01");
        LocalStorage::storeMessage("b", "true");
        // AMF3 writes a string it has already written as a reference, so the second "true" is not
        // spelled out again.
        EXPECT_TRUE(asText(file()).ends_with("\x03"
                                             "b\x06\x02\x01"));
        // Storing nullopt removes a preference, whereas an empty string is a value of its own;
        // after the restart the two must still differ.
        LocalStorage::storeMessage("b", std::nullopt);
        LocalStorage::storeMessage("art_version", "");
    }

    const GameFixture game({.dataDirectory = device.dataDirectory()});
    EXPECT_EQ(LocalStorage::retrieveMessage("auto_play_on"), "true");
    EXPECT_EQ(LocalStorage::retrieveMessage("art_version"), "");
    EXPECT_EQ(LocalStorage::retrieveMessage("b"), std::nullopt);
}

// A write of the file waits for the disk, which may take long when it is busy.
TEST(Preferences, AreWrittenOffTheGameThreadTheNewestLastAndAllByTheGamesEnd)
{
    const Storage device{Settings{}};
    // Reads the file directly, past LocalStorage, which would show stored values that are not yet
    // written. A file that is absent or cannot be decoded counts as holding nothing.
    const auto onDisk = [file = device.storageDirectory() / "preferences.byteArray"](const char* key) {
        try {
            const auto preferences = LocalStorage::decodePreferences(readWholeFile(file));
            const auto found = preferences.find(key);
            return found == preferences.end() ? std::optional<std::string>() : found->second;
        } catch (const std::exception&) {
            return std::optional<std::string>();
        }
    };
    // Every worker busy, until released, with jobs queued before any write.
    struct HeldWorkers {
        std::promise<void> release;
        // Shared, so that each of the jobs can wait on its own copy; one set_value then frees them
        // all. It is made from the promise above and must stay declared after it.
        std::shared_future<void> released = release.get_future().share();
        Owner owner;
        explicit HeldWorkers(Workers& workers)
        {
            for (int job = 0; job < 16; ++job)
                workers.run(
                    owner, [released = released] { released.wait(); }, [](std::monostate&) {});
        }
    };
    // Both outlive the game in the block below, whose end is what they test. The thread uses the
    // held workers, so it is declared after them and thus destroyed, and joined, before them.
    std::optional<HeldWorkers> heldToTheEnd;
    std::jthread releaser;
    {
        GameFixture game({.dataDirectory = device.dataDirectory()});
        LocalStorage::storeMessage("count", "1");
        game.loop().settle();
        EXPECT_EQ(onDisk("count"), "1");

        // Built in place, as a promise cannot be copied. The optional lets a later emplace hold
        // the workers anew, once the earlier jobs have been released and settled.
        std::optional<HeldWorkers> held(std::in_place, game.platform.workers());
        for (int count = 2; count <= 50; ++count)
            LocalStorage::storeMessage("count", std::to_string(count));
        EXPECT_EQ(LocalStorage::retrieveMessage("count"), "50") << "a lookup after a store finds it";
        EXPECT_EQ(onDisk("count"), "1") << "written on the game thread";
        held->release.set_value();
        game.loop().settle();
        EXPECT_EQ(onDisk("count"), "50");

        held.emplace(game.platform.workers());
        LocalStorage::storeMessage("count", "51");
        EXPECT_EQ(onDisk("count"), "50");
        // The workers are still held here, so reading the file cannot depend on one of them
        // getting round to the write.
        EXPECT_EQ(LocalStorage::decodePreferences(LocalStorage::readFile("preferences.byteArray").value()).at("count"),
                  "51")
            << "the file, read as the game reads it, holds what was stored";
        held->release.set_value();
        game.loop().settle();

        // The game ends right after a store, with no worker free to write it.
        heldToTheEnd.emplace(game.platform.workers());
        LocalStorage::storeMessage("count", "52");
        // The workers are let go only after 52 is on the disk. The game's end must therefore get
        // the write done without them, and they are freed afterwards in case it also waits for
        // their jobs.
        releaser = std::jthread([&](const std::stop_token& stop) {
            while (!stop.stop_requested() && onDisk("count") != "52")
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            heldToTheEnd->release.set_value();
        });
    }
    releaser.join();
    EXPECT_EQ(onDisk("count"), "52");
}

TEST(Preferences, ADamagedFileIsReportedAndReplaced)
{
    GameFixture game;
    LocalStorage::storeFile("preferences.byteArray", asBytes("rubbish"));
    // The fixture is already running when the file is damaged: preferences are read at their first
    // use, here the store below, which reports the 7 bytes and starts afresh.
    game.errors.expect("Unable to decode preferences file. Its contents: rubbish\nsize: 7 Error:");

    LocalStorage::storeMessage("key", "value");

    EXPECT_EQ(LocalStorage::retrieveMessage("key"), "value");
}

TEST(Preferences, StayWithinTheirBound)
{
    const Storage device{Settings{}};
    // The 64 bytes spared leave room for the names, the other preference and the format's own
    // bytes, since the bound is on the whole file and not on one value.
    const std::string within(LocalStorage::MAX_PREFERENCES_BYTES - 64, 'x');
    {
        GameFixture game({.dataDirectory = device.dataDirectory()});
        LocalStorage::storeMessage("kept", "yes");
        game.errors.expect("Unable to store preference large: the preferences would take");
        // The value alone fills the bound, so with its name it cannot fit. The store is refused as
        // a whole and what was kept before stays.
        LocalStorage::storeMessage("large", std::string(LocalStorage::MAX_PREFERENCES_BYTES, 'x'));
        EXPECT_EQ(LocalStorage::retrieveMessage("large"), std::nullopt);
        EXPECT_EQ(LocalStorage::retrieveMessage("kept"), "yes");
        LocalStorage::storeMessage("within", within);
    }

    GameFixture game({.dataDirectory = device.dataDirectory()});
    EXPECT_EQ(LocalStorage::retrieveMessage("within"), within);
    EXPECT_EQ(LocalStorage::retrieveMessage("kept"), "yes");
    // One byte over the bound, refused for its size. The lookup just above still found "kept", so
    // storing a file under this name must also make the game forget the preferences it holds in
    // memory.
    LocalStorage::storeFile("preferences.byteArray", Bytes(LocalStorage::MAX_PREFERENCES_BYTES + 1, 0x0A));
    game.errors.expect("Unable to read preferences file: it takes 1048577 bytes, more than 1048576");
    EXPECT_EQ(LocalStorage::retrieveMessage("kept"), std::nullopt);
}

TEST(StoredFiles, StayInsideTheStorageDirectory)
{
    GameFixture game;
    const auto outside = game.platform.storage().dataDirectory() / "outside";
    replaceFile(outside, asBytes("kept"));
    // The first pair of dots only cancels the folder before it; the second leaves the storage
    // directory. A check of how the path begins would miss this.
    const std::string path = "1818-/../../outside";
    for (const char* failure : {"Error storing file ", "Error reading file ", "Error deleting file "})
        game.errors.expect(failure + path);

    LocalStorage::storeFile(path, asBytes("overwritten"));
    EXPECT_EQ(LocalStorage::readFile(path), std::nullopt);
    LocalStorage::deleteFile(path);

    EXPECT_EQ(asText(readWholeFile(outside)), "kept");
}

} // namespace tarrowind
