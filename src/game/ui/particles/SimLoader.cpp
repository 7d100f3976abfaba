#include "game/ui/particles/SimLoader.h"

#include "base/JsonDepth.h"
#include "base/Numbers.h"
#include "base/ZipArchive.h"
#include "engine/assets/TextureAtlas.h"
#include "engine/particles/ParticleRenderer.h"
#include "game/ui/particles/ParticleProjectConstants.h"
#include "game/ui/particles/Trace.h"
#include "game/ui/particles/project/ProjectValueObject.h"
#include "game/ui/particles/sequenceLoader/SequenceLoader.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace tarrowind {
namespace {

using ProjectNames = ParticleProjectConstants;

/// The number that the version begins with, as in "2.1.4".
double editorVersionOf(const nlohmann::json& descriptor)
{
    double version = NaN;
    if (descriptor.contains("version")) {
        const auto& member = descriptor.at("version");
        const std::string text = member.is_string() ? member.get<std::string>() : member.dump();
        std::from_chars(text.data(), text.data() + text.size(), version);
    }
    return version;
}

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
    std::shared_ptr<const std::vector<Particle2DSnapshot>> snapshot;
};

SimLoader::SimLoader() : _sequenceLoader(make<SequenceLoader>())
{
    _sequenceLoader->addEventListener(Event::COMPLETE, *this, &SimLoader::onImageDecoded);
    _sequenceLoader->failed.add(*this, [this](const std::string& reason) {
        finishLoading();
        failed.dispatch(reason);
    });
}

SimLoader::~SimLoader() = default;

void SimLoader::loadSim(Bytes bytes)
{
    _atlas = nullptr;
    _rawEmitterData.clear();
    _sequenceLoader->clearAllJobs();
    _archive = std::make_unique<ZipArchive>(ZipArchive::fromBytes(std::move(bytes)));
    readDescriptor();

    const std::string imageName(ProjectNames::ATLAS_IMAGE_NAME);
    if (!_archive->find(imageName))
        throw std::runtime_error(imageName + " not found, cannot load this file");
    _sequenceLoader->addJob(
        make<LoadByteArrayJob>(imageName, imageName, readEntry(imageName, ZipArchive::MAX_SIZE_IN_MEMORY)));
    _sequenceLoader->loadSequence();
}

void SimLoader::readDescriptor()
{
    constexpr double OLDEST_SOUND_VERSION = 2.1;

    const auto text = readEntry(DESCRIPTOR_FILENAME, MAX_DESCRIPTOR_BYTES);
    if (!jsonNestsWithin(asText(text)))
        throw std::runtime_error(std::string(DESCRIPTOR_FILENAME) + " nests too deep.");
    const auto descriptor = nlohmann::json::parse(text);
    if (descriptor.is_null())
        throw std::runtime_error(std::string(DESCRIPTOR_FILENAME) + " not found.");
    _version = editorVersionOf(descriptor);
    if (_version < OLDEST_SOUND_VERSION) {
        traceParticles("Particle Sim Loader: WARNING loaded simulation is created with an old version of the editor, "
                       "it might not run.");
    }
}

Bytes SimLoader::readEntry(std::string_view name, std::uint64_t bound) const
{
    const auto* const entry = _archive->find(name);
    if (!entry)
        throw std::runtime_error(std::string(name) + " not found.");
    if (entry->size > bound)
        throw std::runtime_error(std::string(name) + " is larger than " + std::to_string(bound) + " bytes.");
    return _archive->read(*entry);
}

void SimLoader::onImageDecoded()
{
    try {
        readEmitters();
        ImageFile& image = *_sequenceLoader->getJobContentByName(ProjectNames::ATLAS_IMAGE_NAME);
        _atlas = make<TextureAtlas>(AtlasFiles(std::move(image), asText(readEntry(ProjectNames::ATLAS_XML_NAME,
                                                                                  AtlasFiles::MAX_DESCRIPTION_BYTES))),
                                    1);
    } catch (const std::exception& error) {
        finishLoading();
        failed.dispatch(error.what());
        return;
    }
    finishLoading();
    dispatchEvent(Event(Event::COMPLETE));
}

void SimLoader::readEmitters()
{
    for (const auto& entry : _archive->entries()) {
        if (!ProjectNames::isEmitterXMLName(entry.name))
            continue;
        RawEmitterData data{
            ProjectNames::getEmitterID(entry.name),
            EmitterDescription::fromXml(asText(readEntry(entry.name, EmitterDescription::MAX_XML_BYTES)))};
        if (const auto* const snapshot = _archive->find(ProjectNames::getParticleSnapshotName(data.emitterID)))
            data.snapshot = std::make_shared<std::vector<Particle2DSnapshot>>(
                Particle2DSnapshot::readAll(_archive->read(*snapshot)));
        _rawEmitterData.push_back(std::move(data));
    }
}

void SimLoader::finishLoading()
{
    _archive = nullptr;
    _sequenceLoader->clearAllJobs();
}

std::shared_ptr<ProjectValueObject> SimLoader::createProjectInstance() const
{
    if (!projectLoaded())
        throw std::logic_error(
            "ERROR: Project is not loaded, call loadSim(), and then wait for the Event.COMPLETE event.");

    auto project = std::make_shared<ProjectValueObject>(_version);
    for (const auto& data : _rawEmitterData) {
        EmitterValueObject entry{EmitterBuilder::buildEmitter(data.description, data.emitterID), data.snapshot};
        entry.addParticlesFromSnapshot();
        entry.emitter->renderer()->setTextures(_atlas->getTextures(ProjectNames::getSubTexturePrefix(data.emitterID)));
        project->addEmitter(std::move(entry));
    }
    linkSpawnActions(*project);
    return project;
}

void SimLoader::onDispose()
{
    finishLoading();
    _atlas = nullptr;
    _rawEmitterData.clear();
    EventDispatcher::onDispose();
}

} // namespace tarrowind
