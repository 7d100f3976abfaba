#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/GpuTexture.h"
#include "engine/render/PictureMemory.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace tarrowind {

class Gpu;
class PageBands;

/// The pixels behind a texture and its parts: in memory until they are on the GPU, then only there. Pixels that
/// are at hand go up a strip at a time in the frames before anything draws them, so that a large picture seen
/// for the first time does not stall that frame; one that is drawn sooner goes up whole at once. The pixels of a
/// page fed in bands never stand whole in memory: each band goes up as it comes.
class TexturePage {
public:
    TexturePage(Bitmap bitmap, bool mipMaps);
    TexturePage(int width, int height, std::function<Bitmap()> decode, bool mipMaps);
    ~TexturePage();

    /// A page whose rows another thread hands over through the bands, from the top, queued for `uploadWaiting`.
    /// It draws nothing until the last band is on the GPU; one that is drawn sooner takes the bands that have come.
    static std::pair<std::shared_ptr<TexturePage>, std::shared_ptr<PageBands>> fedInBands(int width, int height,
                                                                                          bool mipMaps);

    int width() const { return _bitmap.width; }
    int height() const { return _bitmap.height; }

    bool isFreed() const { return !_uploaded && _bitmap.pixels.empty() && !_decode && !_bands; }
    void free();

    /// The share of the pictures' budget that the page stands for, given back when it is freed or goes.
    void charge(PictureMemory::Charge charge) { _charge = std::move(charge); }

    /// Uploads the rest if need be. Null when there is nothing to draw.
    const GpuTexture* on(Gpu& gpu)
    {
        // Asked once for every quad drawn, nearly always of a page that is on the GPU, whole, already.
        if (_decode || !_bitmap.pixels.empty() || _bands)
            return upload(gpu);
        return _uploaded && _uploaded->isValid() ? _uploaded.get() : nullptr;
    }

    /// Queues a page whose pixels are at hand for `uploadWaiting`. A page that goes first is simply dropped.
    static void awaitUpload(const std::shared_ptr<TexturePage>& page);
    /// Uploads strips of the queued pages for about so long on the wall, and at least one strip.
    static void uploadWaiting(Gpu& gpu, double milliseconds);
    /// Pages queued and not yet whole on a GPU, gone ones included.
    static std::size_t numWaiting();

    /// Held by whatever draws frames, which take the bands that come: while nothing holds one, as before a window
    /// has opened, a decoder hands its bands over without waiting for a frame.
    class BandTaker {
    public:
        BandTaker();
        ~BandTaker();
        BandTaker(const BandTaker&) = delete;
        BandTaker& operator=(const BandTaker&) = delete;
    };

private:
    enum class Progress { Whole, Partly, Starved };

    /// What `on` does for a page that is not yet on the GPU, or not yet whole.
    const GpuTexture* upload(Gpu& gpu);
    /// The rows from `_rowsUploaded` on, at most `maxRows` of them; of a page fed in bands, the next band that has
    /// come. Whole also once it can no longer be, and starved while its next band has not come.
    Progress uploadRows(Gpu& gpu, int maxRows);
    Progress uploadBand(Gpu& gpu);
    /// Makes the GPU's texture if there is none or it was on a GPU that is gone.
    void beginUpload(Gpu& gpu);

    Bitmap _bitmap;
    std::function<Bitmap()> _decode;
    /// Until the last band is on the GPU.
    std::shared_ptr<PageBands> _bands;
    bool _mipMaps;
    std::unique_ptr<GpuTexture> _uploaded;
    /// Rows of `_uploaded` that hold their pixels; it is drawn only once they all do.
    int _rowsUploaded = 0;
    PictureMemory::Charge _charge;
};

/// Rows that a decoder hands to a page fed in bands, a band at a time. The decoder's thread may differ from the
/// GPU's; only the decoder calls these.
class PageBands {
public:
    /// The next rows, whole rows of the page; gives back memory for the band after it. Waits while the GPU is
    /// `WAITING_BANDS` bands behind, unless no frame has taken one for a while, as when nothing is drawn.
    std::vector<std::uint8_t> add(std::vector<std::uint8_t> rows);
    /// After the last band.
    void end();
    /// When the decoder fails: the page then draws nothing.
    void abandon();
    /// False once the page is gone or can no longer be whole: decoding further is in vain.
    bool isWanted() const;

    /// With two, a decoder often waited on frames that the load kept busy, and the load took a fifth longer.
    static constexpr std::size_t WAITING_BANDS = 4;

private:
    friend class TexturePage;

    struct Band {
        int firstRow;
        std::vector<std::uint8_t> pixels;
    };

    explicit PageBands(int rowBytes) : _rowBytes(rowBytes) {}

    mutable std::mutex _mutex;
    std::condition_variable _taken;
    std::deque<Band> _waiting;
    std::vector<std::vector<std::uint8_t>> _spare;
    int _rowBytes;
    int _rowsAdded = 0;
    bool _isEnded = false;
    bool _isAbandoned = false;
    /// Set once a wait has run out: this page's decoder waits no more.
    bool _isUnpaced = false;
};

} // namespace tarrowind
