#include "engine/render/TexturePage.h"

#include <chrono>
#include <deque>
#include <mutex>
#include <stdexcept>

namespace tarrowind {
namespace {

/// About a millisecond's upload on a software driver: a frame checks the clock after each strip.
constexpr std::size_t STRIP_BYTES = std::size_t(1) << 20;

struct WaitingPages {
    std::mutex mutex;
    std::deque<std::weak_ptr<TexturePage>> pages;
};

WaitingPages& waitingPages()
{
    static WaitingPages waiting;
    return waiting;
}

} // namespace

TexturePage::TexturePage(Bitmap bitmap, bool mipMaps) : _bitmap(std::move(bitmap)), _mipMaps(mipMaps)
{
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

void TexturePage::free()
{
    _bitmap.pixels = std::vector<std::uint8_t>();
    _decode = nullptr;
    _uploaded = nullptr;
}

const GpuTexture* TexturePage::upload(Gpu& gpu)
{
    if (_decode)
        _bitmap = std::exchange(_decode, nullptr)();
    if (!_bitmap.pixels.empty())
        uploadRows(gpu, height());
    return _uploaded && _uploaded->isValid() && _bitmap.pixels.empty() ? _uploaded.get() : nullptr;
}

bool TexturePage::uploadRows(Gpu& gpu, int maxRows)
{
    if (_bitmap.pixels.empty())
        return true;
    // Begun on a GPU that is gone: the pixels are all still here.
    if (!_uploaded || !_uploaded->isValid()) {
        _uploaded = std::make_unique<GpuTexture>(gpu, Bitmap{.width = width(), .height = height()}, _mipMaps);
        _rowsUploaded = 0;
    }
    const int rows = std::min(maxRows, height() - _rowsUploaded);
    _uploaded->uploadRows(_bitmap, _rowsUploaded, rows);
    _rowsUploaded += rows;
    if (_rowsUploaded < height())
        return false;

    _uploaded->finishUpload();
    _bitmap.pixels = std::vector<std::uint8_t>();
    return true;
}

void TexturePage::awaitUpload(const std::shared_ptr<TexturePage>& page)
{
    auto& waiting = waitingPages();
    const std::scoped_lock lock(waiting.mutex);
    waiting.pages.push_back(page);
}

void TexturePage::uploadWaiting(Gpu& gpu, double milliseconds)
{
    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + std::chrono::duration<double, std::milli>(milliseconds);
    auto& waiting = waitingPages();
    const std::scoped_lock lock(waiting.mutex);
    bool hasUploaded = false;
    while (!waiting.pages.empty() && (!hasUploaded || Clock::now() < end)) {
        const auto page = waiting.pages.front().lock();
        if (!page || page->_decode) {
            waiting.pages.pop_front();
            continue;
        }
        const std::size_t rowBytes = std::max<std::size_t>(1, std::size_t(page->width()) * Bitmap::BYTES_PER_PIXEL);
        const int rows = static_cast<int>(std::max<std::size_t>(1, STRIP_BYTES / rowBytes));
        if (page->uploadRows(gpu, rows))
            waiting.pages.pop_front();
        hasUploaded = true;
    }
}

std::size_t TexturePage::numWaiting()
{
    auto& waiting = waitingPages();
    const std::scoped_lock lock(waiting.mutex);
    return waiting.pages.size();
}

} // namespace tarrowind
