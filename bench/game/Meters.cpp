/*
 * Measures memory, time and disk for the benchmarks, mostly from the kernel's own accounts under
 * /proc. A fork gives a measurement memory of its own, with the figures sent back through a pipe,
 * while MemoryWatch samples this process from a second thread. The two whole cases, an unpacking
 * and a load of pictures, are built alike: they make a platform, start a MemoryWatch, run the loop
 * until a callback sets a flag, and read the clock before they ask for the peak. Failures of the
 * system calls that a figure rests on mostly end in an exception.
 */
#include "Meters.h"

#include "Samples.h"
#include "base/Files.h"
#include "engine/assets/AssetManager.h"
#include "game/transfer/BTProtocol.h"
#include "game/transfer/DefaultImplementation.h"
#include "platform/Loop.h"
#include "platform/Platform.h"
#include "platform/Storage.h"
#include "platform/Timers.h"

#include <malloc.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <ctime>
#include <fstream>
#include <iostream>

namespace tarrowind {
namespace {

/// What is resident now, read as cheaply as a sampler needs.
double residentNow()
{
    std::ifstream statm("/proc/self/statm");
    double pages = 0;
    // The second number is the resident set, in pages; the first, the whole address space, is read
    // and overwritten. With pages of 4096 bytes, "5000 1200" gives 1200 * 4096 / 1e6 = 4.9 MB.
    statm >> pages >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

/// As the game runs.
Settings onRealTime()
{
    return {.timeMode = TimeMode::Real, .decodeImagesWhenDrawn = false};
}

} // namespace

double residentMegabytes(std::string_view field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The colon must follow at once, so that a longer name with the same beginning does not
        // match. The kernel counts in units of 1024 bytes and stod stops at the unit's name:
        // 250000 kB becomes 256 MB.
        if (line.starts_with(field) && line[field.size()] == ':')
            return std::stod(line.substr(field.size() + 1)) * 1024 / 1e6;
    }
    throw std::runtime_error("No " + std::string(field) + " in the status of the process");
}

double resetPeakMegabytes()
{
    // Must come before the peak is set back, or free heap pages would still count as resident in
    // the new peak.
    malloc_trim(0);
    // Writing 5 here sets the peak to the present resident size. The flush makes the write happen
    // inside the condition, where a refusal can still be seen.
    if (std::ofstream clearing("/proc/self/clear_refs"); !(clearing << "5" << std::flush))
        throw std::runtime_error("The peak of resident memory cannot be set back");
    return residentMegabytes("VmHWM");
}

std::vector<double> figuresOfAChild(const std::function<std::vector<double>()>& measure)
{
    std::array<int, 2> pipe{};
    if (::pipe(pipe.data()) != 0)
        throw std::runtime_error("No pipe for the child");
    const pid_t pid = fork();
    if (pid < 0)
        throw std::runtime_error("Cannot fork");
    if (pid == 0) {
        close(pipe[0]);
        std::vector<double> figures;
        try {
            figures = measure();
        } catch (const std::exception& error) {
            std::cerr << "The child failed: " << error.what() << std::endl;
            // _exit skips the exit handlers and the buffers copied from the parent, which would
            // otherwise run or be written a second time.
            _exit(EXIT_FAILURE);
        }
        const auto bytes = static_cast<ssize_t>(figures.size() * sizeof(double));
        _exit(write(pipe[1], figures.data(), std::size_t(bytes)) == bytes ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    // The parent must drop its own writing end, or the read below would wait for ever instead of
    // meeting the end of the data.
    close(pipe[1]);
    std::vector<double> figures;
    std::array<double, 16> buffer{};
    // Reads to the end before waiting, since a child with more figures than the pipe holds would
    // block until somebody read them. A read of 16 bytes adds two figures.
    for (ssize_t read = 0; (read = ::read(pipe[0], buffer.data(), sizeof buffer)) > 0;)
        figures.insert(figures.end(), buffer.begin(), buffer.begin() + read / ssize_t(sizeof(double)));
    close(pipe[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != EXIT_SUCCESS)
        throw std::runtime_error("The child failed");
    return figures;
}

Taken holdInAChild(const std::function<void()>& prepare, const std::function<double()>& take)
{
    const auto figures = figuresOfAChild([&] {
        prepare();
        // After `prepare`, so that what it built is already in the base that is subtracted.
        const double before = resetPeakMegabytes();
        const double held = take();
        return std::vector{held, residentMegabytes("VmHWM") - before};
    });
    return {.milliseconds = figures.at(0), .addedMegabytes = figures.at(1)};
}

// The base is read before the thread starts, and the sampler is the last member, so the thread
// finds the others initialised. Only that thread writes `_most`, so its load and store need not be
// one step. A rise that comes and goes within the 2 ms between samples can be missed.
MemoryWatch::MemoryWatch()
    : _base(residentNow()), _sampler([this] {
          while (!_isOver) {
              _most = std::max(_most.load(), residentNow());
              std::this_thread::sleep_for(std::chrono::milliseconds(2));
          }
      })
{
}

// Ends the sampling for good, so a later call gives the same figure. If no sample was taken, or
// none rose above the base, the result is 0.
double MemoryWatch::peakMegabytes()
{
    stop();
    return std::max(0.0, _most - _base);
}

// Runs again from the destructor after peakMegabytes(), when the thread is no longer joinable. The
// join may wait out the sampler's last sleep.
void MemoryWatch::stop()
{
    _isOver = true;
    if (_sampler.joinable())
        _sampler.join();
}

double threadMilliseconds()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double runWatchingTurns(Platform& platform, const std::function<void()>& begin, const std::function<bool()>& until)
{
    Owner owner;
    double longest = 0;
    double last = threadMilliseconds();
    const auto read = [&] {
        const double now = threadMilliseconds();
        // The exchange stores the new reading and yields the old one: readings of 100, 103 and 140
        // give stretches of 3 and 37, and 37 stays.
        longest = std::max(longest, now - std::exchange(last, now));
    };
    const auto interval = setInterval(owner, 1, read);
    begin();
    platform.loop().runUntil(until, 600'000);
    read();
    return longest;
}

double megabytesBelow(const std::filesystem::path& folder)
{
    // st_blocks counts units of 512 bytes whatever the file system's own block size: a 100-byte
    // file in one 4096-byte block has 8 of them.
    constexpr double BLOCK = 512;
    double total = 0;
    for (const auto& item : std::filesystem::recursive_directory_iterator(folder)) {
        struct stat status {};
        if (item.is_regular_file() && stat(item.path().c_str(), &status) == 0)
            total += static_cast<double>(status.st_blocks) * BLOCK;
    }
    return total / 1e6;
}

Cost unpack(const std::filesystem::path& archive)
{
    Platform platform(onRealTime());
    const auto folder = platform.storage().storageDirectory();
    const auto zip = folder / "assets.zip";
    std::filesystem::create_directories(folder);
    // Throws if the folder already holds an assets.zip, as copy_file does not overwrite by
    // default.
    std::filesystem::copy_file(archive, zip);
    const auto service = make<DefaultImplementation>();
    bool isOver = false;
    bool isRefused = false;
    service->status.add(*service, [&](const std::string& level, const std::string&) {
        // Must precede the update of `isOver`: an error that ends the unpacking counts as refused,
        // but one reported after the end does not.
        isRefused = isRefused || (!isOver && level == BTInternalMessages::UNZIP_ERROR);
        isOver = isOver || level == BTInternalMessages::UNZIP_COMPLETE || level == BTInternalMessages::UNZIP_ERROR;
    });

    MemoryWatch memory;
    const double start = wallTime();
    Cost cost{.longestHoldMs = runWatchingTurns(
                  platform,
                  [&] {
                      service->call(BTNativeMethods::unZipTask, {zip.string(), folder.string()});
                  },
                  [&] { return isOver; })};
    // Read before peakMegabytes(), whose wait for the sampler would otherwise count as unpacking
    // time.
    cost.ms = wallTime() - start;
    cost.peakMB = memory.peakMegabytes();
    cost.refused = isRefused ? 1 : 0;
    // The copy goes first, so that neither the disk figure nor the count of files includes it.
    std::filesystem::remove(zip);
    cost.diskMB = megabytesBelow(folder);
    for (const auto& item : std::filesystem::recursive_directory_iterator(folder))
        cost.held += item.is_regular_file() ? 1 : 0;
    return cost;
}

Cost loadPictures(const std::vector<std::filesystem::path>& folders)
{
    Platform platform(onRealTime());
    const auto assets = make<AssetManager>(1);
    bool isOver = false;
    Owner owner;
    std::size_t refused = 0;
    platform.loop().uncaughtError.add(owner, [&refused](const std::exception_ptr&) { ++refused; });

    MemoryWatch memory;
    const double start = wallTime();
    const auto load = [&] {
        for (const auto& folder : folders)
            assets->enqueueFiles(folder);
        // The load is over only at a ratio of exactly 1; each report sets the flag anew.
        assets->loadQueue(owner, [&](double ratio) { isOver = ratio == 1; });
    };
    Cost cost{.longestHoldMs = runWatchingTurns(platform, load, [&] { return isOver; })};
    cost.ms = wallTime() - start;
    cost.peakMB = memory.peakMegabytes();
    assets->forEachTexture("", [&cost](const std::string&, const std::shared_ptr<Texture>&) { ++cost.held; });
    cost.refused = refused;
    return cost;
}

// Returns the first match at any depth below the folder. A missing folder throws too, from the
// iterator itself.
std::filesystem::path samplePack()
{
    for (const auto& item : std::filesystem::recursive_directory_iterator(executableDirectory() / "host/art")) {
        if (item.path().filename() == "PC_SD.zip")
            return item.path();
    }
    throw std::runtime_error("The sample pack has not been built");
}

} // namespace tarrowind
