#include "base/Files.h"
#include "base/ZipArchive.h"
#include "support/SampleAssets.h"

#include <gtest/gtest.h>
#include <unistd.h>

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
    return {SAMPLE_ZIP, sizeof SAMPLE_ZIP - 1};
}

} // namespace

TEST(ZipArchive, ListsAndReadsEntriesFromMemoryAndFromAFile)
{
    const auto path = testing::TempDir() + "sample-" + std::to_string(getpid()) + ".zip";
    replaceFile(path, asBytes(sampleZip()));

    for (const ZipArchive& zip : {ZipArchive::fromBytes(toBytes(sampleZip())), ZipArchive::fromFile(path)}) {
        ASSERT_EQ(zip.entries().size(), 3U);
        EXPECT_EQ(zip.declaredSize(), 100'005U);
        EXPECT_TRUE(zip.entries()[0].isFolder());
        EXPECT_EQ(zip.find("BIG"), nullptr);
        EXPECT_EQ(zip.read(*zip.find("é")), toBytes("hello"));
        EXPECT_EQ(zip.read(*zip.find("big")), Bytes(100'000, 'x'));
    }

    std::filesystem::remove(path);
    EXPECT_THROW(ZipArchive::fromFile(path), ZipError);
}

TEST(ZipArchive, RefusesMoreEntriesThanItsBound)
{
    const auto path = testing::TempDir() + "crowd-" + std::to_string(getpid()) + ".zip";
    sample::Entries entries(ZipArchive::MAX_ENTRIES, {"a", ""});
    replaceFile(path, asBytes(sample::zip(entries)));
    EXPECT_EQ(ZipArchive::fromFile(path).entries().size(), ZipArchive::MAX_ENTRIES);

    entries.emplace_back("b", "");
    const std::string crowd = sample::zip(entries);
    replaceFile(path, asBytes(crowd));
    EXPECT_THROW(ZipArchive::fromBytes(toBytes(crowd)), ZipError);
    EXPECT_THROW(ZipArchive::fromFile(path), ZipError);
    std::filesystem::remove(path);
}

TEST(ZipArchive, RefusesDamage)
{
    const std::string sound = sampleZip();
    const std::size_t lastRecord = sound.rfind("PK\1\2");
    const std::tuple<const char*, std::size_t, char, const char*> cases[] = {
        {"stored content", sound.find("hello"), 'j', "é"},    {"checksum", lastRecord + 16, 0, "big"},
        {"size too small", lastRecord + 26, 0, "big"},        {"size too large", lastRecord + 26, 2, "big"},
        {"size beyond memory", lastRecord + 27, 0x7F, "big"}, {"method", lastRecord + 10, 12, "big"},
    };
    for (const auto& [name, offset, byte, entry] : cases) {
        std::string damaged = sound;
        damaged[offset] = byte;
        const auto zip = ZipArchive::fromBytes(toBytes(damaged));
        EXPECT_THROW(zip.read(*zip.find(entry)), ZipError) << name;
    }

    EXPECT_THROW(ZipArchive::fromBytes({}), ZipError);
    EXPECT_THROW(ZipArchive::fromBytes(toBytes(sound.substr(0, sound.size() - 30))), ZipError);
}

} // namespace tarrowind
