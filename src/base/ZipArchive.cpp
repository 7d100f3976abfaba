#include "base/ZipArchive.h"

#include "base/Unicode.h"

#include <fmt/format.h>
#include <zip.h>

#include <algorithm>
#include <fstream>
#include <utility>

namespace tarrowind {

namespace {

/// Gives the bytes of the archive from an offset, or fewer or none where it ends before.
using ReadAt = std::function<Bytes(std::uint64_t offset, std::size_t size)>;

std::uint64_t littleEndianAt(ByteView bytes, std::size_t at, std::size_t size)
{
    std::uint64_t value = 0;
    for (std::size_t i = size; i-- > 0;)
        value = value << 8 | bytes[at + i];
    return value;
}

bool startsWithSignature(ByteView bytes, std::size_t at, std::uint8_t first, std::uint8_t second)
{
    return bytes.size() >= at + 4 && bytes[at] == 'P' && bytes[at + 1] == 'K' && bytes[at + 2] == first &&
           bytes[at + 3] == second;
}

/// The most entries that the end record at this offset leads the library to read: the larger of its two counts or,
/// where the record of large archives is named just before it, of that record's.
std::uint64_t claimOfEndRecord(const ReadAt& readAt, std::uint64_t at, ByteView record)
{
    constexpr std::size_t LOCATOR_SIZE = 20;
    constexpr std::size_t LARGE_RECORD_SIZE = 56;
    std::uint64_t count = std::max(littleEndianAt(record, 8, 2), littleEndianAt(record, 10, 2));
    if (at < LOCATOR_SIZE)
        return count;
    const Bytes locator = readAt(at - LOCATOR_SIZE, LOCATOR_SIZE);
    if (locator.size() < LOCATOR_SIZE || !startsWithSignature(locator, 0, 6, 7))
        return count;
    const Bytes large = readAt(littleEndianAt(locator, 8, 8), LARGE_RECORD_SIZE);
    if (large.size() == LARGE_RECORD_SIZE && startsWithSignature(large, 0, 6, 6))
        count = std::max({count, littleEndianAt(large, 24, 8), littleEndianAt(large, 32, 8)});
    return count;
}

/// Weighs every end record among the last bytes of an archive of this size, those that a comment holds too, before
/// the library reads any of their directories.
void refuseCrowds(std::uint64_t archiveSize, const ReadAt& readAt)
{
    constexpr std::size_t END_RECORD_SIZE = 22;
    // The end record, a comment as long as it may be, and the locator of the large archives' record before both.
    constexpr std::size_t LONGEST_TAIL = END_RECORD_SIZE + 65535 + 20;
    const std::uint64_t tailAt = archiveSize - std::min<std::uint64_t>(archiveSize, LONGEST_TAIL);
    const Bytes tail = readAt(tailAt, static_cast<std::size_t>(archiveSize - tailAt));

    std::uint64_t claimed = 0;
    for (std::size_t at = 0; at + END_RECORD_SIZE <= tail.size(); ++at) {
        if (startsWithSignature(tail, at, 5, 6)) {
            const std::uint64_t count = claimOfEndRecord(readAt, tailAt + at, ByteView(tail).subspan(at));
            claimed = count > UINT64_MAX - claimed ? UINT64_MAX : claimed + count;
        }
    }
    if (claimed > ZipArchive::MAX_ENTRIES)
        throw ZipError(fmt::format("it claims {} entries, more than the {} allowed", claimed, ZipArchive::MAX_ENTRIES));
}

} // namespace

struct ZipArchive::Handle {
    Bytes bytes;
    zip_t* archive = nullptr;
    zip_error_t error{};

    Handle() { zip_error_init(&error); }
    Handle(const Handle&) = delete;

    ~Handle()
    {
        if (archive)
            zip_discard(archive);
        zip_error_fini(&error);
    }

    /// Takes over `source`, which is null when it could not be made.
    void open(zip_source_t* source)
    {
        if (source)
            archive = zip_open_from_source(source, ZIP_RDONLY, &error);
        if (!archive) {
            zip_source_free(source);
            throw ZipError(zip_error_strerror(&error));
        }
    }

    zip_stat_t describe(std::size_t index) const
    {
        zip_stat_t description;
        if (zip_stat_index(archive, index, ZIP_FL_ENC_RAW, &description) != 0)
            throw ZipError(zip_strerror(archive));
        return description;
    }
};

ZipArchive ZipArchive::fromBytes(Bytes bytes)
{
    // The library would take no bytes at all for an archive with no entries.
    if (bytes.empty())
        throw ZipError("Not a zip archive");

    refuseCrowds(bytes.size(), [&](std::uint64_t offset, std::size_t size) {
        if (offset >= bytes.size())
            return Bytes();
        const auto from = bytes.begin() + static_cast<std::ptrdiff_t>(offset);
        return Bytes(from, from + static_cast<std::ptrdiff_t>(std::min<std::uint64_t>(size, bytes.size() - offset)));
    });
    auto handle = std::make_unique<Handle>();
    handle->bytes = std::move(bytes);
    handle->open(zip_source_buffer_create(handle->bytes.data(), handle->bytes.size(), 0, &handle->error));
    return ZipArchive(std::move(handle));
}

ZipArchive ZipArchive::fromFile(const std::filesystem::path& path)
{
    // One that cannot be read is left for the library to report.
    if (std::ifstream file(path, std::ios::binary | std::ios::ate); file) {
        const auto size = static_cast<std::uint64_t>(file.tellg());
        refuseCrowds(size, [&](std::uint64_t offset, std::size_t count) {
            Bytes bytes(offset >= size ? 0 : std::min<std::uint64_t>(count, size - offset));
            file.clear();
            if (!file.seekg(static_cast<std::streamoff>(offset)) ||
                !file.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes)))
                return Bytes();
            return bytes;
        });
    }
    auto handle = std::make_unique<Handle>();
    handle->open(zip_source_file_create(path.c_str(), 0, -1, &handle->error));
    return ZipArchive(std::move(handle));
}

ZipArchive::ZipArchive(std::unique_ptr<Handle> handle) : _handle(std::move(handle))
{
    const auto count = static_cast<std::size_t>(zip_get_num_entries(_handle->archive, 0));
    if (count > MAX_ENTRIES)
        throw ZipError(fmt::format("it holds {} entries, more than the {} allowed", count, MAX_ENTRIES));
    for (std::size_t index = 0; index < count; ++index) {
        const zip_stat_t description = _handle->describe(index);
        _entries.push_back({.name = toValidUtf8(description.name),
                            .size = description.size,
                            .compressedSize = description.comp_size,
                            .index = index});
    }
}

ZipArchive::ZipArchive(ZipArchive&&) noexcept = default;
ZipArchive& ZipArchive::operator=(ZipArchive&&) noexcept = default;
ZipArchive::~ZipArchive() = default;

std::uint64_t ZipArchive::declaredSize() const
{
    std::uint64_t total = 0;
    for (const Entry& entry : _entries)
        total = entry.size > UINT64_MAX - total ? UINT64_MAX : total + entry.size;
    return total;
}

const ZipArchive::Entry* ZipArchive::find(std::string_view name) const
{
    const auto entry = std::ranges::find(_entries, name, &Entry::name);
    return entry == _entries.end() ? nullptr : &*entry;
}

Bytes ZipArchive::read(const Entry& entry) const
{
    if (entry.size > MAX_SIZE_IN_MEMORY)
        throw ZipError(entry.name + ": too large to hold in memory");
    // Past its bound in memory, the product cannot wrap around.
    if (entry.size > SMALL_ENTRY_SIZE && entry.size > MAX_INFLATION_IN_MEMORY * entry.compressedSize)
        throw ZipError(fmt::format("{}: it would inflate to {} bytes from {}, more than {} times as many", entry.name,
                                   entry.size, entry.compressedSize, MAX_INFLATION_IN_MEMORY));

    Bytes content;
    content.reserve(entry.size);
    readInChunks(entry, [&](ByteView chunk) { content.insert(content.end(), chunk.begin(), chunk.end()); });
    return content;
}

void ZipArchive::readInChunks(const Entry& entry, const std::function<void(ByteView)>& consume) const
{
    constexpr std::uint64_t CHUNK_SIZE = 64 << 10;

    const auto method = _handle->describe(entry.index).comp_method;
    if (method != ZIP_CM_STORE && method != ZIP_CM_DEFLATE)
        throw ZipError(entry.name + ": unsupported compression method " + std::to_string(method));

    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(_handle->archive, entry.index, 0),
                                                                 zip_fclose);
    if (!file)
        throw ZipError(entry.name + ": " + zip_strerror(_handle->archive));

    // The library compares the checksum on the read that finds the end.
    Bytes chunk(std::min(entry.size, CHUNK_SIZE) + 1);
    std::uint64_t total = 0;
    while (const zip_int64_t count = zip_fread(file.get(), chunk.data(), chunk.size())) {
        if (count < 0)
            throw ZipError(entry.name + ": " + zip_file_strerror(file.get()));
        total += static_cast<std::uint64_t>(count);
        if (total > entry.size)
            throw ZipError(entry.name + ": longer than declared");
        consume(ByteView(chunk).first(static_cast<std::size_t>(count)));
    }
    if (total < entry.size)
        throw ZipError(entry.name + ": shorter than declared");
}

} // namespace tarrowind
