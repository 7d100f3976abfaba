/*
 * Maps an emitter's id to the names of its entries and textures, and an emitter's entry name back
 * to the id, so that all that belongs to one emitter can be found by it.
 */
#pragma once

#include <string>
#include <string_view>

namespace tarrowind {

/// The names inside a particle project archive.
class ParticleProjectConstants {
public:
    static constexpr std::string_view ATLAS_IMAGE_NAME = "atlas_0.png";
    static constexpr std::string_view ATLAS_XML_NAME = "atlas_0.xml";

    static std::string getXMLName(const std::string& id) { return std::string(EMITTER_NAME_PREFIX) + id + ".xml"; }
    static std::string getParticleSnapshotName(const std::string& id) { return "emitterSnapshot_" + id + ".bytearray"; }
    static std::string getSubTexturePrefix(const std::string& id) { return "emitter_" + id + "_image_"; }

    static bool isEmitterXMLName(std::string_view name) { return name.starts_with(EMITTER_NAME_PREFIX); }

    /// For a name that `isEmitterXMLName`.
    static std::string getEmitterID(std::string_view name)
    {
        // Removing more characters than the name has is undefined, hence the precondition.
        // "particleEmitter_7.xml" gives "7"; the id ends at the first dot, or at the end of a name
        // without one.
        name.remove_prefix(EMITTER_NAME_PREFIX.size());
        return std::string(name.substr(0, name.find('.')));
    }

private:
    static constexpr std::string_view EMITTER_NAME_PREFIX = "particleEmitter_";
};

} // namespace tarrowind
