#pragma once

#include "engine/assets/AssetManager.h"
#include "engine/display/Image.h"
#include "engine/display/SlicedImage.h"
#include "engine/movies/LibraryMemory.h"
#include "game/ui/particles/ProjectMemory.h"

namespace tarrowind {

class CustomImageLoader;
class Movie;
class MovieLibrary;
class ParticleSimulationObject;

/// The game's asset manager: it knows the asset folders, turns archives into animation libraries and particle
/// projects as part of a load, and makes images, movies and effects by name.
///
///     auto& assets = CTAAssets::manager();
///     assets.enqueue("callToArms");
///     assets.loadQueue(*this, [this](double ratio) { if (ratio == 1) build(); });
class ExtendedAssetManager final : public AssetManager {
public:
    using Direction = Scale3Textures::Direction;

    static constexpr std::string_view SD_FOLDER = "SD/";
    static constexpr std::string_view HD_FOLDER = "HD/";

    /// A file that is there could not be read or decoded, by any manager or image loader.
    static inline Signal<> damagedFileFound;

    /// The main pack's art for this device, and its sounds. Neither need exist.
    static std::filesystem::path assetsFolder();
    static std::filesystem::path commonFolder();
    static void deleteAssetDirectory();

    explicit ExtendedAssetManager(double scaleFactor);

    /// Queues a file or folder of the assets folder, the install directory or the common folder. Throws for
    /// one that does not exist or lies outside.
    void enqueue(std::string_view path);
    void enqueueEmbedded(std::string_view path);
    void enqueueCommon(std::string_view path);
    /// The same for a whole path, as `DynamicAssets` gives.
    void enqueueFile(const std::filesystem::path& file);

    /// Skips what is already held. The callback gets 1 once the archives have been converted too.
    void loadQueue(Callback<double> onProgress) override;
    using AssetManager::loadQueue;
    /// Queues and loads these files of the assets folder as soon as no other load runs.
    void loadWhenFree(std::vector<std::string> paths, Callback<> onLoaded);
    bool isLoading() const override { return _progressFunction.has_value(); }
    void purge() override;

    /// A name that is not held is reported, and gives a magenta square that shows it.
    std::shared_ptr<Texture> getTexture(std::string_view name) const override;
    /// Null for a name that is not held, unreported.
    std::shared_ptr<Texture> findTexture(std::string_view name) const { return AssetManager::getTexture(name); }
    bool textureExists(std::string_view name) const;
    /// Throws for a name that is not held.
    const Bytes* getByteArray(std::string_view name) const override;

    std::shared_ptr<Image> getImage(std::string_view name, BlendMode blendMode = BlendMode::Normal) const;
    std::shared_ptr<CustomImageLoader> getImageLoader(std::string_view name, BlendMode blendMode = BlendMode::Normal,
                                                      Callback<> onLoaded = {}) const;

    Scale3Textures getScale3Textures(std::string_view name, double firstRegionSize, double secondRegionSize,
                                     Direction direction = Direction::Horizontal) const;
    std::shared_ptr<Scale3Image> getScale3Image(std::string_view name, double firstRegionSize, double secondRegionSize,
                                                Direction direction = Direction::Horizontal,
                                                BlendMode blendMode = BlendMode::Normal) const;
    static std::shared_ptr<Scale3Image> getScale3ImageByTextures(const Scale3Textures& textures,
                                                                 BlendMode blendMode = BlendMode::Normal);

    /// The rectangle is the centre that stretches.
    Scale9Textures getScale9Textures(std::string_view name, double x, double y, double width, double height) const;
    std::shared_ptr<Scale9Image> getScale9Image(std::string_view name, double x, double y, double width, double height,
                                                BlendMode blendMode = BlendMode::Normal) const;
    static std::shared_ptr<Scale9Image> getScale9ImageByTextures(const Scale9Textures& textures,
                                                                 BlendMode blendMode = BlendMode::Normal);

    /// Throws for a project that is not held.
    std::shared_ptr<ParticleSimulationObject> createParticleSimInstance(std::string_view name) const;
    /// Throws for a library that is not held. A symbol that it lacks is reported, and gives null.
    std::shared_ptr<Movie> createAnimationMovieInstance(std::string_view library, std::string_view symbol) const;
    /// Null for a library that is not held.
    std::shared_ptr<MovieLibrary> getAnimationLibrary(std::string_view name) const;

    /// Movies and effects made of it play on; its textures go with the last of them.
    void removeAnimationLibraryOrParticleSim(std::string_view name);
    void removeTexture(std::string_view name, bool dispose = true) override;
    void removeTextureAtlas(std::string_view name, bool dispose = true) override;

private:
    void log(const std::string& message) const override;
    void warn(const std::string& message) const;
    void onLoadFailure(const std::string& name, const std::string& reason) override;
    bool holdsPictures(const QueueEntry& entry) const override;

    void enqueueWithin(const std::filesystem::path& folder, std::string_view path);
    bool isHeld(const QueueEntry& entry) const;
    void pruneQueue();
    void onProgressInternal(double rawRatio);
    void convertParticleProject(const std::string& name, Bytes bytes);
    void convertAnimationLibrary(const std::string& name, Bytes bytes);
    void finishConversion(const Object& converter);
    void callbackIfReady();

    /// Set for as long as a load is under way.
    std::optional<Callback<double>> _progressFunction;
    /// Owns the callbacks of that load.
    Scope _load{*this};
    /// Its archives whose bytes are still being read, and the loaders of those that are being converted.
    std::vector<std::string> _particleProjectQueue;
    std::vector<std::string> _animationLibraryQueue;
    std::vector<std::shared_ptr<Object>> _converters;
    /// What the pictures of each converted archive were given of the pictures' budget, held as long as the archive.
    std::map<std::string, PictureMemory::Charge, std::less<>> _archiveCharges;
    /// What the libraries and the particle projects of the load under way, or of the last, keep together.
    std::shared_ptr<LibraryMemory::Load> _librariesOfTheLoad;
    std::shared_ptr<ProjectMemory::Load> _projectsOfTheLoad;
    /// Whether every file of the load has been read, so that the last conversion to end may report it whole.
    bool _isRead = false;
    /// The share of the progress that reading the files stands for.
    double _imageAssetRatio = 1;
};

} // namespace tarrowind
