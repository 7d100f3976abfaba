/*
 * Drives the transfer service through its named calls against a test platform and compares the
 * status events it sends with the files it leaves. Most unpacking tests hand an archive built in
 * memory to unzip(), which stores it beside the storage directory, makes the call, lets the loop
 * run and returns the statuses gathered since the last call. files() then tells what reached the
 * disk, outside the target folder too, so a refusal can be shown to have written no file. Several
 * bounds are tested with the largest accepted value and one step past it, and the reason in the
 * status tells which bound refused.
 */
#include "base/Files.h"
#include "base/ZipArchive.h"
#include "devserver/DevServer.h"
#include "game/transfer/ArtPack.h"
#include "game/transfer/BTProtocol.h"
#include "game/transfer/DefaultImplementation.h"
#include "platform/Loop.h"
#include "platform/Platform.h"
#include "platform/Storage.h"
#include "support/SampleAssets.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <fstream>

namespace tarrowind {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

// Members are initialised in the order they are declared, so platform has to stay ahead of folder,
// which is read from its storage. The constructor body runs after all of them, when service and
// statuses are ready for the listener.
struct PortableTransfer : testing::Test, Owner {
    PortableTransfer()
    {
        // Progress events are dropped, so the lists that tests compare hold outcomes and log
        // lines. Level and code are joined by a colon and a blank, which is why a success with an
        // empty code reads "unzip complete: " with a blank at its end.
        service->status.add(*this, [this](const std::string& level, const std::string& code) {
            if (level != "download task progress")
                statuses.push_back(level + ": " + code);
        });
    }

    /// The statuses that the call leads to.
    std::vector<std::string> call(std::string_view function, const std::vector<TransferKit::Argument>& arguments)
    {
        service->call(function, arguments);
        // An event sent later than this stretch of 100 would land in the answer of the next call.
        platform.loop().runFor(100);
        // Taking the list and leaving an empty one keeps the events of one call out of the next
        // answer.
        return std::exchange(statuses, {});
    }

    std::vector<std::string> unzip(const std::string& archive)
    {
        const auto path = platform.storage().dataDirectory() / "pack.zip";
        replaceFile(path, asBytes(archive));
        auto answer = call(BTNativeMethods::unZipTask, {path.string(), folder.string()});
        // Removed before returning, since files() walks the data directory and would list the
        // archive itself.
        std::filesystem::remove(path);
        return answer;
    }

    /// Also those beside the storage directory.
    std::set<std::string> files()
    {
        // A set sorts the names, so tests list them in ascending order whatever order the
        // directory walk gives.
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(platform.storage().dataDirectory())) {
            // Directories are skipped, so an empty folder has to be checked by itself. Names are
            // relative to the storage directory, so a file that lands beside it shows up with a
            // leading "../".
            if (!entry.is_directory())
                names.insert(entry.path().lexically_relative(folder));
        }
        return names;
    }

    Platform platform;
    std::filesystem::path folder = platform.storage().storageDirectory();
    std::shared_ptr<DefaultImplementation> service = make<DefaultImplementation>();
    std::vector<std::string> statuses;
};

/// The archive with every entry's size in the central directory, which is what a reader goes by, replaced.
std::string declaring(std::string archive, std::uint32_t size)
{
    // In a central directory record the unpacked size is four little-endian bytes, 24 bytes after
    // the start of the signature. The replacement is as long as what it replaces, so later records
    // do not shift and the search can go on just past the last hit.
    constexpr std::size_t SIZE_OFFSET = 24;
    for (auto record = archive.find("PK\1\2"); record != std::string::npos; record = archive.find("PK\1\2", record + 1))
        archive.replace(record + SIZE_OFFSET, 4, sample::littleEndian(size, 4));
    return archive;
}

} // namespace

TEST_F(PortableTransfer, ExtractsOverWhatIsThere)
{
    // The old text is longer than the new one, so a file overwritten without being cut would keep
    // a tail and differ from "new".
    replaceFile(folder / "SD/a/old.png", asBytes("a longer old text"));

    // The folder entry has to become a directory, the upper-case extension has to count as art,
    // and the list of removed files is written out like the rest although the file it names is not
    // there.
    EXPECT_THAT(unzip(sample::zip({{"SD/empty/", ""},
                                   {"SD/a/old.png", "new"},
                                   {"common/c/d.MP3", "deep"},
                                   {"deletedFiles.txt", "SD/gone.png"}})),
                ElementsAre("unzip complete: "));

    EXPECT_THAT(files(), ElementsAre("SD/a/old.png", "common/c/d.MP3", "deletedFiles.txt"));
    EXPECT_EQ(readWholeFile(folder / "SD/a/old.png"), toBytes("new"));
    EXPECT_TRUE(std::filesystem::is_directory(folder / "SD/empty"));
}

TEST_F(PortableTransfer, LeavesOutWhatNoPackHolds)
{
    // Of seven entries one is kept. The other six fail by their folder, by their extension (bin,
    // none, pngx), by a name that only begins like the list of removed files, or by a path that
    // climbs out of SD. They are counted in one log line and do not fail the pack.
    EXPECT_THAT(unzip(sample::zip({{"SD/ui/button.png", "png"},
                                   {"unused/huge.png", std::string(4096, 'x')},
                                   {"SD/ui/huge.bin", "x"},
                                   {"SD/ui/huge", "x"},
                                   {"HD/x.pngx", "x"},
                                   {"deletedFiles.txt.png", "x"},
                                   {"SD/../beside.png", "x"}})),
                ElementsAre("debug log: Left out 6 entries that are no part of an art pack", "unzip complete: "));
    EXPECT_THAT(files(), ElementsAre("SD/ui/button.png"));
}

TEST_F(PortableTransfer, ABadArchiveWritesNothingAnywhere)
{
    auto flipped = sample::zip({{"common/file.wav", "sound content"}});
    // The entry's name does not contain "sound", so the search hits the content. With one letter
    // changed, the content no longer matches the entry's checksum.
    flipped[flipped.find("sound")] = 'S';
    // After a text that is no archive and content that fails its checksum come names that leave
    // the folder by a relative or an absolute path, then an entry that holds more than the 4 bytes
    // it declares. The last archive has only folders and files that are no art, which shows that
    // folder entries alone do not make a pack.
    const std::string archives[] = {
        "not an archive",
        flipped,
        sample::zip({{"../escaped", "x"}}),
        sample::zip({{"a/../../escaped", "x"}}),
        sample::zip({{platform.storage().dataDirectory() / "escaped", "x"}}),
        declaring(sample::zip({{"SD/longer.xml", "than declared"}}), 4),
        sample::zip({{"SD/", ""}, {"SD/ui/", ""}, {"SD/ui/notes.txt", "x"}, {"notes.png", "x"}}),
    };

    for (const auto& archive : archives) {
        EXPECT_THAT(unzip(archive), ElementsAre(StartsWith("unzip error: Error unzipping file ")));
        EXPECT_THAT(files(), IsEmpty());
    }
}

TEST_F(PortableTransfer, AnArchiveThatWouldNotFitIsRefusedBeforeAnythingIsWritten)
{
    sample::Entries bomb;
    // 64 entries declared at 2^30 bytes each add up to 2^36, a sum that would wrap to 0 in 32
    // bits.
    for (int entry = 0; entry < 64; ++entry)
        bomb.push_back({"SD/" + std::to_string(entry) + ".png", "x"});
    sample::Entries crowd;
    // The bound is included, which makes 4097 entries, one too many. Their contents are empty, so
    // no size limit can be the cause.
    for (std::size_t entry = 0; entry <= ZipArchive::MAX_ENTRIES; ++entry)
        crowd.push_back({"SD/" + std::to_string(entry) + ".png", ""});
    // Each archive is paired with the end of its message, so a refusal by another limit than the
    // one meant fails the test. In the second, 2^20 declared bytes stand against one byte of
    // content.
    const std::pair<std::string, std::string> refusals[] = {
        {declaring(sample::zip(bomb), 1U << 30),
         fmt::format("more than the {} allowed", DefaultImplementation::MAX_UNPACKED_SIZE)},
        {declaring(sample::zip({{"SD/a.png", "x"}}), 1U << 20), "more than 4 times as many"},
        {sample::zip(crowd), "it claims 4097 entries, more than the 4096 allowed"},
        {sample::zip({{"deletedFiles.txt", std::string(ArtPack::MAX_REMOVED_FILES_LIST_SIZE + 1, '\n')}}),
         "its list of removed files takes 262145 bytes, more than the 262144 allowed"},
    };
    for (const auto& [archive, reason] : refusals) {
        EXPECT_THAT(unzip(archive), ElementsAre(testing::EndsWith(reason)));
        EXPECT_THAT(files(), IsEmpty());
    }

    // The sum of the entries is weighed against the free space: 5 + 6 = 11 bytes is refused, while
    // 5 + 5 = 10 fills the space to the last byte and passes.
    platform.storage().limitFreeSpace(10);
    EXPECT_THAT(unzip(sample::zip({{"SD/a.png", "12345"}, {"SD/b.png", "678901"}})),
                ElementsAre(testing::EndsWith("it would unpack to 11 bytes, and only 10 are free")));
    EXPECT_THAT(files(), IsEmpty());
    EXPECT_THAT(unzip(sample::zip({{"SD/a.png", "12345"}, {"SD/b.png", "67890"}})), ElementsAre("unzip complete: "));

    // A list at its bound of 262144 bytes needs more than the 10 bytes free so far, so the room is
    // raised first.
    platform.storage().limitFreeSpace(1 << 30);
    EXPECT_THAT(unzip(sample::zip({{"deletedFiles.txt", std::string(ArtPack::MAX_REMOVED_FILES_LIST_SIZE, '\n')}})),
                ElementsAre("unzip complete: "));
}

TEST_F(PortableTransfer, AnArchiveUnpacksToNoMoreThanAPackMay)
{
    // Declared sizes, weighed before anything is written: at the bound the next weighing, of the inflation, refuses.
    constexpr auto MOST = DefaultImplementation::MAX_UNPACKED_SIZE;
    sample::Entries pair{{"SD/a.png", "x"}, {"SD/b.png", "y"}};
    const auto refusalOf = [&](std::uint64_t total) {
        // The total is split evenly over two entries, so it has to be even: MOST + 2 is the next
        // one past the bound, one byte more for each entry. The static_assert below keeps half of
        // it well within the 32 bits of the size field.
        const auto answer = unzip(declaring(sample::zip(pair), static_cast<std::uint32_t>(total / 2)));
        // Anything but exactly one status becomes a text that neither matcher below accepts, so an
        // empty answer is not indexed.
        return answer.size() == 1 ? answer[0] : std::string("several answers");
    };
    EXPECT_THAT(refusalOf(MOST), testing::EndsWith("more than 4 times as many"));
    EXPECT_THAT(refusalOf(MOST + 2), testing::EndsWith(fmt::format(
                                         "it would unpack to {} bytes, more than the {} allowed", MOST + 2, MOST)));
    EXPECT_THAT(files(), IsEmpty());
    // Its download with the whole of what it unpacks stays within one and a half times the sample pack's 96 MB.
    static_assert(DefaultImplementation::MAX_ARCHIVE_SIZE + MOST <= 144'000'000);
}

TEST_F(PortableTransfer, PacksUnpackedOneAfterAnotherLeaveNoMoreArtThanOnePackMay)
{
    constexpr auto MOST = DefaultImplementation::MAX_UNPACKED_SIZE;
    const auto place = [&](const std::string& name, std::uint64_t size) {
        const auto path = folder / name;
        std::filesystem::create_directories(path.parent_path());
        // resize_file works on a file that exists, so an empty one is created and closed first.
        std::ofstream(path).close();
        // Sparse, so that it takes no room.
        std::filesystem::resize_file(path, size);
    };
    const auto refusal = [](auto count, std::string_view what, auto most) {
        return ElementsAre(testing::EndsWith(fmt::format(
            "with the art already there it would leave {} {} of art, more than the {} allowed", count, what, most)));
    };
    const auto complete = ElementsAre("unzip complete: ");

    // Bytes: what a pack names again replaces what it held.
    place("SD/old.png", MOST - 4);
    // (MOST - 4) + 4 bytes is exactly the bound.
    EXPECT_THAT(unzip(sample::zip({{"SD/new.png", "1234"}})), complete);
    EXPECT_THAT(unzip(sample::zip({{"common/more.png", "x"}})), refusal(MOST + 1, "bytes", MOST));
    // Replacing 4 bytes by 5 gives MOST + 1. The old new.png is taken off before the new one is
    // added, otherwise the message would say MOST + 5.
    EXPECT_THAT(unzip(sample::zip({{"SD/new.png", "12345"}})), refusal(MOST + 1, "bytes", MOST));
    // new.png shrinks to 3 bytes and more.png adds 1, so the pack as a whole leaves MOST bytes
    // again.
    EXPECT_THAT(unzip(sample::zip({{"SD/new.png", "123"}, {"common/more.png", "x"}})), complete);
    EXPECT_EQ(std::filesystem::file_size(folder / "SD/new.png"), 3U);

    // Files.
    std::filesystem::remove_all(folder / "SD");
    // With both folders gone the byte count starts from nothing, and the number of files is what
    // refuses below.
    std::filesystem::remove_all(folder / "common");
    // Counting from 1 places one file fewer than the bound. SD/a.png then fills it, and SD/b.png
    // would be one too many.
    for (std::size_t file = 1; file < ZipArchive::MAX_ENTRIES; ++file)
        place(fmt::format("HD/{}.png", file), 0);
    EXPECT_THAT(unzip(sample::zip({{"SD/a.png", ""}})), complete);
    EXPECT_THAT(unzip(sample::zip({{"SD/b.png", ""}})),
                refusal(ZipArchive::MAX_ENTRIES + 1, "files", ZipArchive::MAX_ENTRIES));
    EXPECT_FALSE(std::filesystem::exists(folder / "SD/b.png"));
    // Both files are replacements and the folder entry counts as no file, so the number stays at
    // the bound.
    EXPECT_THAT(unzip(sample::zip({{"SD/a.png", "again"}, {"HD/1.png", ""}, {"SD/", ""}})), complete);
}

TEST_F(PortableTransfer, AnArchiveIsWeighedByWhatItUnpacksAlone)
{
    // The entry's size is what it declares to unpack to. atTheBound sits exactly at the allowed
    // ratio, and onePast declares one byte more for the same compressed bytes.
    const auto atTheBound = sample::inflatingExactly("SD/zeros.png", DefaultImplementation::MAX_INFLATION, 4096);
    auto onePast = atTheBound;
    ++onePast.size;
    // Left out, it lends the entries beside it no room.
    const auto padding = sample::stored("unused/padding.png", std::string(1 << 20, 'p'));
    const auto bomb = sample::deflatedZeros("SD/bomb.png", 0, 1000);

    for (const auto& refused : {onePast, bomb}) {
        EXPECT_THAT(unzip(sample::archive({padding, refused})),
                    ElementsAre(testing::EndsWith("more than 4 times as many")))
            << refused.name;
        EXPECT_THAT(files(), IsEmpty());
    }
    EXPECT_THAT(unzip(sample::archive({padding, atTheBound})),
                ElementsAre("debug log: Left out 1 entries that are no part of an art pack", "unzip complete: "));
    EXPECT_EQ(std::filesystem::file_size(folder / "SD/zeros.png"), atTheBound.size);
}

TEST_F(PortableTransfer, AnArchiveLargerThanAPackMayBeIsNotOpened)
{
    const auto path = platform.storage().dataDirectory() / "pack.zip";
    constexpr auto MOST = DefaultImplementation::MAX_ARCHIVE_SIZE;
    // Both files hold nothing but zero bytes, so neither can be unpacked. The one at the bound
    // must fail for another reason than its size, the one past it for its size.
    for (const auto size : {MOST, MOST + 1}) {
        // Sparse, so that it takes no room.
        std::filesystem::remove(path);
        replaceFile(path, {});
        std::filesystem::resize_file(path, size);
        const auto answer = call(BTNativeMethods::unZipTask, {path.string(), folder.string()});
        // Stops the test on any other count, as answer[0] is read next.
        ASSERT_EQ(answer.size(), 1U);
        EXPECT_EQ(answer[0].ends_with(fmt::format("it takes {} bytes, more than the {} allowed", size, MOST)),
                  size > MOST)
            << answer[0];
    }
    std::filesystem::remove(path);
}

TEST_F(PortableTransfer, ADownloadLargerThanAPackMayBeIsRefusedBeforeItComes)
{
    // Sparse, so that it takes no room. One at the bound would be written whole, as any download is.
    const auto hostFolder = platform.storage().dataDirectory() / "host";
    replaceFile(hostFolder / "onePast", {});
    std::filesystem::resize_file(hostFolder / "onePast", DefaultImplementation::MAX_ARCHIVE_SIZE + 1);
    devserver::DevServer host({.hostFolder = hostFolder});
    std::uint64_t loaded = 0;
    // A second listener beside the fixture's, which drops the progress events needed here.
    service->status.add(*this, [&](const std::string& level, const std::string& code) {
        // The number read is the one behind the first blank of the code, and stoull stops at the
        // first character that is no digit. The largest one seen is kept.
        if (level == "download task progress")
            loaded = std::max<std::uint64_t>(loaded, std::stoull(code.substr(code.find(' ') + 1)));
    });

    EXPECT_THAT(
        call(BTNativeMethods::createDownloadTask, {"s", host.httpUrl() + "/onePast", (folder / "onePast").string()}),
        ElementsAre(testing::EndsWith(
            fmt::format(" The reply is larger than {} bytes", DefaultImplementation::MAX_ARCHIVE_SIZE))));
    // No progress above zero means that the refusal came before any of the body was reported as
    // loaded.
    EXPECT_EQ(loaded, 0U);
    EXPECT_FALSE(std::filesystem::exists(folder / "onePast"));
}

TEST(UnpackingProgress, MovesWithTheEntriesAsWellAsTheBytes)
{
    DefaultImplementation::Unpacking unpacking;
    // Without totals there is no percentage at all, rather than 0.
    EXPECT_EQ(unpacking.percent(), std::nullopt);

    struct Case {
        std::uint64_t written, total;
        std::size_t entriesDone, entryCount;
        int percent;
    };
    // Bytes and entries make up half of the result each: 500 of 1000 bytes and 1 of 2 entries give
    // 25 + 25 = 50. A byte total of 0, as with empty files, counts as done, so 100 of 200 entries
    // give 50 + 25 = 75.
    for (const Case& row : {Case{0, 0, 100, 200, 75}, Case{1000, 1000, 0, 200'000, 50}, Case{500, 1000, 1, 2, 50},
                            Case{1000, 1000, 4, 4, 100}, Case{0, 10, 0, 4, 0}}) {
        unpacking.written = row.written;
        unpacking.total = row.total;
        unpacking.entriesDone = row.entriesDone;
        unpacking.entryCount = row.entryCount;
        EXPECT_EQ(unpacking.percent(), row.percent) << row.written << " " << row.entriesDone;
    }
}

TEST_F(PortableTransfer, OnlyAWholeDownloadLeavesAFile)
{
    devserver::DevServer host;
    const std::string url = host.httpUrl() + "/pack";
    // A task is known by the first argument and the address, joined by a colon. Statuses carry the
    // escaped form, while cancelDownloadTask is given the plain one.
    const std::string id = escapeTaskId("s:" + url);
    const auto download = [&](int status, const std::string& name) {
        // The reply is replaced under the same path, so the id stays the same and only the status
        // and the target differ between downloads.
        host.overrideHttp("/pack", status, "content");
        return call(BTNativeMethods::createDownloadTask, {"s", url, (folder / name).string()});
    };
    // This draft lies in the folder from the start; the final list of files shows that it has been
    // cleared away.
    replaceFile(folder / ".draft-0-7", asBytes("what a killed game left"));

    EXPECT_THAT(download(200, "whole"), ElementsAre("download task completed: " + id));
    EXPECT_THAT(download(500, "refused"), ElementsAre(StartsWith("download task error: " + id + " ")));
    // "whole" is a file by now and cannot be the folder of another one, so writing fails although
    // the reply is good.
    EXPECT_THAT(download(200, "whole/unwritable"),
                ElementsAre(StartsWith("download task error: " + id + " Unable to write the file to the disk ")));

    // Cancelled with its draft begun and the rest of its body still to come, however slowly the test runs.
    host.overrideHttp(
        {.pathPrefix = "/pack", .status = 200, .body = "content", .size = 1 << 20, .pause = 100, .headStart = 4096});
    // Not made through call(), which would let the loop run for a fixed time. The wait below ends
    // as soon as the draft appears.
    service->call(BTNativeMethods::createDownloadTask, {"s", url, (folder / "cancelled").string()});
    // The two files are "whole" and the draft of this download, which relies on the old draft
    // being gone by now.
    ASSERT_TRUE(platform.loop().runUntil([&] { return files().size() == 2; }));
    EXPECT_THAT(call(BTNativeMethods::cancelDownloadTask, {"s:" + url}),
                ElementsAre("download task error: " + id + " Error 1008 Download cancelled"));

    EXPECT_THAT(files(), ElementsAre("whole"));
    EXPECT_EQ(readWholeFile(folder / "whole"), toBytes("content"));
}

TEST_F(PortableTransfer, RefusesWhatItCannotDo)
{
    EXPECT_THAT(call(BTNativeMethods::unZipTask, {"one"}), ElementsAre("bt error: Wrong number of parameters"));
    EXPECT_THAT(call(BTNativeMethods::cancelDownloadTask, {"t"}),
                ElementsAre("bt error: Cannot cancel task t, its not loading"));
    // A successful save sends no status. The name is resolved against the storage directory, and
    // the new file then cannot serve as a folder for the next save.
    EXPECT_THAT(call(BTNativeMethods::saveFileTask, {"file", asBytes("x")}), IsEmpty());
    EXPECT_THAT(call(BTNativeMethods::saveFileTask, {"file/inside", asBytes("x")}),
                ElementsAre(StartsWith("bt error: Error storing file file/inside ")));
    EXPECT_THAT(files(), ElementsAre("file"));
}

} // namespace tarrowind
