/*
 * Moves pages of pixels to the GPU, either from a bitmap or from bands that a decoder hands over
 * on another thread. Queued pages advance strip by strip in `uploadWaiting`, while drawing one
 * calls `upload`, which takes everything at hand. Both paths share `_rowsUploaded`, so one
 * continues where the other stopped. The queue and each `PageBands` have a mutex of their own; a
 * page's other fields have none, so uploading and freeing belong on the GPU's thread.
 */
#include "engine/render/TexturePage.h"

#include <atomic>
#include <chrono>
#include <deque>
#include <mutex>
#include <stdexcept>

namespace tarrowind {
namespace {

/// About a millisecond's upload on a software driver: a frame checks the clock after each strip.
constexpr std::size_t STRIP_BYTES = std::size_t(1) << 20;

/// How long a decoder waits for a frame to take a band before it waits no more.
constexpr auto PATIENCE = std::chrono::milliseconds(250);

// The weak reference lets a page from a bitmap go while it is still queued.
struct WaitingPage {
    std::weak_ptr<TexturePage> page;
    /// A page fed in bands is held until it is whole, so that it goes on the GPU's thread even if its decoder is
    /// the last to let go of it.
    std::shared_ptr<TexturePage> fed;
};

struct WaitingPages {
    std::mutex mutex;
    std::deque<WaitingPage> pages;
};

WaitingPages& waitingPages()
{
    static WaitingPages waiting;
    return waiting;
}

// How many `BandTaker` objects are alive. Atomic, because `PageBands::add` reads it on the
// decoder's thread.
std::atomic<int> bandTakers = 0;

} // namespace

TexturePage::TexturePage(Bitmap bitmap, bool mipMaps) : _bitmap(std::move(bitmap)), _mipMaps(mipMaps)
{
    // The signs are checked first, as a negative side would turn into a huge unsigned number in
    // the product.
    const bool isWhole = width() >= 0 && height() >= 0 &&
                         _bitmap.pixels.size() == std::size_t(width()) * height() * Bitmap::BYTES_PER_PIXEL;
    if (!isWhole)
        throw std::invalid_argument("A bitmap's pixels don't match its size");
}

TexturePage::TexturePage(int width, int height, std::function<Bitmap()> decode, bool mipMaps)
    : _bitmap{.width = width, .height = height}, _decode(std::move(decode)), _mipMaps(mipMaps)
{
}

TexturePage::~TexturePage() = default;

std::pair<std::shared_ptr<TexturePage>, std::shared_ptr<PageBands>> TexturePage::fedInBands(int width, int height,
                                                                                            bool mipMaps)
{
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("A page fed in bands needs rows");
    auto page = std::make_shared<TexturePage>(width, height, nullptr, mipMaps);
    // The constructor is private to `PageBands` and its friend, so `std::make_shared` could not
    // call it.
    page->_bands.reset(new PageBands(width * Bitmap::BYTES_PER_PIXEL));
    auto& waiting = waitingPages();
    const std::scoped_lock lock(waiting.mutex);
    waiting.pages.push_back({page, page});
    return {page, page->_bands};
}

void TexturePage::free()
{
    // The decoder may still hold the bands, so they are marked as well as released. The
    // notification wakes it if it is waiting in `add`.
    if (const auto bands = std::exchange(_bands, nullptr)) {
        const std::scoped_lock lock(bands->_mutex);
        bands->_isAbandoned = true;
        bands->_waiting.clear();
        bands->_spare.clear();
        bands->_taken.notify_all();
    }
    _bitmap.pixels = std::vector<std::uint8_t>();
    _decode = nullptr;
    _uploaded = nullptr;
    _charge = {};
}

const GpuTexture* TexturePage::upload(Gpu& gpu)
{
    // Emptied before the call, so the decoder runs at most once, even if it throws.
    if (_decode)
        _bitmap = std::exchange(_decode, nullptr)();
    if (!_bitmap.pixels.empty())
        uploadRows(gpu, height());
    // Ends when the bands run out for now, or when the page is whole or given up. It never waits
    // for the decoder.
    while (_bands && uploadBand(gpu) == Progress::Partly) {
    }
    const bool isWhole = _bitmap.pixels.empty() && !_bands;
    return _uploaded && _uploaded->isValid() && isWhole ? _uploaded.get() : nullptr;
}

void TexturePage::beginUpload(Gpu& gpu)
{
    if (!_uploaded || !_uploaded->isValid()) {
        _uploaded = std::make_unique<GpuTexture>(gpu, Bitmap{.width = width(), .height = height()}, _mipMaps);
        _rowsUploaded = 0;
    }
}

TexturePage::Progress TexturePage::uploadRows(Gpu& gpu, int maxRows)
{
    if (_bands)
        return uploadBand(gpu);
    if (_bitmap.pixels.empty())
        return Progress::Whole;
    // Begun on a GPU that is gone: the pixels are all still here.
    beginUpload(gpu);
    // With 100 rows, 64 at a time, the first call uploads 64 and the second the remaining 36.
    const int rows = std::min(maxRows, height() - _rowsUploaded);
    _uploaded->uploadRows(_bitmap, _rowsUploaded, rows);
    _rowsUploaded += rows;
    if (_rowsUploaded < height())
        return Progress::Partly;

    _uploaded->finishUpload();
    _bitmap.pixels = std::vector<std::uint8_t>();
    return Progress::Whole;
}

// Uploads one band, or settles the page when none are left. The mutex is released around the GPU
// work, so that the decoder can go on adding meanwhile.
TexturePage::Progress TexturePage::uploadBand(Gpu& gpu)
{
    // Held here, as the page may let go of them below.
    const std::shared_ptr<PageBands> held = _bands;
    PageBands& bands = *held;
    std::unique_lock lock(bands._mutex);
    // Begun on a GPU that is gone, where the bands that went up were lost, or given up by its decoder.
    const bool isLost = _uploaded && !_uploaded->isValid();
    // The decoder ended before it had delivered every row.
    const bool isCut = bands._waiting.empty() && bands._isEnded && _rowsUploaded < height();
    if (isLost || isCut || bands._isAbandoned) {
        // `free` locks the same mutex, which is not recursive.
        lock.unlock();
        free();
        return Progress::Whole;
    }
    // The last band itself still reports `Partly`; it takes one more call to finish the texture
    // and let go of the bands.
    if (bands._waiting.empty()) {
        if (!bands._isEnded)
            return Progress::Starved;
        lock.unlock();
        _uploaded->finishUpload();
        _bands = nullptr;
        return Progress::Whole;
    }
    PageBands::Band band = std::move(bands._waiting.front());
    bands._waiting.pop_front();
    lock.unlock();

    beginUpload(gpu);
    const int rows = static_cast<int>(band.pixels.size() / bands._rowBytes);
    _uploaded->uploadRows(band.pixels.data(), band.firstRow, rows);
    _rowsUploaded += rows;
    lock.lock();
    // The emptied memory goes back to the decoder through `add`.
    bands._spare.push_back(std::move(band.pixels));
    bands._taken.notify_all();
    return Progress::Partly;
}

void TexturePage::awaitUpload(const std::shared_ptr<TexturePage>& page)
{
    auto& waiting = waitingPages();
    const std::scoped_lock lock(waiting.mutex);
    waiting.pages.push_back({page, nullptr});
}

void TexturePage::uploadWaiting(Gpu& gpu, double milliseconds)
{
    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + std::chrono::duration<double, std::milli>(milliseconds);
    auto& waiting = waitingPages();
    // Held during the uploads too, so a thread that queues a page meanwhile waits for this call to
    // end.
    const std::scoped_lock lock(waiting.mutex);
    bool hasUploaded = false;
    // A page fed in bands whose next band has not come yet is passed over until it has.
    std::size_t at = 0;
    while (at < waiting.pages.size() && (!hasUploaded || Clock::now() < end)) {
        const auto page = waiting.pages[at].page.lock();
        // A page still to be decoded is left to its first drawing.
        if (!page || page->_decode) {
            waiting.pages.erase(waiting.pages.begin() + std::ptrdiff_t(at));
            continue;
        }
        // Rows of 4096 bytes go 256 to a strip. The lower bounds of 1 avoid dividing by zero for
        // an empty width, and keep a row longer than a strip moving.
        const std::size_t rowBytes = std::max<std::size_t>(1, std::size_t(page->width()) * Bitmap::BYTES_PER_PIXEL);
        const int rows = static_cast<int>(std::max<std::size_t>(1, STRIP_BYTES / rowBytes));
        switch (page->uploadRows(gpu, rows)) {
        case Progress::Whole: waiting.pages.erase(waiting.pages.begin() + std::ptrdiff_t(at)); break;
        case Progress::Partly: break;
        // Skips the line below the switch, so a page without a band doesn't use up the one strip
        // that is promised.
        case Progress::Starved: ++at; continue;
        }
        hasUploaded = true;
    }
}

std::size_t TexturePage::numWaiting()
{
    auto& waiting = waitingPages();
    const std::scoped_lock lock(waiting.mutex);
    return waiting.pages.size();
}

TexturePage::BandTaker::BandTaker()
{
    ++bandTakers;
}

TexturePage::BandTaker::~BandTaker()
{
    --bandTakers;
}

// Queues the rows first and then waits, so the GPU's thread can already take them. An empty result
// means that there is no memory to reuse, or that the page is given up.
std::vector<std::uint8_t> PageBands::add(std::vector<std::uint8_t> rows)
{
    if (rows.empty() || rows.size() % std::size_t(_rowBytes) != 0)
        throw std::invalid_argument("A band is made of whole rows");
    std::unique_lock lock(_mutex);
    if (_isAbandoned)
        return {};
    const int numRows = static_cast<int>(rows.size() / std::size_t(_rowBytes));
    _waiting.push_back({_rowsAdded, std::move(rows)});
    _rowsAdded += numRows;
    // Waits until fewer than `WAITING_BANDS` are queued. Running out of patience sets the flag, so
    // a page that nobody uploads costs its decoder one such delay, not one per band.
    if (!_isUnpaced && bandTakers > 0 &&
        !_taken.wait_for(lock, PATIENCE, [this] { return _waiting.size() < WAITING_BANDS || _isAbandoned; }))
        _isUnpaced = true;
    if (_spare.empty())
        return {};
    auto spare = std::move(_spare.back());
    _spare.pop_back();
    return spare;
}

void PageBands::end()
{
    const std::scoped_lock lock(_mutex);
    _isEnded = true;
}

void PageBands::abandon()
{
    const std::scoped_lock lock(_mutex);
    _isAbandoned = true;
    _waiting.clear();
}

bool PageBands::isWanted() const
{
    const std::scoped_lock lock(_mutex);
    return !_isAbandoned;
}

} // namespace tarrowind
