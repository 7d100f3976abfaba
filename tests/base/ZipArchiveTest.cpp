/*
 * Opens archives from memory and from files and checks what is listed, read and refused. Helpers
 * build archives whose records claim differing entry counts, and the sample library builds entries
 * that sit exactly on a limit or one byte past it. Claims about the entry count are judged on
 * opening, while an entry's size, inflation ratio, method and checksum are judged when it is read,
 * so the tests place their expected ZipError accordingly.
 */
#include "base/Files.h"
#include "base/ZipArchive.h"
#include "support/SampleAssets.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <functional>

namespace tarrowind {

namespace {

/// The folder "d/", "é" stored with "hello", and "big" deflated with 100,000 times "x".
constexpr char SAMPLE_ZIP[] =
    "\x50\x4B\x03\x04\x14\x00\x00\x00\x00\x00\x00\x00\x21\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00"
    "\x00\x00\x64\x2F\x50\x4B\x03\x04\x14\x00\x00\x08\x00\x00\x00\x00\x21\x00\x86\xA6\x10\x36\x05\x00\x00\x00\x05\x00"
    "\x00\x00\x02\x00\x00\x00\xC3\xA9\x68\x65\x6C\x6C\x6F\x50\x4B\x03\x04\x14\x00\x00\x00\x08\x00\x00\x00\x21\x00\x71"
    "\x11\x07\xFE\x72\x00\x00\x00\xA0\x86\x01\x00\x03\x00\x00\x00\x62\x69\x67\xED\xC1\x31\x01\x00\x00\x00\xC2\xA0\xDA"
    "\x8B\x6F\x0D\x0F\xA0\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
    "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
    "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
    "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x80\x57\x03\x50\x4B\x01\x02\x14\x03\x14\x00"
    "\x00\x00\x00\x00\x00\x00\x21\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x00\x00\x00\x00\x00\x00"
    "\x00\x00\x00\x00\x80\x01\x00\x00\x00\x00\x64\x2F\x50\x4B\x01\x02\x14\x03\x14\x00\x00\x08\x00\x00\x00\x00\x21\x00"
    "\x86\xA6\x10\x36\x05\x00\x00\x00\x05\x00\x00\x00\x02\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x80\x01\x20\x00"
    "\x00\x00\xC3\xA9\x50\x4B\x01\x02\x14\x03\x14\x00\x00\x00\x08\x00\x00\x00\x21\x00\x71\x11\x07\xFE\x72\x00\x00\x00"
    "\xA0\x86\x01\x00\x03\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x80\x01\x45\x00\x00\x00\x62\x69\x67\x50\x4B\x05"
    "\x06\x00\x00\x00\x00\x03\x00\x03\x00\x91\x00\x00\x00\xD8\x00\x00\x00\x00\x00";

std::string sampleZip()
{
    // The length is given because the data is full of NUL bytes, at the first of which a plain C
    // string would end. The subtraction drops the terminator that the literal adds.
    return {SAMPLE_ZIP, sizeof SAMPLE_ZIP - 1};
}

constexpr std::size_t END_RECORD_SIZE = 22;

/// Entries named "a", stored empty.
std::string crowd(std::size_t count)
{
    return sample::zip(sample::Entries(count, {"a", ""}));
}

/// The archive with a comment that holds a second end record, for the same directory, claiming another count.
std::string withSecondEndRecord(const std::string& archive, std::size_t count)
{
    // This relies on an archive without a comment, whose end record is exactly its last 22 bytes.
    std::string second = archive.substr(archive.size() - END_RECORD_SIZE);
    // Bytes 8 to 11 hold the count twice, for this disk and for the whole archive. The comment
    // length in the last two bytes of the first record then becomes 22, so the second record lies
    // inside the comment.
    second.replace(8, 4, sample::littleEndian(count, 2) + sample::littleEndian(count, 2));
    std::string first = archive;
    first.replace(first.size() - 2, 2, sample::littleEndian(second.size(), 2));
    return first + second;
}

/// The archive as a large archive writes it: its count in the record of large archives, and 1 in the end record.
std::string asLargeArchive(const std::string& archive)
{
    const std::size_t end = archive.size() - END_RECORD_SIZE;
    const auto field = [&](std::size_t at, int size) { return archive.substr(end + at, std::size_t(size)); };
    const auto wide = [](const std::string& field) { return field + std::string(8 - field.size(), '\0'); };
    // The 44 is the size of this record without its first 12 bytes: two versions of 2 bytes, 8
    // bytes of disk numbers and four fields of 8. The count, directory size and directory offset
    // are copied from the end record and widened with zeros, which keeps their value in
    // little-endian order.
    const std::string record = "PK\6\6" + sample::littleEndian(44, 8) + sample::littleEndian(45, 2) +
                               sample::littleEndian(45, 2) + std::string(8, '\0') + wide(field(10, 2)) +
                               wide(field(10, 2)) + wide(field(12, 4)) + wide(field(16, 4));
    // The record is put where the end record began, so the locator points to end. The directory
    // lies before that point, and its own offset stays right.
    const std::string locator =
        "PK\6\7" + std::string(4, '\0') + sample::littleEndian(end, 8) + sample::littleEndian(1, 4);
    std::string last = archive.substr(end);
    // A reader that trusts the end record would see one entry here, whatever the wide record says.
    last.replace(8, 4, sample::littleEndian(1, 2) + sample::littleEndian(1, 2));
    return archive.substr(0, end) + record + locator + last;
}

/// From memory and from a file.
std::vector<std::function<ZipArchive()>> openings(const std::string& archive)
{
    // The process id keeps test processes that run side by side off each other's file. Within one
    // process the path is the same for every call, so the openings must be used up before the next
    // call replaces the file.
    const auto path = testing::TempDir() + "opened-" + std::to_string(getpid()) + ".zip";
    replaceFile(path, asBytes(archive));
    return {[archive] { return ZipArchive::fromBytes(toBytes(archive)); },
            [path] { return ZipArchive::fromFile(path); }};
}

} // namespace

TEST(ZipArchive, ListsAndReadsEntriesFromMemoryAndFromAFile)
{
    const auto path = testing::TempDir() + "sample-" + std::to_string(getpid()) + ".zip";
    replaceFile(path, asBytes(sampleZip()));

    for (const ZipArchive& zip : {ZipArchive::fromBytes(toBytes(sampleZip())), ZipArchive::fromFile(path)}) {
        ASSERT_EQ(zip.entries().size(), 3U);
        // The folder counts nothing, "é" 5 and "big" 100,000.
        EXPECT_EQ(zip.declaredSize(), 100'005U);
        EXPECT_TRUE(zip.entries()[0].isFolder());
        // Names are matched with their case.
        EXPECT_EQ(zip.find("BIG"), nullptr);
        EXPECT_EQ(zip.read(*zip.find("é")), toBytes("hello"));
        Bytes big;
        zip.readInChunks(*zip.find("big"), [&](ByteView chunk) { big.insert(big.end(), chunk.begin(), chunk.end()); });
        EXPECT_EQ(big, Bytes(100'000, 'x'));
    }

    std::filesystem::remove(path);
    EXPECT_THROW(ZipArchive::fromFile(path), ZipError);
}

TEST(ZipArchive, RefusesMoreEntriesThanItsBoundWhereverTheyAreClaimed)
{
    constexpr std::size_t MOST = ZipArchive::MAX_ENTRIES;
    // Each claim is weighed before the library reads a directory, which would cost it as much as it claims.
    const std::tuple<const char*, std::string, std::size_t> accepted[] = {
        {"one end record", crowd(MOST), MOST},
        {"a second end record in the comment", withSecondEndRecord(crowd(MOST - 1), 1), 0},
        {"a large archive's record", asLargeArchive(crowd(MOST)), MOST},
    };
    for (const auto& [name, archive, count] : accepted) {
        for (const auto& open : openings(archive)) {
            const auto zip = open();
            // A count of 0 marks the archive with two end records, for which only the upper bound
            // is required and not which record wins.
            if (count > 0) {
                EXPECT_EQ(zip.entries().size(), count) << name;
            }
            EXPECT_LE(zip.entries().size(), MOST) << name;
        }
    }

    // All three come to 4097. For the second end record that is 4096 + 1, the claims of both
    // records together, which is why 4095 + 1 was accepted above. For the large archive the wide
    // count stands alone, without the 1 of its end record.
    const std::pair<const char*, std::string> refused[] = {
        {"one end record", crowd(MOST + 1)},
        {"a second end record in the comment", withSecondEndRecord(crowd(MOST), 1)},
        {"a large archive's record", asLargeArchive(crowd(MOST + 1))},
    };
    for (const auto& [name, archive] : refused) {
        for (const auto& open : openings(archive)) {
            try {
                open();
                ADD_FAILURE() << name << " was opened";
            } catch (const ZipError& error) {
                EXPECT_STREQ(error.what(), "it claims 4097 entries, more than the 4096 allowed") << name;
            }
        }
    }
}

TEST(ZipArchive, AnEntryReadIntoMemoryInflatesWithinItsBound)
{
    constexpr std::size_t RATIO = ZipArchive::MAX_INFLATION_IN_MEMORY;
    const auto atTheBound = sample::inflatingExactly("atTheBound", RATIO, ZipArchive::SMALL_ENTRY_SIZE);
    auto onePast = atTheBound;
    onePast.name = "onePast";
    // The compressed bytes stay the same and only the declared size grows, which takes the ratio
    // just past its bound.
    ++onePast.size;
    // A small one may shrink to almost nothing.
    const auto small = sample::deflatedZeros("small", 0, ZipArchive::SMALL_ENTRY_SIZE / 258 - 1);
    // Makes sure the sample really is past the ratio; otherwise reading it would not show that
    // small entries are exempt. Its size stays under SMALL_ENTRY_SIZE because one run of 258 zeros
    // is left out.
    ASSERT_GT(small.size, RATIO * small.bytes.size());

    const auto zip = ZipArchive::fromBytes(toBytes(sample::archive({atTheBound, onePast, small})));
    EXPECT_EQ(zip.read(*zip.find("atTheBound")), Bytes(atTheBound.size, 0));
    EXPECT_EQ(zip.read(*zip.find("small")), Bytes(small.size, 0));
    try {
        zip.read(*zip.find("onePast"));
        ADD_FAILURE() << "read";
    } catch (const ZipError& error) {
        EXPECT_THAT(error.what(), testing::EndsWith("more than 32 times as many"));
    }
    // Unpacked to the disk, it is weighed with its pack.
    std::uint64_t inChunks = 0;
    zip.readInChunks(*zip.find("atTheBound"), [&](ByteView chunk) { inChunks += chunk.size(); });
    EXPECT_EQ(inChunks, atTheBound.size);
}

TEST(ZipArchive, AnEntryReadIntoMemoryIsWithinItsSize)
{
    constexpr std::size_t MOST = ZipArchive::MAX_SIZE_IN_MEMORY;
    // Zeros with a megabyte of them stored, so that they inflate well within their ratio and the size alone decides.
    constexpr std::size_t REPEATS = (MOST - (1 << 20)) / 258;
    // The size of such an entry is 1 + the stored zeros + 258 for each repeat, so these arguments
    // add up to exactly MOST, and one more stored zero gives MOST + 1. The two assertions below
    // guard that sum.
    const auto atTheBound = sample::deflatedZeros("atTheBound", MOST - 1 - 258 * REPEATS, REPEATS);
    const auto onePast = sample::deflatedZeros("onePast", MOST - 258 * REPEATS, REPEATS);
    ASSERT_EQ(atTheBound.size, MOST);
    ASSERT_EQ(onePast.size, MOST + 1);

    const auto zip = ZipArchive::fromBytes(toBytes(sample::archive({atTheBound, onePast})));
    EXPECT_EQ(zip.read(*zip.find("atTheBound")), Bytes(MOST, 0));
    try {
        zip.read(*zip.find("onePast"));
        ADD_FAILURE() << "read";
    } catch (const ZipError& error) {
        EXPECT_STREQ(error.what(), "onePast: too large to hold in memory");
    }
}

TEST(ZipArchive, RefusesDamage)
{
    const std::string sound = sampleZip();
    // The directory lists "big" last, so the offsets below fall in its record.
    const std::size_t lastRecord = sound.rfind("PK\1\2");
    // Offset 10 is the method, 16 the checksum and 24 to 27 the size, low byte first. The size
    // 100,000 is 0x000186A0, so a 0 at offset 26 makes it 34,464 and a 2 makes it 165,536, while
    // 0x7F at offset 27 makes it more than two billion. "hello" turned into "jello" no longer fits
    // its checksum.
    const std::tuple<const char*, std::size_t, char, const char*> cases[] = {
        {"stored content", sound.find("hello"), 'j', "é"},    {"checksum", lastRecord + 16, 0, "big"},
        {"size too small", lastRecord + 26, 0, "big"},        {"size too large", lastRecord + 26, 2, "big"},
        {"size beyond memory", lastRecord + 27, 0x7F, "big"}, {"method", lastRecord + 10, 12, "big"},
    };
    for (const auto& [name, offset, byte, entry] : cases) {
        std::string damaged = sound;
        damaged[offset] = byte;
        // Opening stands outside the expectation: it must succeed, and only reading the damaged
        // entry may throw.
        const auto zip = ZipArchive::fromBytes(toBytes(damaged));
        EXPECT_THROW(zip.read(*zip.find(entry)), ZipError) << name;
    }

    EXPECT_THROW(ZipArchive::fromBytes({}), ZipError);
    // Thirty bytes are the whole end record of 22 and 8 bytes of the directory, so nothing is left
    // to find the entries by.
    EXPECT_THROW(ZipArchive::fromBytes(toBytes(sound.substr(0, sound.size() - 30))), ZipError);
}

} // namespace tarrowind
