/*
 * Reads, writes and lists files, hashes bytes and packs files into a zip archive held in memory.
 * The parts that other code hashes or compares are kept repeatable: lists are sorted, and archives
 * carry a fixed date and keep the order of the files they are given. Reading and writing throw
 * when the stream fails.
 */
#include "asset-builder/output/Files.h"

#include <glib.h>
#include <zip.h>

#include <algorithm>
#include <fstream>
#include <memory>

namespace tarrowind::assetbuilder {

std::string readFile(const std::filesystem::path& path)
{
    // The string gets its full size first and is filled by one read, which fails if the file has
    // become shorter since.
    std::string bytes(std::filesystem::file_size(path), '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        throw std::runtime_error("cannot read " + path.string());
    return bytes;
}

void writeFile(const std::filesystem::path& path, std::string_view bytes)
{
    std::filesystem::create_directories(path.parent_path());
    // Without the flush, bytes could still sit in the buffer when the stream is tested, and a full
    // disk would go unnoticed.
    if (!std::ofstream(path, std::ios::binary).write(bytes.data(), std::ssize(bytes)).flush())
        throw std::runtime_error("cannot write " + path.string());
}

std::vector<std::filesystem::path> filesBelow(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> files;
    if (!std::filesystem::is_directory(folder))
        return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file())
            files.push_back(entry.path());
    }
    // The iterator promises no order.
    std::ranges::sort(files);
    return files;
}

std::string hashOf(std::string_view bytes)
{
    const auto* data = reinterpret_cast<const guchar*>(bytes.data());
    const std::unique_ptr<gchar, decltype(&g_free)> digits(
        g_compute_checksum_for_data(G_CHECKSUM_SHA1, data, bytes.size()), g_free);
    return digits.get();
}

std::string zip(const std::vector<File>& files)
{
    // A DOS date holds the day in bits 0 to 4, the month from bit 5 and the years since 1980 from
    // bit 9, so this is 1 January 1980.
    constexpr zip_uint16_t FIRST_DOS_DATE = (1 << 5) | 1;

    const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> memory(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    zip_source_keep(memory.get()); // The archive gives up one reference when it closes.
    zip_t* archive = zip_open_from_source(memory.get(), ZIP_TRUNCATE, nullptr);
    const auto check = [archive](bool succeeded) {
        if (succeeded)
            return;
        // The text belongs to the archive, so it is copied before the archive is discarded.
        const std::string reason = zip_strerror(archive);
        zip_discard(archive);
        throw std::runtime_error("cannot write an archive: " + reason);
    };

    for (const auto& file : files) {
        // The 0 leaves the bytes with `files`. They are read only when the archive closes, so they
        // must stay unchanged until then.
        zip_source_t* source = zip_source_buffer(archive, file.bytes.data(), file.bytes.size(), 0);
        const auto index = zip_file_add(archive, file.path.c_str(), source, ZIP_FL_ENC_UTF_8);
        check(index >= 0);
        // PNG pictures are compressed already, and deflating them again would gain next to
        // nothing.
        const bool isText = file.path.ends_with(".xml") || file.path.ends_with(".json");
        zip_set_file_compression(archive, index, isText ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
        zip_file_set_dostime(archive, index, 0, FIRST_DOS_DATE, 0);
    }
    check(zip_close(archive) == 0);

    zip_stat_t status;
    zip_source_stat(memory.get(), &status);
    std::string bytes(status.size, '\0');
    zip_source_open(memory.get());
    zip_source_read(memory.get(), bytes.data(), bytes.size());
    zip_source_close(memory.get());
    return bytes;
}

} // namespace tarrowind::assetbuilder
