/*
 * Reads a particle project's archive on a worker and builds playable instances from it on demand.
 * loadSim() drops the former project and starts read(), which checks sizes, reserves memory and
 * decodes everything but the texture into a Contents. take() then moves that into the loader,
 * makes the atlas and dispatches COMPLETE; an exception in read() ends in the failed signal
 * instead. From then on createProjectInstance() can be called repeatedly: each instance gets its
 * own emitters, while snapshots are shared.
 */
#include "game/ui/particles/SimLoader.h"

#include "base/JsonDepth.h"
#include "base/Numbers.h"
#include "base/ZipArchive.h"
#include "engine/assets/TextureAtlas.h"
#include "engine/particles/ParticleBudget.h"
#include "engine/particles/ParticleRenderer.h"
#include "game/core/Debug.h"
#include "game/ui/particles/ParticleProjectConstants.h"
#include "game/ui/particles/ProjectMemory.h"
#include "game/ui/particles/Trace.h"
#include "game/ui/particles/project/ProjectValueObject.h"
#include "platform/Platform.h"
#include "platform/Workers.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <optional>

namespace tarrowind {
namespace {

// Lets the snapshots of one project fill the whole particle budget but not pass it; neither limit
// can be changed alone.
static_assert(SimLoader::MAX_SNAPSHOT_PARTICLES_TOGETHER == ParticleBudget::BUDGET);

using ProjectNames = ParticleProjectConstants;

/// The number that the version begins with, as in "2.1.4".
double editorVersionOf(const nlohmann::json& descriptor)
{
    double version = NaN;
    if (descriptor.contains("version")) {
        const auto& member = descriptor.at("version");
        const std::string text = member.is_string() ? member.get<std::string>() : member.dump();
        // Parsing stops at the first character that does not fit, so "2.1.4" gives 2.1. Text that
        // starts with no number leaves the version NaN.
        std::from_chars(text.data(), text.data() + text.size(), version);
    }
    return version;
}

/// What an instance of the project takes of its own: each emitter, its renderer and its copy of its description,
/// counted as the project's own are.
std::uint64_t bytesOfInstance(std::size_t emitters, std::uint64_t descriptionBytes)
{
    constexpr std::uint64_t EMITTER = sizeof(Emitter) + sizeof(ParticleRenderer) + sizeof(EmitterValueObject);
    // Two emitters with 1000 bytes of XML together count twice EMITTER plus 16000.
    return emitters * EMITTER + descriptionBytes * ProjectMemory::BYTES_PER_DESCRIPTION_BYTE;
}

// Turns the emitter ids in spawn actions into the emitters of this very instance. It must run once
// all emitters are added, since an action may name one that comes later.
void linkSpawnActions(const ProjectValueObject& project)
{
    for (const auto& entry : project.emitters()) {
        for (auto& action : entry.emitter->actions()) {
            if (auto* const spawn = std::get_if<actions::Spawn>(&action))
                spawn->spawnerEmitter = project.findEmitter(spawn->spawnerEmitterId);
        }
    }
}

} // namespace

struct SimLoader::RawEmitterData {
    std::string emitterID;
    EmitterDescription description;
    /// Its share of the budget of all particle projects goes with the last instance or loader that holds it.
    std::shared_ptr<const std::vector<Particle2DSnapshot>> snapshot;
};

namespace {

/// A snapshot's particles with their share of the particle projects' budget.
struct KeptSnapshot {
    std::vector<Particle2DSnapshot> particles;
    ProjectMemory::Charge charge;
};

} // namespace

/// All that a worker finds in an archive: everything but the atlas's texture, which only the game thread can make.
struct SimLoader::Contents {
    double version = NaN;
    std::vector<RawEmitterData> emitters;
    std::optional<AtlasFiles> atlas;
    /// For the emitters' descriptions and the atlas's.
    ProjectMemory::Charge charge;
    /// What an instance's copy of the emitters' descriptions takes.
    std::uint64_t instanceBytes = 0;
};

SimLoader::SimLoader() = default;

SimLoader::~SimLoader() = default;

void SimLoader::loadSim(Bytes bytes, std::shared_ptr<ProjectMemory::Load> projects,
                        std::shared_ptr<AtlasMemory::Load> atlases)
{
    // The former project goes before the new one is read, so its charge does not count against the
    // new one. If reading fails, the loader stays empty.
    _atlas = nullptr;
    _rawEmitterData.clear();
    _charge.release();
    _reading.reset();
    Platform::current().workers().run(
        _reading,
        [bytes = std::move(bytes), decoding = ImageFile::usualDecodingOnWorkers(), projects = std::move(projects),
         atlases = std::move(atlases)]() mutable {
            return read(std::move(bytes), decoding, projects, std::move(atlases));
        },
        [this](Contents& contents) { take(contents); },
        [this](const std::string& reason) {
            traceParticles("Particle Sim Loader: Error loading simulation " + reason);
            failed.dispatch(reason);
        });
}

// Works on its arguments alone and touches no loader, as it runs on a worker. Every refusal is an
// exception, and whatever was gathered so far is dropped with it.
SimLoader::Contents SimLoader::read(Bytes bytes, ImageFile::Decoding decoding,
                                    const std::shared_ptr<ProjectMemory::Load>& projects,
                                    std::shared_ptr<AtlasMemory::Load> atlases)
{
    const auto archive = ZipArchive::fromBytes(std::move(bytes));
    // Compares the size that the archive states, so that an entry that is too large is refused
    // before it is read.
    const auto weigh = [](const ZipArchive::Entry& entry, std::uint64_t bound) {
        if (entry.size > bound)
            throw std::runtime_error(entry.name + " is larger than " + std::to_string(bound) + " bytes.");
    };
    const auto readEntry = [&archive, &weigh](std::string_view name, std::uint64_t bound) {
        const auto* const entry = archive.find(name);
        if (!entry)
            throw std::runtime_error(std::string(name) + " not found.");
        weigh(*entry, bound);
        return archive.read(*entry);
    };

    Contents contents{.charge = ProjectMemory::Charge(projects)};
    const auto text = readEntry(DESCRIPTOR_FILENAME, MAX_DESCRIPTOR_BYTES);
    if (!jsonNestsWithin(asText(text)))
        throw std::runtime_error(std::string(DESCRIPTOR_FILENAME) + " nests too deep.");
    const auto descriptor = nlohmann::json::parse(text);
    // A descriptor that holds just the JSON value null is treated like a missing one.
    if (descriptor.is_null())
        throw std::runtime_error(std::string(DESCRIPTOR_FILENAME) + " not found.");
    contents.version = editorVersionOf(descriptor);

    const std::string imageName(ProjectNames::ATLAS_IMAGE_NAME);
    // Looked up outside the try block, so that this message does not get the image's name put
    // before it a second time.
    if (!archive.find(imageName))
        throw std::runtime_error(imageName + " not found, cannot load this file");
    std::optional<ImageFile> image;
    try {
        image.emplace(readEntry(imageName, ZipArchive::MAX_SIZE_IN_MEMORY), decoding);
    } catch (const std::exception& error) {
        throw std::runtime_error(imageName + ": " + error.what());
    }

    // The first pass only counts and adds up sizes. The limits on the whole project are thus
    // enforced, and its memory reserved, before any emitter is parsed.
    std::size_t emitters = 0;
    std::uint64_t xmlBytes = 0;
    for (const auto& entry : archive.entries()) {
        if (!ProjectNames::isEmitterXMLName(entry.name))
            continue;
        if (++emitters > MAX_EMITTERS)
            throw std::runtime_error("The project has more than " + std::to_string(MAX_EMITTERS) + " emitters.");
        weigh(entry, EmitterDescription::MAX_XML_BYTES);
        xmlBytes += entry.size;
        if (xmlBytes > MAX_EMITTER_XML_BYTES_TOGETHER)
            throw std::runtime_error("The emitters' descriptions take more than " +
                                     std::to_string(MAX_EMITTER_XML_BYTES_TOGETHER) + " bytes together.");
    }

    const auto keep = [](ProjectMemory::Charge& charge, std::uint64_t bytes, const std::string& what) {
        if (!charge.grow(bytes))
            throw std::runtime_error(what + " would take " + std::to_string(bytes) +
                                     " bytes, and what all particle projects keep would pass " + charge.pastWhat() +
                                     ".");
    };
    // Reserved by the worst case: 10000 bytes of XML take a share of 160000.
    keep(contents.charge, xmlBytes * ProjectMemory::BYTES_PER_DESCRIPTION_BYTE, "The emitters' descriptions");
    contents.instanceBytes = bytesOfInstance(emitters, xmlBytes);
    // The atlas's regions too, which the project keeps as textures.
    const auto* const atlasDescription = archive.find(ProjectNames::ATLAS_XML_NAME);
    // A missing atlas description is passed over here, but readEntry() refuses the project for it
    // at the end.
    if (atlasDescription) {
        weigh(*atlasDescription, MAX_ATLAS_DESCRIPTION_BYTES);
        keep(contents.charge, atlasDescription->size * ProjectMemory::BYTES_PER_DESCRIPTION_BYTE,
             atlasDescription->name);
    }

    // The second pass decodes each emitter and, if the archive has one under the same id, its
    // snapshot.
    std::size_t snapshotParticles = 0;
    for (const auto& entry : archive.entries()) {
        if (!ProjectNames::isEmitterXMLName(entry.name))
            continue;
        RawEmitterData data{
            ProjectNames::getEmitterID(entry.name),
            EmitterDescription::fromXml(asText(readEntry(entry.name, EmitterDescription::MAX_XML_BYTES)))};
        if (const auto* const snapshot = archive.find(ProjectNames::getParticleSnapshotName(data.emitterID))) {
            // As much as a snapshot may keep, before it is decoded, and then what it keeps.
            constexpr std::uint64_t MOST_KEPT = Particle2DSnapshot::MAX_PARTICLES * sizeof(Particle2DSnapshot);
            auto kept = std::make_shared<KeptSnapshot>(KeptSnapshot{.charge = ProjectMemory::Charge(projects)});
            keep(kept->charge, MOST_KEPT, snapshot->name);
            kept->particles =
                Particle2DSnapshot::readAll(readEntry(snapshot->name, Particle2DSnapshot::MAX_FILE_BYTES));
            // For 100 particles the share shrinks to the size of 100. The subtraction is unsigned,
            // so it relies on readAll() returning no more than MAX_PARTICLES.
            kept->charge.shrink(MOST_KEPT - kept->particles.size() * sizeof(Particle2DSnapshot));
            snapshotParticles += kept->particles.size();
            if (snapshotParticles > MAX_SNAPSHOT_PARTICLES_TOGETHER)
                throw std::runtime_error("The snapshots hold more than " +
                                         std::to_string(MAX_SNAPSHOT_PARTICLES_TOGETHER) + " particles together.");
            // This pointer addresses the particles but owns the whole KeptSnapshot, so the charge
            // lives exactly as long as someone holds the particles.
            data.snapshot = std::shared_ptr<const std::vector<Particle2DSnapshot>>(kept, &kept->particles);
        }
        contents.emitters.push_back(std::move(data));
    }

    // The image is set by now, since a failure to read it has already thrown.
    contents.atlas.emplace(std::move(*image),
                           asText(readEntry(ProjectNames::ATLAS_XML_NAME, MAX_ATLAS_DESCRIPTION_BYTES)),
                           std::move(atlases));
    return contents;
}

void SimLoader::take(Contents& contents)
{
    constexpr double OLDEST_SOUND_VERSION = 2.1;

    // "2.0.9" reads as 2 and brings the warning, "2.1.4" reads as 2.1 and does not. A project
    // without a version does not either, as a comparison with NaN is false. An old project is
    // loaded all the same.
    if (contents.version < OLDEST_SOUND_VERSION) {
        traceParticles("Particle Sim Loader: WARNING loaded simulation is created with an old version of the editor, "
                       "it might not run.");
    }
    _version = contents.version;
    _rawEmitterData = std::move(contents.emitters);
    _charge = std::move(contents.charge);
    _instanceBytes = contents.instanceBytes;
    _atlas = make<TextureAtlas>(std::move(*contents.atlas), 1);
    // Comes last, so that a listener finds the loader complete and can create an instance at once.
    dispatchEvent(Event(Event::COMPLETE));
}

// Throws if no project is loaded. If the effects' budget has no room, the result is a project
// without emitters, not null, so callers need no special case.
std::shared_ptr<ProjectValueObject> SimLoader::createProjectInstance() const
{
    if (!projectLoaded())
        throw std::logic_error(
            "ERROR: Project is not loaded, call loadSim(), and then wait for the Event.COMPLETE event.");

    EffectMemory::Charge charge;
    if (!charge.grow(_instanceBytes)) {
        Debug::logWarning("The effects playing hold their budget of " + std::to_string(EffectMemory::budget()) +
                          " bytes: this one plays nothing");
        return std::make_shared<ProjectValueObject>(_version);
    }
    // The charge moves into the project, so the share is held by the instance and not by the
    // loader.
    auto project = std::make_shared<ProjectValueObject>(_version, std::move(charge));
    for (const auto& data : _rawEmitterData) {
        // The emitter is built anew from the description, while the snapshot is only shared; the
        // loader's own data stay unchanged for the next instance.
        EmitterValueObject entry{EmitterBuilder::buildEmitter(data.description, data.emitterID), data.snapshot};
        entry.addParticlesFromSnapshot();
        entry.emitter->renderer()->setTextures(_atlas->getTextures(ProjectNames::getSubTexturePrefix(data.emitterID)));
        project->addEmitter(std::move(entry));
    }
    linkSpawnActions(*project);
    return project;
}

// Gives up the same things as the start of loadSim(). Snapshots that instances still hold keep
// their particles and their share of the budget.
void SimLoader::onDispose()
{
    _reading.reset();
    _atlas = nullptr;
    _rawEmitterData.clear();
    _charge.release();
    EventDispatcher::onDispose();
}

} // namespace tarrowind
