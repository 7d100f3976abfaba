#pragma once

#include "base/Bytes.h"
#include "base/EventDispatcher.h"
#include "engine/assets/AtlasMemory.h"
#include "engine/assets/ImageFile.h"
#include "game/ui/particles/ProjectMemory.h"

#include <cstdint>
#include <string>

namespace tarrowind {

class ProjectValueObject;
class TextureAtlas;

/// Reads one particle project archive (see docs/asset-formats.md) and then makes any number of instances of
/// it. Once it is disposed, its texture goes with the last of them. The archive is opened, measured and decoded on a
/// worker; the game thread only makes the atlas's texture of what the worker found. What it keeps for the instances is
/// weighed against the budget of all particle projects (`ProjectMemory`) as it is read.
class SimLoader final : public EventDispatcher {
public:
    static constexpr std::string_view DESCRIPTOR_FILENAME = "descriptor.json";
    /// The descriptor names the editor's version and little else: the sample art's take 16 bytes.
    static constexpr std::uint64_t MAX_DESCRIPTOR_BYTES = 64 << 10;
    /// Every instance has emitters of its own, which copy their descriptions and are stepped one by one: the sample
    /// art's projects have at most 5, of 3.2 KB together.
    static constexpr std::size_t MAX_EMITTERS = 64;
    static constexpr std::uint64_t MAX_EMITTER_XML_BYTES_TOGETHER = 64 << 10;
    /// A project's atlas holds its emitters' images alone: the sample art's largest description takes 487 bytes.
    static constexpr std::uint64_t MAX_ATLAS_DESCRIPTION_BYTES = 64 << 10;
    /// What the snapshots of a project's emitters give it together: what the game's budget holds in all
    /// (`ParticleBudget::BUDGET`), as one instance could hold no more.
    static constexpr std::size_t MAX_SNAPSHOT_PARTICLES_TOGETHER = 32'768;

    SimLoader();
    ~SimLoader() override;

    /// In place of `Event::COMPLETE`, with the reason.
    Signal<std::string> failed;

    /// `Event::COMPLETE` follows later, or `failed` for an archive that is damaged or past its bounds. A load started
    /// meanwhile takes the place of the last. What it keeps counts against what one load may take of the projects'
    /// and the atlases' budgets as a part of the loads given.
    void loadSim(Bytes bytes, std::shared_ptr<ProjectMemory::Load> projects = nullptr,
                 std::shared_ptr<AtlasMemory::Load> atlases = nullptr);
    bool projectLoaded() const { return _atlas != nullptr; }

    /// Throws unless the project is loaded. An instance that would take what all effects playing keep past their
    /// budget (`EffectMemory`) has no emitters, and plays nothing.
    std::shared_ptr<ProjectValueObject> createProjectInstance() const;

private:
    struct RawEmitterData;
    struct Contents;

    void onDispose() override;

    /// On a worker. Throws, with the reason, for a damaged archive.
    static Contents read(Bytes bytes, ImageFile::Decoding decoding,
                         const std::shared_ptr<ProjectMemory::Load>& projects,
                         std::shared_ptr<AtlasMemory::Load> atlases);
    void take(Contents& contents);

    /// The worker's reading, while it lasts.
    Scope _reading{*this};
    double _version = 0;
    std::shared_ptr<TextureAtlas> _atlas;
    std::vector<RawEmitterData> _rawEmitterData;
    /// What `_rawEmitterData` takes of the particle projects' budget, but for its snapshots, which hold their own.
    ProjectMemory::Charge _charge;
    /// What each instance takes of the budget of all effects playing.
    std::uint64_t _instanceBytes = 0;
};

} // namespace tarrowind
