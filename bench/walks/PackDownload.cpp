// The game's downloader taking an art pack from a host on loopback, as at the first start: its body streamed to a
// draft file and the file put in place. Only the game thread's processor time counts; the host writes on a thread of
// its own.

#include "LoopbackPeer.h"
#include "Walks.h"
#include "base/Owner.h"
#include "game/transfer/DefaultImplementation.h"
#include "game/transfer/ExtendedURLLoader.h"
#include "platform/Loop.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "platform/Storage.h"

#include <fmt/format.h>
#include <sys/socket.h>

#include <filesystem>
#include <stdexcept>

namespace tarrowind {
namespace {

/// A sixteenth of the bound on an archive, so that the larger is at it.
constexpr std::uint64_t SMALLER_PACK = DefaultImplementation::MAX_ARCHIVE_SIZE / GROWTH;

/// Answers the one request of a connection with `bytes` of body, as fast as the game takes it.
void answerWithPack(int link, std::uint64_t bytes)
{
    std::string request;
    char buffer[4096];
    for (ssize_t count = 0; !request.ends_with("\r\n\r\n") && (count = recv(link, buffer, sizeof buffer, 0)) > 0;)
        request.append(buffer, static_cast<std::size_t>(count));
    sendAll(link, "HTTP/1.1 200 OK\r\nContent-Type: application/zip\r\nContent-Length: " + std::to_string(bytes) +
                      "\r\nConnection: close\r\n\r\n");
    const std::string piece(1 << 20, 'z');
    for (std::uint64_t sent = 0; sent < bytes; sent += piece.size())
        sendAll(link, std::string_view(piece).substr(0, std::min<std::uint64_t>(piece.size(), bytes - sent)));
}

/// Downloads a pack of `bytes` as the game does and waits until its file is in place.
void download(std::uint64_t bytes, const std::filesystem::path& file)
{
    const LoopbackPeer host([bytes](int link) { answerWithPack(link, bytes); });
    std::optional<std::optional<std::string>> result;
    const auto loader = make<ExtendedURLLoader>("http://127.0.0.1:" + std::to_string(host.port) + "/PC_SD.zip", file);
    Scope owner;
    loader->finished.add(owner, [&](const std::optional<std::string>& error) { result = error; });
    if (!Platform::current().loop().runUntil([&] { return result.has_value(); }, 120'000))
        throw std::runtime_error("The pack did not come");
    if (*result)
        throw std::runtime_error("The pack did not come: " + **result);
    if (std::filesystem::file_size(file) != bytes)
        throw std::runtime_error("The pack did not come whole");
}

} // namespace

void packDownload(benchmark::State& state)
{
    Platform platform(Settings{.timeMode = TimeMode::Real});
    Scope owner;
    platform.loop().uncaughtError.add(
        owner, [&state](const std::exception_ptr& error) { state.SkipWithError(errorText(error).c_str()); });
    // Each run downloads a file of its own, removed after the runs, so that no run pays for freeing another's pages.
    const std::filesystem::path folder = platform.storage().dataDirectory() / "downloads";
    int runs = 0;
    reportWalk(state, [&](int factor) {
        const double ms = threadMs(3, [&] {
            download(SMALLER_PACK * static_cast<std::uint64_t>(factor), folder / fmt::format("PC_SD-{}.zip", ++runs));
        });
        std::filesystem::remove_all(folder);
        return ms;
    });
}

} // namespace tarrowind
