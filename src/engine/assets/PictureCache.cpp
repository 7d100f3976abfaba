/*
 * Shares the decoded pixels of a picture file among its users and joins requests that arrive while
 * the file is being decoded. `loadTexture` asks `PictureCache::find` first; on a miss it starts a
 * worker job or adds its callbacks to the one under way, and when the job ends the waiters get
 * textures of their own through `keep`. Both maps hold weak pointers, so an entry can outlast what
 * it points at and has to be locked on use. The maps have no mutex; `readWithin`, which runs on a
 * worker, touches neither.
 */
#include "engine/assets/PictureCache.h"

#include "base/Files.h"
#include "engine/assets/ImageFile.h"
#include "engine/assets/ImageHeader.h"
#include "engine/render/TexturePage.h"
#include "platform/Platform.h"
#include "platform/Timers.h"
#include "platform/Workers.h"

#include <map>
#include <vector>

namespace tarrowind {
namespace {

using PictureKey = std::pair<std::string, bool>;

/// A decoding of one file under way, which those who ask for the same file meanwhile wait for. It lives as long
/// as its job: when the workers end without delivering it, it goes, and the next to ask decodes anew.
struct PictureUnderWay : Owner {
    struct Waiter {
        double scale;
        Callback<std::shared_ptr<Texture>> loaded;
        Callback<std::string> failed;
    };
    std::vector<Waiter> waiters;
};

struct Held {
    std::map<PictureKey, std::weak_ptr<TexturePage>> pictures;
    // The strong references are the ones that the job's callbacks hold through `finish`.
    std::map<PictureKey, std::weak_ptr<PictureUnderWay>> decodings;
    std::size_t numDecoded = 0;
};

Held& held()
{
    static Held all;
    return all;
}

// Mip-maps are part of the key, but the scale is not, as it belongs to each holder's texture. The
// path is normalised as text alone: "art/./a.png" and "art/a.png" share an entry, while a link to
// the same file has one of its own.
PictureKey keyOf(const std::filesystem::path& file, bool mipMaps)
{
    return {file.lexically_normal().string(), mipMaps};
}

std::string bytesText(std::uint64_t bytes)
{
    return std::to_string(bytes) + " bytes";
}

/// Read and weighed on a worker, and decoded there only within the budget.
ImageFile readWithin(const std::filesystem::path& file, ImageFile::Decoding decoding, bool mipMaps)
{
    Bytes bytes = readWholeFile(file);
    const auto wanted = PictureMemory::bytesOf(ImageHeader::read(bytes).pixels(), mipMaps);
    PictureMemory::Bound met{};
    auto charge = PictureMemory::reserve(wanted, &met);
    if (!charge && met == PictureMemory::Bound::OneLoad)
        throw std::runtime_error("its " + bytesText(wanted) + " are more than the " +
                                 bytesText(PictureMemory::mostInOneLoad()) + " that one picture may take");
    if (!charge)
        throw std::runtime_error("its " + bytesText(wanted) + " would take the pictures' memory past its budget of " +
                                 bytesText(PictureMemory::budget()));
    // The reservation moves on with the image, rather than ending with this function while the
    // pixels are still there.
    return ImageFile(std::move(bytes), decoding, mipMaps, std::move(*charge));
}

} // namespace

std::shared_ptr<Texture> PictureCache::find(const std::filesystem::path& file, const TextureOptions& options)
{
    auto& pictures = held().pictures;
    const auto found = pictures.find(keyOf(file, options.mipMaps));
    if (found == pictures.end())
        return nullptr;
    auto texture = Texture::sharing(found->second, options.scale);
    if (!texture)
        pictures.erase(found);
    return texture;
}

std::shared_ptr<Texture> PictureCache::keep(const std::filesystem::path& file, const TextureOptions& options,
                                            const std::shared_ptr<Texture>& made)
{
    auto& all = held();
    // Entries of files that nobody asks for again are dropped here, as `find` drops only the one
    // it looks up.
    std::erase_if(all.pictures, [](const auto& entry) { return entry.second.expired(); });
    const auto pixels = made->pixels();
    auto& kept = all.pictures[keyOf(file, options.mipMaps)];
    // The waiters of one decoding all pass the same `made`, so only the first stores and counts
    // it: three waiters raise `numDecoded` by one.
    if (kept.lock() != pixels.lock()) {
        ++all.numDecoded;
        kept = pixels;
    }
    return Texture::sharing(pixels, options.scale);
}

std::size_t PictureCache::numHeld()
{
    auto& pictures = held().pictures;
    std::erase_if(pictures, [](const auto& entry) { return entry.second.expired(); });
    return pictures.size();
}

std::size_t PictureCache::numDecoded()
{
    return held().numDecoded;
}

void loadTexture(Owner& owner, const std::filesystem::path& file, TextureOptions options,
                 Callback<std::shared_ptr<Texture>> loaded, Callback<std::string> failed)
{
    if (auto texture = PictureCache::find(file, options)) {
        // A hit is also answered through `callLater`, and the lambda's copy of the texture keeps
        // the pixels held until then.
        callLater(owner, [loaded, texture] { loaded(texture); });
        return;
    }

    const PictureKey key = keyOf(file, options.mipMaps);
    auto& decodings = held().decodings;
    // A new key gets an empty entry here and a finished job leaves an expired one; both lock to
    // null and start a decoding.
    auto decoding = decodings[key].lock();
    if (!decoding) {
        decoding = std::make_shared<PictureUnderWay>();
        decodings[key] = decoding;
        const auto finish = [key, decoding] {
            auto& under = held().decodings;
            // The entry may by now belong to a later decoding of the same key, so only this one's
            // own is erased. The waiters are taken out before their callbacks run, as a callback
            // may call `loadTexture` again.
            if (const auto found = under.find(key); found != under.end() && found->second.lock() == decoding)
                under.erase(found);
            return std::exchange(decoding->waiters, {});
        };
        Platform::current().workers().run(
            *decoding,
            [file, decoding = ImageFile::usualDecodingOnWorkers(), mipMaps = options.mipMaps] {
                return readWithin(file, decoding, mipMaps);
            },
            [file, options, finish](ImageFile& image) {
                // Made once, at the first asker's scale; `keep` then gives each waiter its own
                // scale over the same pixels, which `made` holds through the loop.
                const auto made = std::move(image).toTexture(options);
                for (const auto& waiter : finish()) {
                    if (waiter.loaded)
                        waiter.loaded(
                            PictureCache::keep(file, {.scale = waiter.scale, .mipMaps = options.mipMaps}, made));
                }
            },
            [finish](const std::string& reason) {
                for (const auto& waiter : finish())
                    waiter.failed(reason);
            });
    }
    // The first asker also joins here, after `run`, which counts on `run` returning before it
    // delivers a result.
    decoding->waiters.push_back({options.scale, std::move(loaded), std::move(failed)});
}

} // namespace tarrowind
