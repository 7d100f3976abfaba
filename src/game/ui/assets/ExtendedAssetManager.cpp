/*
 * Queues files of the asset folders, loads them and hands out what was loaded by name. A load
 * prunes the queue, lets the base class read the files, and starts converting each archive as soon
 * as its bytes are in. The caller's progress callback gets 1 only when the reading and the last
 * conversion have both ended. Everything that a load leaves pending is bound to the scope _load,
 * so resetting that scope abandons the load. The getters below work on what is held at the time
 * and load nothing themselves.
 */
#include "game/ui/assets/ExtendedAssetManager.h"

#include "base/Files.h"
#include "engine/movies/MovieLibrary.h"
#include "game/core/Debug.h"
#include "game/ui/assets/AnimationLibraryLoader.h"
#include "game/ui/assets/PlaceholderTexture.h"
#include "game/ui/controls/CustomImageLoader.h"
#include "game/ui/controls/ParticleSimulationObject.h"
#include "game/ui/particles/SimLoader.h"
#include "game/utils/DeviceHelper.h"
#include "platform/Platform.h"
#include "platform/Storage.h"
#include "platform/Timers.h"

#include <array>
#include <cstdlib>
#include <set>

namespace tarrowind {
namespace {

constexpr std::string_view PARTICLE_PROJECT_EXTENSION = "psim";
constexpr std::string_view ANIMATION_LIBRARY_EXTENSION = "zip";

std::filesystem::path storageFolder(std::string_view name)
{
    return Platform::current().storage().storageDirectory() / name;
}

std::runtime_error missingAssetError(const std::filesystem::path& file, std::string_view item)
{
    return std::runtime_error("Asset does not exist: " + file.string() + " asset: " + std::string(item));
}

// Uses the overload with an error code, so a path that cannot be examined counts as missing and
// does not throw a filesystem error of its own.
bool assetExists(const std::filesystem::path& file)
{
    std::error_code ignored;
    return std::filesystem::exists(file, ignored);
}

template <class T>
std::shared_ptr<T> withBlendMode(std::shared_ptr<T> image, BlendMode blendMode)
{
    image->setBlendMode(blendMode);
    return image;
}

/// Takes out of the queue the archives whose bytes are in, with their bytes.
std::vector<std::pair<std::string, Bytes>> takeReadArchives(AssetManager& assets, std::vector<std::string>& queue)
{
    std::vector<std::pair<std::string, Bytes>> read;
    // The predicate also does the taking, which works because erase_if calls it exactly once for
    // each name. Names whose bytes are not in yet stay queued for the next progress report.
    std::erase_if(queue, [&](const std::string& name) {
        auto bytes = assets.removeByteArray(name);
        if (bytes)
            read.emplace_back(name, std::move(*bytes));
        // Still true after the move above: moving the bytes out leaves the optional engaged.
        return bytes.has_value();
    });
    return read;
}

} // namespace

ExtendedAssetManager::ExtendedAssetManager(double scaleFactor) : AssetManager(scaleFactor)
{
    // The budget of all pictures follows the art that the device shows, as the art's own bounds do.
    PictureMemory::setPixelsPerPoint(DeviceHelper::textureScale());
}

std::filesystem::path ExtendedAssetManager::assetsFolder()
{
    return storageFolder(DeviceHelper::usesHD() ? HD_FOLDER : SD_FOLDER);
}

std::filesystem::path ExtendedAssetManager::commonFolder()
{
    return storageFolder("common/");
}

void ExtendedAssetManager::deleteAssetDirectory()
{
    // A folder that is not there is no error for remove_all. A real failure is logged and does not
    // reach the caller.
    try {
        // Without the closing slash, so that a folder which is a link goes itself and its target stays.
        for (const auto& folder : {storageFolder(SD_FOLDER), storageFolder(HD_FOLDER), commonFolder()})
            std::filesystem::remove_all(folder.parent_path());
    } catch (const std::filesystem::filesystem_error& error) {
        Debug::logError(std::string("unable to delete asset folder ") + error.what());
    }
}

void ExtendedAssetManager::enqueue(std::string_view path)
{
    enqueueWithin(assetsFolder(), path);
}

void ExtendedAssetManager::enqueueEmbedded(std::string_view path)
{
    enqueueWithin(Platform::current().storage().installDirectory(), path);
}

void ExtendedAssetManager::enqueueCommon(std::string_view path)
{
    enqueueWithin(commonFolder(), path);
}

void ExtendedAssetManager::enqueueWithin(const std::filesystem::path& folder, std::string_view path)
{
    // Empty when the path would lead out of the folder. That case and a missing file end in the
    // same error, whose text is built from folder and path because there may be no joined file to
    // name.
    const auto file = safeJoin(folder, path);
    if (!file || !assetExists(*file))
        throw missingAssetError(folder / path, path);
    enqueueFiles(*file);
}

void ExtendedAssetManager::enqueueFile(const std::filesystem::path& file)
{
    if (!assetExists(file))
        throw missingAssetError(file, file.filename().string());
    enqueueFiles(file);
}

// Throws while another load runs. An empty queue is only logged, and the load still goes ahead.
void ExtendedAssetManager::loadQueue(Callback<double> onProgress)
{
    // Kept below 1, because callers take a ratio of exactly 1 as the end of the load, and reading
    // the files is not yet the end.
    constexpr double ALL_BUT_DONE = 0.999;
    constexpr double LIBRARY_SHARE = 0.5;
    constexpr double PROJECT_TO_LIBRARY_COST = 0.2;

    if (isLoading())
        throw std::logic_error("Loading already in progress.");
    if (queue().empty())
        Debug::logError("Tried to load empty queue! Call stack:\n" + Debug::callStackText());

    // Must come before the sums below, because it fills the two archive queues and settles the
    // size of the queue.
    pruneQueue();
    const double conversions =
        double(_animationLibraryQueue.size()) + PROJECT_TO_LIBRARY_COST * double(_particleProjectQueue.size());
    // The more archives the queue has, the smaller the share that reading gets. Ten files with two
    // libraries and one particle project make 2.2 conversions, so reading ends at 0.999 - 0.5 *
    // 2.2 / 10 = 0.889. The empty queue is set apart to avoid dividing by zero.
    _imageAssetRatio = ALL_BUT_DONE - (queue().empty() ? 0 : LIBRARY_SHARE * conversions / double(queue().size()));
    // From here on isLoading() is true, until callbackIfReady or purge empties it.
    _progressFunction = std::move(onProgress);
    _isRead = false;
    _librariesOfTheLoad = LibraryMemory::newLoad();
    _projectsOfTheLoad = ProjectMemory::newLoad();
    AssetManager::loadQueue(Callback<double>{_load, [this](double rawRatio) { onProgressInternal(rawRatio); }});
}

// Without a callback nothing is loaded at all. While another load runs, it sets a timer and tries
// again with copies of its arguments. A missing file makes enqueue throw, and after a wait that
// happens in the timer's call and not in the caller's.
void ExtendedAssetManager::loadWhenFree(std::vector<std::string> paths, Callback<> onLoaded)
{
    if (!onLoaded)
        return;
    if (isLoading()) {
        setTimeout(*this, 1, [this, paths, onLoaded] { loadWhenFree(paths, onLoaded); });
        return;
    }
    for (const auto& path : paths)
        enqueue(path);
    // Comparing with exactly 1 is sound here: callbackIfReady passes the literal 1, and the
    // reports before it are scaled by at most 0.999.
    loadQueue(*this, [onLoaded](double ratio) {
        if (ratio == 1)
            onLoaded();
    });
}

// Tells whether loading the entry again would be pointless. Archives are looked up among the
// converted objects, and XML files and pictures also count as held when an atlas has their name.
// For other kinds the answer is false, so they are read again.
bool ExtendedAssetManager::isHeld(const QueueEntry& entry) const
{
    if (entry.extension == PARTICLE_PROJECT_EXTENSION || entry.extension == ANIMATION_LIBRARY_EXTENSION)
        return getObject(entry.name) != nullptr;
    if (entry.kind() == Kind::Xml)
        return getXml(entry.name) || getTextureAtlas(entry.name);
    return entry.kind() == Kind::Image && (textureExists(entry.name) || getTextureAtlas(entry.name));
}

void ExtendedAssetManager::pruneQueue()
{
    std::set<std::filesystem::path> seen;
    // The insertion comes first, so each entry is recorded and the first of several equal paths is
    // the one that may stay: A, B, A becomes A, B. Paths are compared as written, so two spellings
    // of one file count as two.
    std::erase_if(queue(), [&](const QueueEntry& entry) { return !seen.insert(entry.file).second || isHeld(entry); });

    // Archives stay in the main queue as well, because the base class has to read their bytes.
    // These lists only remember which byte arrays to fetch for conversion.
    for (const auto& entry : queue()) {
        if (entry.extension == PARTICLE_PROJECT_EXTENSION)
            _particleProjectQueue.push_back(entry.name);
        else if (entry.extension == ANIMATION_LIBRARY_EXTENSION)
            _animationLibraryQueue.push_back(entry.name);
    }
}

void ExtendedAssetManager::onProgressInternal(double rawRatio)
{
    // A copy, because the callback may purge the manager, which would otherwise destroy the
    // function while it runs.
    const auto onProgress = *_progressFunction;
    // Each archive is converted as soon as it has been read, beside the files that are still being read and decoded.
    for (auto& [name, bytes] : takeReadArchives(*this, _particleProjectQueue)) {
        // Stored before the conversion starts, so that onLoadFailure finds the charge and can give
        // it back.
        _archiveCharges[name] = takePictureCharge(name);
        convertParticleProject(name, std::move(bytes));
    }
    for (auto& [name, bytes] : takeReadArchives(*this, _animationLibraryQueue)) {
        _archiveCharges[name] = takePictureCharge(name);
        convertAnimationLibrary(name, std::move(bytes));
    }
    if (rawRatio == 1) {
        // An archive still without bytes could not be read, which has been reported.
        _particleProjectQueue.clear();
        _animationLibraryQueue.clear();
        // Set after both loops, so that a conversion ending inside them cannot report the load as
        // finished while other archives wait their turn.
        _isRead = true;
        // In a turn of its own, because the report below may purge the manager.
        callLater(_load, [this] { callbackIfReady(); });
    }
    // With a reading share of 0.889, a raw ratio of 0.5 is reported as 0.4445 and a raw ratio of 1
    // as 0.889. The final 1 comes from callbackIfReady.
    onProgress(rawRatio * _imageAssetRatio);
}

void ExtendedAssetManager::convertParticleProject(const std::string& name, Bytes bytes)
{
    const auto loader = make<SimLoader>();
    // Captures the loader by reference, because a shared pointer in its own listener would keep it
    // alive for good. On success the loader itself becomes the held object, from which
    // createParticleSimInstance later makes its instances.
    loader->addEventListener(Event::COMPLETE, _load, [this, name, &project = *loader] {
        addObject(name, shared(project));
        finishConversion(project);
    });
    loader->failed.add(_load, [this, name, &project = *loader](const std::string& reason) {
        onLoadFailure(name, reason);
        finishConversion(project);
    });
    loader->loadSim(std::move(bytes), _projectsOfTheLoad, atlasesOfTheLoad());
    // Keeps the loader alive while it works and holds back the final report until finishConversion
    // takes it out.
    _converters.push_back(loader);
}

void ExtendedAssetManager::convertAnimationLibrary(const std::string& name, Bytes bytes)
{
    const auto loader = make<AnimationLibraryLoader>();
    loader->failed.add(_load, [this, name, &converter = *loader](const std::string& reason) {
        onLoadFailure(name, reason);
        finishConversion(converter);
    });
    // Unlike a particle project, the held object is the finished library, and the converter is
    // dropped once it has delivered.
    const auto onConverted = [this, name, &converter = *loader](const std::shared_ptr<MovieLibrary>& library) {
        addObject(name, library);
        finishConversion(converter);
    };
    loader->load({_load, onConverted}, std::move(bytes), DeviceHelper::textureScale(), _librariesOfTheLoad,
                 atlasesOfTheLoad());
    _converters.push_back(loader);
}

// Uses the converter only for its address, since the erase may release its last owner. Nothing may
// follow callbackIfReady here, because the caller's callback can purge the manager or start a new
// load.
void ExtendedAssetManager::finishConversion(const Object& converter)
{
    std::erase_if(_converters, [&](const auto& held) { return held.get() == &converter; });
    callbackIfReady();
}

// Runs after the last file is read and after each conversion, and whichever comes last reports.
// Resetting _load also drops a deferred call that is still pending, so the 1 is given once. By
// then isLoading() is false.
void ExtendedAssetManager::callbackIfReady()
{
    if (!_isRead || !_converters.empty())
        return;
    // Cleared first, so that the callback can start another load.
    _load.reset();
    const auto onProgress = std::exchange(_progressFunction, std::nullopt);
    (*onProgress)(1);
}

void ExtendedAssetManager::onLoadFailure(const std::string& name, const std::string& reason)
{
    // The charge stays if an object of that name is held, because its pictures still count against
    // the budget.
    if (const auto charged = _archiveCharges.find(name); charged != _archiveCharges.end() && !getObject(name))
        _archiveCharges.erase(charged);
    Debug::logError("Unable to load " + name + ": " + reason);
    damagedFileFound.dispatch();
}

// Names the same two extensions as isHeld and pruneQueue, so a new kind of archive has to be added
// in all three.
bool ExtendedAssetManager::holdsPictures(const QueueEntry& entry) const
{
    return entry.extension == PARTICLE_PROJECT_EXTENSION || entry.extension == ANIMATION_LIBRARY_EXTENSION;
}

// Abandons a running load: its callback is dropped and does not get a 1. The scope is reset first,
// so that no pending callback reaches a half-emptied manager. The charges go last, as they are to
// be held as long as the archives.
void ExtendedAssetManager::purge()
{
    _load.reset();
    _progressFunction.reset();
    _particleProjectQueue.clear();
    _animationLibraryQueue.clear();
    _converters.clear();
    AssetManager::purge();
    _archiveCharges.clear();
}

std::shared_ptr<Texture> ExtendedAssetManager::getTexture(std::string_view name) const
{
    if (auto texture = AssetManager::getTexture(name))
        return texture;
    Debug::logError(std::string(name) + " texture could not be found.");
    return makePlaceholderTexture(name);
}

// Asks the base class directly. The getTexture of this class answers a missing name with a
// placeholder, which would make every name seem to exist.
bool ExtendedAssetManager::textureExists(std::string_view name) const
{
    return AssetManager::getTexture(name) != nullptr;
}

const Bytes* ExtendedAssetManager::getByteArray(std::string_view name) const
{
    const auto* const bytes = AssetManager::getByteArray(name);
    if (!bytes)
        throw std::runtime_error("Tried to load non existing ByteArray " + std::string(name));
    return bytes;
}

std::shared_ptr<Image> ExtendedAssetManager::getImage(std::string_view name, BlendMode blendMode) const
{
    const auto image = make<Image>(getTexture(name));
    image->setSmoothing(TextureSmoothing::Trilinear);
    image->setName(std::string(name));
    return withBlendMode(image, blendMode);
}

std::shared_ptr<CustomImageLoader> ExtendedAssetManager::getImageLoader(std::string_view name, BlendMode blendMode,
                                                                        Callback<> onLoaded) const
{
    return make<CustomImageLoader>(getTexture(name), std::move(onLoaded), blendMode);
}

// For a name that is not held, the region sizes are applied to the placeholder.
Scale3Textures ExtendedAssetManager::getScale3Textures(std::string_view name, double firstRegionSize,
                                                       double secondRegionSize, Direction direction) const
{
    return {getTexture(name), firstRegionSize, secondRegionSize, direction};
}

std::shared_ptr<Scale3Image> ExtendedAssetManager::getScale3Image(std::string_view name, double firstRegionSize,
                                                                  double secondRegionSize, Direction direction,
                                                                  BlendMode blendMode) const
{
    return getScale3ImageByTextures(getScale3Textures(name, firstRegionSize, secondRegionSize, direction), blendMode);
}

std::shared_ptr<Scale3Image> ExtendedAssetManager::getScale3ImageByTextures(const Scale3Textures& textures,
                                                                            BlendMode blendMode)
{
    return withBlendMode(make<Scale3Image>(textures), blendMode);
}

Scale9Textures ExtendedAssetManager::getScale9Textures(std::string_view name, double x, double y, double width,
                                                       double height) const
{
    return {getTexture(name), {x, y, width, height}};
}

std::shared_ptr<Scale9Image> ExtendedAssetManager::getScale9Image(std::string_view name, double x, double y,
                                                                  double width, double height,
                                                                  BlendMode blendMode) const
{
    return getScale9ImageByTextures(getScale9Textures(name, x, y, width, height), blendMode);
}

std::shared_ptr<Scale9Image> ExtendedAssetManager::getScale9ImageByTextures(const Scale9Textures& textures,
                                                                            BlendMode blendMode)
{
    return withBlendMode(make<Scale9Image>(textures), blendMode);
}

std::shared_ptr<ParticleSimulationObject> ExtendedAssetManager::createParticleSimInstance(std::string_view name) const
{
    const auto loader = getObject<SimLoader>(name);
    if (!loader)
        throw std::runtime_error("Cannot create particle sim " + std::string(name) + ", it is not loaded");
    return make<ParticleSimulationObject>(loader->createProjectInstance());
}

// A missing library throws, but a missing symbol gives null, so callers have to check the result.
std::shared_ptr<Movie> ExtendedAssetManager::createAnimationMovieInstance(std::string_view library,
                                                                          std::string_view symbol) const
{
    const auto found = getAnimationLibrary(library);
    if (!found)
        throw std::runtime_error("Animation library " + std::string(library) + " not found");
    auto movie = found->createMovie(symbol);
    if (!movie)
        Debug::logError("Unable to create the movie " + std::string(symbol) + " of the library " +
                        std::string(library));
    return movie;
}

std::shared_ptr<MovieLibrary> ExtendedAssetManager::getAnimationLibrary(std::string_view name) const
{
    return getObject<MovieLibrary>(name);
}

void ExtendedAssetManager::removeAnimationLibraryOrParticleSim(std::string_view name)
{
    // Looks for the two archive types only. An object of another type under this name is left
    // alone, with the same warning as a missing one.
    if (!getObject<SimLoader>(name) && !getAnimationLibrary(name)) {
        warn(std::string(name) + " is not in the asset manager and cannot be disposed");
        return;
    }
    getObject(name)->dispose();
    removeObject(name);
    // Found first and erased by iterator, because the map can be searched with a string_view
    // without building a string.
    if (const auto charged = _archiveCharges.find(name); charged != _archiveCharges.end())
        _archiveCharges.erase(charged);
    log("Disposed " + std::string(name));
}

void ExtendedAssetManager::removeTexture(std::string_view name, bool dispose)
{
    if (textureExists(name))
        AssetManager::removeTexture(name, dispose);
    else
        warn("Tried to remove non existing texture " + std::string(name));
}

void ExtendedAssetManager::removeTextureAtlas(std::string_view name, bool dispose)
{
    if (getTextureAtlas(name))
        AssetManager::removeTextureAtlas(name, dispose);
    else
        warn("Tried to remove non existing texture atlas " + std::string(name));
}

void ExtendedAssetManager::log(const std::string& message) const
{
    Debug::log(message);
}

void ExtendedAssetManager::warn(const std::string& message) const
{
    Debug::logWarning(message);
}

} // namespace tarrowind
