#pragma once

#include "base/Bytes.h"
#include "base/Callback.h"
#include "base/Object.h"
#include "engine/assets/AtlasMemory.h"
#include "engine/assets/ImageFile.h"
#include "engine/render/Bitmap.h"
#include "engine/render/PictureMemory.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarrowind {

class Sound;
class Texture;
class TextureAtlas;

/// Loads queued files on the workers and holds them, each named by its file name without the extension.
/// A lookup gives null for a name that is not held.
class AssetManager : public Object {
public:
    /// The pixels of all the pictures of one load together, those inside archives too, at one pixel a point: what
    /// the memory that one load may take holds without mip-maps (`PictureMemory::MOST_IN_ONE_LOAD`), so that no more
    /// is weighed or decoded than it may keep. The largest load of the sample art, the world map's, has 17 million.
    /// A manager of two pixels a point allows four times as many.
    static constexpr std::uint64_t MAX_PIXELS_TOGETHER = PictureMemory::MOST_IN_ONE_LOAD / Bitmap::BYTES_PER_PIXEL;

    /// `scaleFactor` is the images' pixels per point.
    explicit AssetManager(double scaleFactor = 1) : _scaleFactor(scaleFactor) {}

    double scaleFactor() const { return _scaleFactor; }

    /// A file, or every file below a folder.
    void enqueueFiles(const std::filesystem::path& path);

    /// Loads what is queued now. The callback gets a rising ratio, never inside this call, and 1 exactly
    /// once, also when files fail. Throws during another load. A load whose pictures pass `MAX_PIXELS_TOGETHER`, or
    /// would take more than one load may (`PictureMemory::mostInOneLoad`) or the memory of all pictures past its
    /// budget, is refused as a whole before anything is decoded, and holds nothing. A picture of its own that somebody
    /// holds already is shared, not decoded again (`PictureCache`).
    virtual void loadQueue(Callback<double> onProgress);

    template <class T, class F>
    void loadQueue(T& owner, F onProgress)
    {
        loadQueue(Callback<double>{owner, std::move(onProgress)});
    }

    virtual bool isLoading() const { return _onProgress.has_value(); }

    /// Ends a load silently, empties the queue and frees everything. The manager can be used again.
    virtual void purge();

    /// A texture of its own or a part of an atlas.
    virtual std::shared_ptr<Texture> getTexture(std::string_view name) const;
    /// In natural order: "tile2" before "tile10".
    std::vector<std::shared_ptr<Texture>> getTextures(std::string_view prefix) const;
    /// Each texture whose name begins with the prefix, with its name, in the order in which `getTexture` looks: those
    /// of their own, then each atlas by its name. A name held twice comes twice, the one that `getTexture` gives first.
    void forEachTexture(std::string_view prefix,
                        const std::function<void(const std::string&, const std::shared_ptr<Texture>&)>& visit) const;
    std::shared_ptr<TextureAtlas> getTextureAtlas(std::string_view name) const;
    std::shared_ptr<const Sound> getSound(std::string_view name) const;
    bool hasSounds() const { return !_sounds.empty(); }
    /// The text of an XML file that is no atlas's description.
    const std::string* getXml(std::string_view name) const;
    /// A file of no known kind.
    virtual const Bytes* getByteArray(std::string_view name) const;

    /// Null also for an object of another class.
    template <class T = Object>
    std::shared_ptr<T> getObject(std::string_view name) const
    {
        return std::dynamic_pointer_cast<T>(findObject(name));
    }

    void addTexture(const std::string& name, std::shared_ptr<Texture> texture);
    void addSound(const std::string& name, std::shared_ptr<const Sound> sound);
    void addObject(const std::string& name, std::shared_ptr<Object> object);

    virtual void removeTexture(std::string_view name, bool dispose = true);
    virtual void removeTextureAtlas(std::string_view name, bool dispose = true);
    /// Hands the bytes over; nothing for an unknown name.
    std::optional<Bytes> removeByteArray(std::string_view name);
    /// The share of the pictures' budget that an archive's pictures were given, for whatever they become.
    PictureMemory::Charge takePictureCharge(std::string_view name);
    void removeObject(std::string_view name);

protected:
    enum class Kind { Image, Xml, Sound, Other };

    struct QueueEntry {
        std::string name;
        std::filesystem::path file;
        /// In lower case, without the dot.
        std::string extension;

        Kind kind() const;
    };

    static Kind kindOf(std::string_view extension);

    std::vector<QueueEntry>& queue() { return _queue; }

    /// Whether a file of no picture kind is an archive whose pictures a load counts too.
    virtual bool holdsPictures(const QueueEntry& entry) const;
    /// What the atlases of the load under way, or of the last, take together, those of its archives too.
    const std::shared_ptr<AtlasMemory::Load>& atlasesOfTheLoad() const { return _atlasesOfTheLoad; }

    virtual void log(const std::string& /*message*/) const {}
    /// The asset stays unheld and the load goes on.
    virtual void onLoadFailure(const std::string& name, const std::string& reason);

    void onDispose() override;

private:
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    struct Loaded;

    /// The pixels of the pictures that a file would make: its own, or for an archive those of the pictures in it.
    static std::uint64_t pixelsIn(const std::filesystem::path& file, bool isArchive);
    static Loaded read(const QueueEntry& entry, const std::filesystem::path& atlasDescription,
                       ImageFile::Decoding decoding, PictureMemory::Charge charge,
                       std::shared_ptr<AtlasMemory::Load> atlases);

    std::shared_ptr<Object> findObject(std::string_view name) const;
    void loadWithin(std::vector<QueueEntry> entries, const std::map<std::filesystem::path, std::uint64_t>& pixels);
    void load(const QueueEntry& entry, const std::filesystem::path& atlasDescription, PictureMemory::Charge charge);
    void hold(const QueueEntry& entry, Loaded& loaded);
    void finishJob();

    double _scaleFactor;
    std::vector<QueueEntry> _queue;

    std::optional<Callback<double>> _onProgress;
    std::shared_ptr<AtlasMemory::Load> _atlasesOfTheLoad = AtlasMemory::newLoad();
    Scope _jobs{*this};
    int _jobCount = 0;
    int _finishedJobs = 0;

    ByName<std::shared_ptr<Texture>> _textures;
    ByName<std::shared_ptr<TextureAtlas>> _atlases;
    ByName<std::shared_ptr<const Sound>> _sounds;
    ByName<std::string> _xmls;
    ByName<Bytes> _byteArrays;
    ByName<PictureMemory::Charge> _byteArrayCharges;
    ByName<std::shared_ptr<Object>> _objects;
};

} // namespace tarrowind
