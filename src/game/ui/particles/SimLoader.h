#pragma once

#include "base/Bytes.h"
#include "base/EventDispatcher.h"

#include <cstdint>
#include <string>

namespace tarrowind {

class ProjectValueObject;
class SequenceLoader;
class TextureAtlas;
class ZipArchive;

/// Reads one particle project archive (see docs/asset-formats.md) and then makes any number of instances of
/// it. Once it is disposed, its texture goes with the last of them.
class SimLoader final : public EventDispatcher {
public:
    static constexpr std::string_view DESCRIPTOR_FILENAME = "descriptor.json";
    /// The descriptor names the editor's version and little else: the sample art's take 16 bytes.
    static constexpr std::uint64_t MAX_DESCRIPTOR_BYTES = 64 << 10;

    SimLoader();
    ~SimLoader() override;

    /// In place of `Event::COMPLETE`, with the reason.
    Signal<std::string> failed;

    /// `Event::COMPLETE` follows later. Throws at once for an archive without its descriptor or its image.
    void loadSim(Bytes bytes);
    bool projectLoaded() const { return _atlas != nullptr; }

    /// Throws unless the project is loaded.
    std::shared_ptr<ProjectValueObject> createProjectInstance() const;

private:
    struct RawEmitterData;

    void onDispose() override;

    void readDescriptor();
    void onImageDecoded();
    void readEmitters();
    Bytes readEntry(std::string_view name, std::uint64_t bound) const;
    void finishLoading();

    /// Only while loading.
    std::unique_ptr<ZipArchive> _archive;
    std::shared_ptr<SequenceLoader> _sequenceLoader;
    double _version = 0;
    std::shared_ptr<TextureAtlas> _atlas;
    std::vector<RawEmitterData> _rawEmitterData;
};

} // namespace tarrowind
