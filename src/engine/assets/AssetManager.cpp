/*
 * Loads queued files on workers and keeps the results by name, in a map for each sort of asset.
 * `loadQueue` sorts the queue and has picture headers weighed, `loadWithin` holds the sums against
 * the limits and starts a job for each file left to load, `read` does the reading and decoding in
 * that job, and `hold` stores what came of it. `_onProgress` is set from the start of a load to
 * its end and so also marks that one is under way; `finishJob` counts the jobs and clears it at
 * the last.
 */
#include "engine/assets/AssetManager.h"

#include "base/Files.h"
#include "base/ZipArchive.h"
#include "engine/assets/ImageHeader.h"
#include "engine/assets/PictureCache.h"
#include "engine/assets/TextureAtlas.h"
#include "platform/Platform.h"
#include "platform/Timers.h"
#include "platform/Workers.h"
#include "platform/sound/Sound.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <set>
#include <variant>

namespace tarrowind {
namespace {

// The pointer leads into the map's own entry, so it is good until that entry is removed or the map
// is cleared. Null when there is none of that name.
template <class Map>
const typename Map::mapped_type* findAsset(const Map& assets, std::string_view name)
{
    const auto found = assets.find(name);
    return found == assets.end() ? nullptr : &found->second;
}

template <class Map>
typename Map::mapped_type findSharedAsset(const Map& assets, std::string_view name)
{
    const auto* const asset = findAsset(assets, name);
    return asset ? *asset : nullptr;
}

// Takes the entry out of the map before disposing it. Without `dispose`, the manager gives up its
// share and the asset lives on with its other holders.
template <class Map>
void removeSharedAsset(Map& assets, std::string_view name, bool dispose)
{
    const auto removed = assets.extract(std::string(name));
    if (removed && dispose)
        removed.mapped()->dispose();
}

// The map is emptied first, so whatever a disposal sets off already finds it empty.
template <class Map>
void disposeAssets(Map& assets)
{
    for (const auto& [name, asset] : std::exchange(assets, {}))
        asset->dispose();
}

/// Sorted, so that a load runs the same on every file system.
std::set<std::filesystem::path> filesAt(const std::filesystem::path& path)
{
    // A path that is no directory is taken as it stands, even if it does not exist or begins with
    // a dot; the filter below is for what a directory holds.
    if (!std::filesystem::is_directory(path))
        return {path};
    std::set<std::filesystem::path> files;
    for (const auto& item : std::filesystem::recursive_directory_iterator(path)) {
        if (item.is_regular_file() && !item.path().filename().native().starts_with('.'))
            files.insert(item.path());
    }
    return files;
}

/// 0 for a file that is not there: reading it will say why.
std::uintmax_t sizeOf(const std::filesystem::path& file)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    return error ? 0 : size;
}

// Gives the form that `kindOf` looks up: `Button.PNG` gives `png`, and a name without an extension
// gives an empty string. The cast to `unsigned char` is needed because `std::tolower` is undefined
// for negative values, which a plain `char` may have.
std::string lowerCaseExtension(const std::filesystem::path& file)
{
    std::string extension = file.extension().string().erase(0, 1);
    for (char& letter : extension)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return extension;
}

/// What a picture would take, from its header alone; what cannot be read counts nothing here, and fails when it is
/// loaded.
template <class File>
std::uint64_t pixelsOf(const File& file)
{
    try {
        return ImageHeader::read(file).pixels();
    } catch (const std::runtime_error&) {
        return 0;
    }
}

/// Refuses a description larger than its bound before anything of it is read.
void requireAtMost(const std::filesystem::path& file, std::uint64_t bound)
{
    if (std::filesystem::file_size(file) > bound)
        throw std::runtime_error(file.filename().string() + " is larger than " + std::to_string(bound) + " bytes");
}

} // namespace

// Passes a result from `read` to `hold`, which picks the map by the alternative that `content`
// holds. Decoded pictures have their charge inside `ImageFile`, so `charge` matters for plain
// bytes alone.
struct AssetManager::Loaded {
    std::variant<Bytes, std::string, std::shared_ptr<const Sound>, ImageFile, AtlasFiles> content;
    /// What an archive's pictures were given of the pictures' budget.
    PictureMemory::Charge charge;
};

// Expects lower case without the dot. Whatever is not listed, `zip` included, is `Other` and is
// kept as plain bytes.
AssetManager::Kind AssetManager::kindOf(std::string_view extension)
{
    static const std::map<std::string_view, Kind> KINDS{
        {"png", Kind::Image}, {"jpg", Kind::Image}, {"jpeg", Kind::Image}, {"gif", Kind::Image}, {"atf", Kind::Image},
        {"xml", Kind::Xml},   {"mp3", Kind::Sound}, {"ogg", Kind::Sound},  {"wav", Kind::Sound}, {"flac", Kind::Sound},
    };
    const auto found = KINDS.find(extension);
    return found == KINDS.end() ? Kind::Other : found->second;
}

AssetManager::Kind AssetManager::QueueEntry::kind() const
{
    return kindOf(extension);
}

bool AssetManager::holdsPictures(const QueueEntry& entry) const
{
    return entry.extension == "zip";
}

// Adds up the pictures of an archive one level deep: two of 100 by 100 pixels beside a text file
// give 20000, and an archive inside the archive is not opened. It runs on a worker and uses no
// member of the manager.
std::uint64_t AssetManager::pixelsIn(const std::filesystem::path& file, bool isArchive)
{
    std::uint64_t pixels = 0;
    try {
        if (!isArchive)
            return pixelsOf(file);
        const auto archive = ZipArchive::fromFile(file);
        for (const auto& inner : archive.entries()) {
            if (kindOf(lowerCaseExtension(inner.name)) == Kind::Image)
                pixels += pixelsOf(archive.read(inner));
        }
    } catch (const std::exception&) {
        // No archive, or a file that its own load reports.
    }
    return pixels;
}

// An asset's name is its file name without the extension, so `ui/Button.png` becomes `Button`; a
// picture and its atlas description find each other by that shared name. The path is normalized
// because it later serves as a key for the weighed pixels and the picture cache.
void AssetManager::enqueueFiles(const std::filesystem::path& path)
{
    for (const auto& file : filesAt(path))
        _queue.push_back({file.stem().string(), file.lexically_normal(), lowerCaseExtension(file)});
}

// Starts a load of everything queued so far and throws if one is still under way. The queue is
// emptied at once, so files enqueued during the load wait for the next call. Progress is reported
// through `finishJob`; the weighing jobs are not counted in it.
void AssetManager::loadQueue(Callback<double> onProgress)
{
    if (_onProgress)
        throw std::logic_error("Loading already in progress.");
    _onProgress = std::move(onProgress);
    _jobCount = _finishedJobs = 0;
    _atlasesOfTheLoad = AtlasMemory::newLoad();

    // The largest first, so that no worker is left alone with one at the end. Each file's size is read once, not at
    // each comparison.
    std::vector<std::pair<std::uintmax_t, QueueEntry>> sized;
    sized.reserve(_queue.size());
    for (auto& entry : std::exchange(_queue, {}))
        sized.emplace_back(sizeOf(entry.file), std::move(entry));
    // Stable, so that files of equal size keep their order in the queue.
    std::ranges::stable_sort(sized, std::greater{}, [](const auto& item) { return item.first; });
    std::vector<QueueEntry> entries;
    entries.reserve(sized.size());
    for (auto& [size, entry] : sized)
        entries.push_back(std::move(entry));

    // Weighed as a whole on the workers first, so that nothing is decoded of a load that is refused. Reading the
    // headers is much of a large load's time, so it is shared out among as many jobs as there are workers, the
    // largest files first and in turn; the load goes on once the last of them has come back.
    constexpr std::size_t WEIGHING_JOBS = 4;
    using Weighed = std::vector<std::pair<std::filesystem::path, std::uint64_t>>;
    // Dealt out in turn: six pictures or archives, sorted by size, go to shares 0, 1, 2, 3, 0 and
    // 1, which spreads the large ones.
    std::vector<std::vector<std::pair<std::filesystem::path, bool>>> shares(WEIGHING_JOBS);
    std::size_t weighed = 0;
    for (const auto& entry : entries) {
        if (entry.kind() == Kind::Image || holdsPictures(entry))
            shares[weighed++ % WEIGHING_JOBS].emplace_back(entry.file, entry.kind() != Kind::Image);
    }
    // Two files make two jobs, not four. With nothing to weigh, one empty share remains, because
    // `loadWithin` is reached through the return of a weighing job.
    shares.resize(std::clamp<std::size_t>(weighed, 1, WEIGHING_JOBS));

    // Shared by the callbacks of the weighing jobs, which outlast this call. `entries` waits here
    // untouched until `jobsLeft` reaches 0, and is then moved on once.
    struct Weighing {
        std::vector<QueueEntry> entries;
        std::map<std::filesystem::path, std::uint64_t> pixels;
        std::size_t jobsLeft = 0;
    };
    const auto weighing =
        std::make_shared<Weighing>(Weighing{.entries = std::move(entries), .jobsLeft = shares.size()});
    for (auto& share : shares) {
        Platform::current().workers().run(
            _jobs,
            [share = std::move(share)] {
                Weighed pixels;
                for (const auto& [file, isArchive] : share)
                    pixels.emplace_back(file, pixelsIn(file, isArchive));
                return pixels;
            },
            [this, weighing](Weighed& pixels) {
                // A file that was queued twice has one key here and so counts once towards the
                // pixels of the load.
                weighing->pixels.insert(pixels.begin(), pixels.end());
                if (--weighing->jobsLeft == 0)
                    loadWithin(std::move(weighing->entries), weighing->pixels);
            });
    }
}

// Refuses or starts a weighed load. The pixel limit is checked first, then pictures already in the
// cache are taken from it, then memory is reserved for the rest. A refusal reports a failure and
// clears `entries` instead of returning, so the load still reaches its end and its progress
// callback.
void AssetManager::loadWithin(std::vector<QueueEntry> entries,
                              const std::map<std::filesystem::path, std::uint64_t>& pixelsOfFiles)
{
    std::uint64_t pixels = 0;
    for (const auto& [file, count] : pixelsOfFiles)
        pixels += count;
    // The limit grows with the area of a scaled picture: a scale factor of 2 allows four times the
    // pixels.
    const auto allowed = static_cast<std::uint64_t>(double(MAX_PIXELS_TOGETHER) * _scaleFactor * _scaleFactor);
    if (pixels > allowed) {
        onLoadFailure(std::to_string(entries.size()) + " files",
                      "their pictures have " + std::to_string(pixels) + " pixels together, more than the " +
                          std::to_string(allowed) + " that one load may take");
        entries.clear();
    }

    std::set<std::string_view> imageNames;
    // A picture with an XML file of the same name is loaded as an atlas, with that file as its
    // description.
    ByName<std::filesystem::path> descriptions;
    for (const auto& entry : entries) {
        if (entry.kind() == Kind::Image)
            imageNames.insert(entry.name);
        else if (entry.kind() == Kind::Xml)
            descriptions[entry.name] = entry.file;
    }
    // A picture of its own that another holder has is shared; what is left to decode takes its share of the
    // pictures' budget for the whole load at once, or the load is refused.
    std::erase_if(entries, [&](const QueueEntry& entry) {
        // An atlas is left to its own job, since it needs its description read and becomes a
        // `TextureAtlas`, not a plain texture.
        if (entry.kind() != Kind::Image || descriptions.contains(entry.name))
            return false;
        // These options are the ones under which `hold` keeps a picture. A hit is stored at once
        // and does not count as a job.
        auto held = PictureCache::find(entry.file, {.scale = _scaleFactor, .mipMaps = true});
        if (!held)
            return false;
        addTexture(entry.name, std::move(held));
        return true;
    });
    const auto bytesOf = [&](const QueueEntry& entry) {
        // Files that were not weighed, such as sounds, take nothing from the pictures' budget.
        const auto found = pixelsOfFiles.find(entry.file);
        const bool hasMipMaps = entry.kind() == Kind::Image && !descriptions.contains(entry.name);
        return found == pixelsOfFiles.end() ? 0 : PictureMemory::bytesOf(found->second, hasMipMaps);
    };
    std::uint64_t wanted = 0;
    for (const auto& entry : entries)
        wanted += bytesOf(entry);
    // Set by a refusal, to tell a load that is too large in itself from one that finds too little
    // of the budget left.
    PictureMemory::Bound met{};
    auto charge = PictureMemory::reserve(wanted, &met);
    if (!charge) {
        onLoadFailure(
            std::to_string(entries.size()) + " files",
            "their pictures would take " + std::to_string(wanted) + " bytes, " +
                (met == PictureMemory::Bound::OneLoad
                     ? "more than the " + std::to_string(PictureMemory::mostInOneLoad()) + " that one load may take"
                     : "and the memory of all pictures would pass its budget of " +
                           std::to_string(PictureMemory::budget()) + " bytes"));
        // `charge` is empty here, and with no entries the loop below does not touch it.
        entries.clear();
    }

    for (const auto& entry : entries) {
        if (entry.kind() != Kind::Xml || !imageNames.contains(entry.name))
            load(entry, descriptions[entry.name], charge->split(bytesOf(entry)));
    }

    // Reached with an empty queue, a refused load or pictures that all came from the cache.
    // Counting one job lets `finishJob` report 1 / 1, and doing it later keeps the callback from
    // running inside this call.
    if (_jobCount == 0) {
        _jobCount = 1;
        callLater(_jobs, [this] { finishJob(); });
    }
}

// Hands one file to a worker. The job gets copies and no `this`, so it does not touch the
// manager's members from another thread. A file that fails also goes through `finishJob`, so that
// it cannot keep the load from completing.
void AssetManager::load(const QueueEntry& entry, const std::filesystem::path& atlasDescription,
                        PictureMemory::Charge charge)
{
    // Counted before the job is handed over, so the total already includes it when it ends.
    ++_jobCount;
    const ImageFile::Decoding decoding = ImageFile::usualDecodingOnWorkers();
    Platform::current().workers().run(
        _jobs,
        [entry, atlasDescription, decoding, charge = std::move(charge), atlases = _atlasesOfTheLoad]() mutable {
            return read(entry, atlasDescription, decoding, std::move(charge), std::move(atlases));
        },
        [this, entry](Loaded& loaded) {
            hold(entry, loaded);
            finishJob();
        },
        [this, name = entry.file.filename().string()](const std::string& reason) {
            onLoadFailure(name, reason);
            finishJob();
        });
}

// Turns a file into its finished content, on a worker. Whatever it throws becomes the reason
// passed to the failure callback in `load`. An empty `atlasDescription` means that a picture
// stands for itself.
AssetManager::Loaded AssetManager::read(const QueueEntry& entry, const std::filesystem::path& atlasDescription,
                                        ImageFile::Decoding decoding, PictureMemory::Charge charge,
                                        std::shared_ptr<AtlasMemory::Load> atlases)
{
    if (entry.kind() == Kind::Xml)
        requireAtMost(entry.file, AtlasFiles::MAX_DESCRIPTION_BYTES);
    if (!atlasDescription.empty())
        requireAtMost(atlasDescription, AtlasFiles::MAX_DESCRIPTION_BYTES);
    // A byte past a sound's bound is enough to refuse it.
    Bytes bytes =
        entry.kind() == Kind::Sound ? readFileStart(entry.file, Sound::MAX_FILE_BYTES + 1) : readWholeFile(entry.file);
    switch (entry.kind()) {
    case Kind::Image: {
        // A picture of its own has mip-maps; an atlas has none, as its neighbours would bleed into each other.
        ImageFile image(std::move(bytes), decoding, atlasDescription.empty(), std::move(charge));
        if (atlasDescription.empty())
            return {std::move(image)};
        return {AtlasFiles(std::move(image), asText(readWholeFile(atlasDescription)), std::move(atlases))};
    }
    case Kind::Xml: return {std::string(asText(bytes))};
    case Kind::Sound: return {std::make_shared<const Sound>(std::move(bytes))};
    case Kind::Other: break;
    }
    // The charge of an archive's pictures travels with its bytes, as the pictures are yet to be
    // decoded.
    return {std::move(bytes), std::move(charge)};
}

// Stores a result under the entry's name. An earlier asset of that name in the same map is
// replaced without being disposed, so its other holders can go on using it.
void AssetManager::hold(const QueueEntry& entry, Loaded& loaded)
{
    const std::string& name = entry.name;
    if (auto* const image = std::get_if<ImageFile>(&loaded.content)) {
        const TextureOptions options{.scale = _scaleFactor, .mipMaps = true};
        addTexture(name, PictureCache::keep(entry.file, options, std::move(*image).toTexture(options)));
    } else if (auto* const atlas = std::get_if<AtlasFiles>(&loaded.content))
        _atlases[name] = make<TextureAtlas>(std::move(*atlas), _scaleFactor);
    else if (auto* const sound = std::get_if<std::shared_ptr<const Sound>>(&loaded.content))
        addSound(name, *sound);
    else if (auto* const text = std::get_if<std::string>(&loaded.content))
        _xmls[name] = std::move(*text);
    else {
        _byteArrays[name] = std::move(std::get<Bytes>(loaded.content));
        // Most byte arrays hold no pictures, so an entry is made just for those that were given a
        // charge.
        if (loaded.charge.bytes() > 0)
            _byteArrayCharges[name] = std::move(loaded.charge);
    }
}

// Counts one job as over, whether it succeeded or failed, and reports the share done: 3 of 4 gives
// 0.75, and the last gives 1.
void AssetManager::finishJob()
{
    // A purge has ended the load, so a job that still reports has nobody to tell.
    if (!_onProgress)
        return;
    // Copied, because the member is cleared before the call at the end of the load. That order
    // lets the last callback start another `loadQueue` without being told that one is in progress.
    const auto onProgress = *_onProgress;
    if (++_finishedJobs == _jobCount) {
        _onProgress.reset();
        log("Loaded " + std::to_string(_jobCount) + " assets");
        // What the workers read and decoded meanwhile is freed now.
        Platform::returnFreedMemory();
    }
    onProgress(static_cast<double>(_finishedJobs) / _jobCount);
}

void AssetManager::onLoadFailure(const std::string& name, const std::string& reason)
{
    // In a turn of its own, to reach the uncaught-error handler without breaking the load.
    callLater(*this, [=] { throw std::runtime_error("Unable to load " + name + ": " + reason); });
}

// Ends a load under way as well as dropping what was loaded: with `_onProgress` empty, `loadQueue`
// accepts a new load. Objects, textures and atlases are disposed even if others still hold them,
// while sounds are merely let go.
void AssetManager::purge()
{
    _queue.clear();
    _jobs.reset();
    _onProgress.reset();

    disposeAssets(_objects);
    disposeAssets(_textures);
    disposeAssets(_atlases);
    _sounds.clear();
    _xmls.clear();
    _byteArrays.clear();
    _byteArrayCharges.clear();
}

void AssetManager::onDispose()
{
    purge();
    Object::onDispose();
}

// A texture of its own hides one of the same name in an atlas; among atlases, the first in the map
// that has it wins.
std::shared_ptr<Texture> AssetManager::getTexture(std::string_view name) const
{
    if (auto texture = findSharedAsset(_textures, name))
        return texture;
    for (const auto& [atlasName, atlas] : _atlases) {
        if (auto texture = atlas->getTexture(name))
            return texture;
    }
    return nullptr;
}

std::vector<std::shared_ptr<Texture>> AssetManager::getTextures(std::string_view prefix) const
{
    TexturesByName all = _textures;
    // Inserting does not overwrite, so the same texture wins here as in `getTexture`. Names sorted
    // before the prefix are skipped: for `b`, an atlas with `a1`, `b1` and `c1` adds `b1` and
    // `c1`, and what follows the prefixed names is left to `texturesWithPrefix`.
    for (const auto& [name, atlas] : _atlases)
        all.insert(atlas->textures().lower_bound(prefix), atlas->textures().end());
    return texturesWithPrefix(all, prefix);
}

// Walks the maps in place, without the copy that `getTextures` makes. A name found both on its own
// and in an atlas is therefore visited twice, and `visit` must not remove the texture that it is
// given from its map.
void AssetManager::forEachTexture(
    std::string_view prefix,
    const std::function<void(const std::string&, const std::shared_ptr<Texture>&)>& visit) const
{
    const auto visitAll = [&](const TexturesByName& textures) {
        // Names with a common prefix lie next to each other in the sorted map, so the walk can
        // stop at the first without it.
        for (auto it = textures.lower_bound(prefix); it != textures.end() && it->first.starts_with(prefix); ++it)
            visit(it->first, it->second);
    };
    visitAll(_textures);
    for (const auto& [name, atlas] : _atlases)
        visitAll(atlas->textures());
}

std::shared_ptr<TextureAtlas> AssetManager::getTextureAtlas(std::string_view name) const
{
    return findSharedAsset(_atlases, name);
}

std::shared_ptr<const Sound> AssetManager::getSound(std::string_view name) const
{
    return findSharedAsset(_sounds, name);
}

// Points to the manager's own text, which a later load of the same name overwrites and a purge
// destroys.
const std::string* AssetManager::getXml(std::string_view name) const
{
    return findAsset(_xmls, name);
}

const Bytes* AssetManager::getByteArray(std::string_view name) const
{
    return findAsset(_byteArrays, name);
}

std::shared_ptr<Object> AssetManager::findObject(std::string_view name) const
{
    return findSharedAsset(_objects, name);
}

// Replaces a texture of the same name without disposing it.
void AssetManager::addTexture(const std::string& name, std::shared_ptr<Texture> texture)
{
    _textures[name] = std::move(texture);
}

void AssetManager::addSound(const std::string& name, std::shared_ptr<const Sound> sound)
{
    _sounds[name] = std::move(sound);
}

void AssetManager::addObject(const std::string& name, std::shared_ptr<Object> object)
{
    _objects[name] = std::move(object);
}

void AssetManager::removeTexture(std::string_view name, bool dispose)
{
    removeSharedAsset(_textures, name, dispose);
}

void AssetManager::removeTextureAtlas(std::string_view name, bool dispose)
{
    removeSharedAsset(_atlases, name, dispose);
}

// Moves the bytes out to the caller; `nullopt` tells a missing array from an empty one. A charge
// for the array's pictures stays behind until `takePictureCharge` fetches it.
std::optional<Bytes> AssetManager::removeByteArray(std::string_view name)
{
    const auto removed = _byteArrays.extract(std::string(name));
    if (!removed)
        return std::nullopt;
    return std::move(removed.mapped());
}

// Hands the charge over to the caller, so a second call for the same name gives an empty one, as
// does a name that had none.
PictureMemory::Charge AssetManager::takePictureCharge(std::string_view name)
{
    auto taken = _byteArrayCharges.extract(std::string(name));
    return taken ? std::move(taken.mapped()) : PictureMemory::Charge();
}

// Leaves the object undisposed, unlike `purge`, so whoever else holds it can keep using it.
void AssetManager::removeObject(std::string_view name)
{
    removeSharedAsset(_objects, name, false);
}

} // namespace tarrowind
