/*
 * Builds the GLSL text of the renderer's programs. The two batch functions generate source for one
 * combination of counts, and both need the same mask count, since the fragment stage reads as many
 * `vInMask` entries as the vertex stage writes. The constants are fixed text: one vertex stage
 * that makes its own corners, and fragment stages that filter or copy a texture through the
 * `vCoordinates` it passes on.
 */
#include "engine/render/Shaders.h"

#include <fmt/format.h>

namespace tarrowind::shaders {

// Each mask gets the vertex's position in its own space. That varies linearly across a triangle,
// so the matrices are needed only here. At 0 the arrays are left out, as GLSL has none of length
// zero.
std::string batchVertex(int numMasks)
{
    return fmt::format("#define MASKS {}\n", numMasks) + R"(
        layout(location = 0) in vec2 aPosition;
        layout(location = 1) in vec2 aCoordinates;
        layout(location = 2) in vec4 aColor;
        layout(location = 3) in float aSlot;
        uniform vec4 uProjection; // scale, offset
        out vec2 vCoordinates;
        out vec4 vColor;
        flat out float vSlot;
        #if MASKS > 0
        uniform mat3x2 uToMask[MASKS];
        out vec2 vInMask[MASKS];
        #endif

        void main() {
            gl_Position = vec4(aPosition * uProjection.xy + uProjection.zw, 0.0, 1.0);
            vCoordinates = aCoordinates;
            vColor = aColor;
            vSlot = aSlot;
            #if MASKS > 0
            for (int i = 0; i < MASKS; ++i)
                vInMask[i] = uToMask[i] * vec3(aPosition, 1.0);
            #endif
        })";
}

// Texture times vertex colour, then times each mask's coverage. `outside` is the distance in
// points from a rounded rectangle's edge, negative within. At 2 pixels per point, 0.25 inside
// gives 1, the edge 0.5 and 0.25 outside 0: a fade one pixel wide.
std::string batchFragment(int numTextures, int numMasks)
{
    // GL ES cannot index samplers by a variable.
    std::string samplers;
    std::string choice = numTextures == 0 ? "return vec4(1.0);" : "";
    for (int slot = 0; slot < numTextures; ++slot) {
        samplers += fmt::format("uniform sampler2D uTexture{};\n", slot);
        // The last slot goes untested, so that every path returns. Three textures give tests
        // against 0.5 and 1.5, then a plain return.
        if (slot + 1 < numTextures)
            choice += fmt::format("if (vSlot < {}.5) ", slot);
        choice += fmt::format("return texture(uTexture{}, vCoordinates); ", slot);
    }

    // The chain of tests has to stay on one line, because a `#define` ends with its line.
    return fmt::format("#define MASKS {}\n#define RETURN_TEXEL {}\n{}", numMasks, choice, samplers) + R"(
        in vec2 vCoordinates;
        in vec4 vColor;
        flat in float vSlot;
        out vec4 color;
        #if MASKS > 0
        uniform vec4 uMask[MASKS]; // half size, corner radius, pixels per point
        in vec2 vInMask[MASKS];
        #endif

        vec4 texel() { RETURN_TEXEL }

        void main() {
            color = texel() * vColor;
            #if MASKS > 0
            for (int i = 0; i < MASKS; ++i) {
                vec2 corner = abs(vInMask[i]) - uMask[i].xy + uMask[i].z;
                float outside = length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - uMask[i].z;
                color *= clamp(0.5 - outside * uMask[i].w, 0.0, 1.0);
            }
            #endif
        })";
}

// Needs no vertex attributes: indices 0 to 3 give (0,0), (1,0), (0,1) and (1,1), in the order of a
// triangle strip.
const char* const PASS_VERTEX = R"(
    out vec2 vCoordinates;

    void main() {
        vCoordinates = vec2(gl_VertexID & 1, gl_VertexID >> 1);
        gl_Position = vec4(vCoordinates * 2.0 - 1.0, 0.0, 1.0);
    })";

// The source is multiplied as a row, so each of red, green and blue is its dot product with one
// column of `uRows`.
const char* const COLOR_MATRIX = R"(
    uniform sampler2D uTexture0;
    uniform mat3x4 uRows;
    in vec2 vCoordinates;
    out vec4 color;

    void main() {
        // The offset is multiplied by alpha like the rest. Added light may exceed its alpha, and still does.
        vec4 source = texture(uTexture0, vCoordinates);
        color = vec4(clamp(source * uRows, vec3(0.0), max(source.rgb, source.a)), source.a);
    })";

// Blurs along `uReach` only. The centre weighs 1 and the last taps exp(-4.5), about 0.011;
// dividing by the total keeps an even area unchanged.
const char* const BLUR = R"(
    uniform sampler2D uTexture0;
    uniform vec2 uReach; // to the last tap, three deviations away
    uniform int uTaps;   // on each side
    in vec2 vCoordinates;
    out vec4 color;

    void main() {
        vec4 sum = texture(uTexture0, vCoordinates);
        float total = 1.0;
        for (int tap = 1; tap <= uTaps; ++tap) {
            float part = float(tap) / float(uTaps);
            float weight = exp(-4.5 * part * part);
            sum += weight * (texture(uTexture0, vCoordinates + uReach * part) +
                             texture(uTexture0, vCoordinates - uReach * part));
            total += 2.0 * weight;
        }
        color = sum / total;
    })";

// Only the blurred copy's alpha counts, tinted and shifted. The factor of 1 minus the content's
// alpha lays it beneath, so opaque content hides it.
const char* const BACKDROP = R"(
    uniform sampler2D uTexture0; // the content
    uniform sampler2D uTexture1; // its blurred copy
    uniform vec4 uColor;
    uniform vec2 uOffset;
    in vec2 vCoordinates;
    out vec4 color;

    void main() {
        vec4 content = texture(uTexture0, vCoordinates);
        color = content + uColor * texture(uTexture1, vCoordinates - uOffset).a * (1.0 - content.a);
    })";

const char* const COPY = R"(
    uniform sampler2D uTexture0;
    in vec2 vCoordinates;
    out vec4 color;

    void main() {
        color = texture(uTexture0, vCoordinates);
    })";

} // namespace tarrowind::shaders
