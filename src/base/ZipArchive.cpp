#include "base/ZipArchive.h"

#include "base/Unicode.h"

#include <fmt/format.h>
#include <zip.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <utility>

namespace tarrowind {

namespace {

/// The number of entries that the end record among these last bytes of an archive claims, if there is one. An
/// archive of 65535 entries or more claims 65535 there and the true number elsewhere.
std::optional<std::size_t> claimedEntryCount(ByteView tail)
{
    constexpr std::size_t END_RECORD_SIZE = 22;
    constexpr std::size_t COUNT_AT = 10;
    for (std::size_t at = tail.size() < END_RECORD_SIZE ? 0 : tail.size() - END_RECORD_SIZE + 1; at-- > 0;) {
        if (tail[at] == 'P' && tail[at + 1] == 'K' && tail[at + 2] == 5 && tail[at + 3] == 6)
            return std::size_t(tail[at + COUNT_AT]) | std::size_t(tail[at + COUNT_AT + 1]) << 8;
    }
    return std::nullopt;
}

void refuseCrowds(ByteView tail)
{
    if (const auto count = claimedEntryCount(tail); count && *count > ZipArchive::MAX_ENTRIES)
        throw ZipError(fmt::format("it claims {} entries, more than the {} allowed", *count, ZipArchive::MAX_ENTRIES));
}

/// The end record and a comment as long as it may be.
constexpr std::size_t LONGEST_TAIL = 22 + 65535;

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

    refuseCrowds(ByteView(bytes).last(std::min(bytes.size(), LONGEST_TAIL)));
    auto handle = std::make_unique<Handle>();
    handle->bytes = std::move(bytes);
    handle->open(zip_source_buffer_create(handle->bytes.data(), handle->bytes.size(), 0, &handle->error));
    return ZipArchive(std::move(handle));
}

ZipArchive ZipArchive::fromFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (file) {
        const auto size = static_cast<std::size_t>(file.tellg());
        Bytes tail(std::min(size, LONGEST_TAIL));
        file.seekg(static_cast<std::streamoff>(size - tail.size()));
        if (file.read(reinterpret_cast<char*>(tail.data()), std::ssize(tail)))
            refuseCrowds(tail);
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
        _entries.push_back({.name = toValidUtf8(description.name), .size = description.size, .index = index});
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

    Bytes content;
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
