/*
 * Reads files, and replaces them by writing a draft in the same folder and renaming it over the
 * target. A `FileReplacement` is constructed, written to any number of times and committed once;
 * without the commit its destructor deletes the draft. Draft names carry the process id, by which
 * `removeAbandonedDrafts` spares those of this run.
 */
#include "base/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <limits>
#include <memory>
#include <string>
#include <system_error>
#include <utility>

namespace tarrowind {

namespace {

[[noreturn]] void throwFileError(const char* action, const std::filesystem::path& path)
{
    // Saved first, since building the message may change `errno`.
    const int code = errno;
    throw std::system_error(code, std::generic_category(), std::string("Cannot ") + action + " " + path.string());
}

constexpr char DRAFT_PREFIX[] = ".draft-";

std::string ownDraftPrefix()
{
    // The closing hyphen keeps ids apart: process 81 does not take `.draft-812-0` for its own.
    return DRAFT_PREFIX + std::to_string(getpid()) + "-";
}

/// Beside the file, because only a rename within one file system is atomic.
std::filesystem::path draftPathFor(const std::filesystem::path& path)
{
    static std::atomic<unsigned> count = 0;
    return path.parent_path() / (ownDraftPrefix() + std::to_string(count++));
}

} // namespace

std::optional<std::filesystem::path> safeJoin(const std::filesystem::path& folder, std::string_view name)
{
    // System calls end a path at a zero byte, so they would open another name than the one
    // checked.
    if (name.find('\0') != std::string_view::npos)
        return std::nullopt;

    // Normalising brings a climb out of the folder to the front: `a/../b` becomes `b` and passes,
    // `a/../../b` becomes `../b` and is refused.
    const auto relative = std::filesystem::path(name).lexically_normal();
    if (relative.empty() || relative.has_root_path() || relative == "." || *relative.begin() == "..")
        return std::nullopt;
    return folder / relative;
}

Bytes readWholeFile(const std::filesystem::path& path)
{
    return readFileStart(path, std::numeric_limits<std::size_t>::max());
}

Bytes readFileStart(const std::filesystem::path& path, std::size_t most)
{
    const auto closeFile = [](std::FILE* file) { std::fclose(file); };
    const std::unique_ptr<std::FILE, decltype(closeFile)> file(std::fopen(path.c_str(), "rbe"));
    if (!file)
        throwFileError("open", path);

    Bytes bytes(std::min<std::uintmax_t>(std::filesystem::file_size(path), most));
    // The file may have shrunk since its size was taken, so the buffer is cut to what was read.
    if (!bytes.empty())
        bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file.get()));
    if (std::ferror(file.get()))
        throwFileError("read", path);
    return bytes;
}

void replaceFile(const std::filesystem::path& path, ByteView bytes, FileAccess access)
{
    FileReplacement file(path, access);
    file.write(bytes);
    file.commit();
}

void removeAbandonedDrafts(const std::filesystem::path& folder)
{
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
        const std::string name = entry.path().filename();
        if (name.starts_with(DRAFT_PREFIX) && !name.starts_with(ownDraftPrefix()))
            std::filesystem::remove(entry, ignored);
    }
}

std::filesystem::path executableDirectory()
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

FileReplacement::FileReplacement(std::filesystem::path path, FileAccess access)
    : _path(std::move(path)), _draft(draftPathFor(_path))
{
    if (_path.has_parent_path())
        std::filesystem::create_directories(_path.parent_path());

    // A killed process with the same id may have left this name behind.
    ::unlink(_draft.c_str());
    const mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0666;
    // `O_EXCL` fails on an existing name rather than writing into it. The mode applies from
    // creation, so owner-only content is not open to other users even for a moment.
    _descriptor = ::open(_draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (_descriptor < 0)
        throwFileError("create", _path);
}

FileReplacement::~FileReplacement()
{
    if (_descriptor >= 0)
        ::close(_descriptor);
    if (!_draft.empty())
        ::unlink(_draft.c_str());
}

void FileReplacement::write(ByteView bytes)
{
    while (!bytes.empty()) {
        // One call may take only part of the bytes, so the loop goes on with the rest.
        const ssize_t written = ::write(_descriptor, bytes.data(), bytes.size());
        if (written >= 0)
            bytes = bytes.subspan(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            throwFileError("write", _path);
    }
}

void FileReplacement::commit(Durability durability)
{
    // The content must reach the disk before the rename, or a power cut could leave the final name
    // on incomplete data.
    if (durability == Durability::OnDisk && ::fsync(_descriptor) != 0)
        throwFileError("write", _path);
    // The descriptor is given up before the result is known: a second close in the destructor
    // could hit a number that has since been reused.
    if (::close(std::exchange(_descriptor, -1)) != 0)
        throwFileError("write", _path);
    if (std::rename(_draft.c_str(), _path.c_str()) != 0)
        throwFileError("replace", _path);
    // The draft's name is gone now; an empty path tells the destructor to delete nothing.
    _draft.clear();
}

} // namespace tarrowind
