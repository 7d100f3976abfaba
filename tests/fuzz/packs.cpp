// An art pack: whatever its archive holds is unpacked and read within the pack's bounds, or refused, and never
// crashes, hangs or takes more memory than the bounds allow.

#include "base/ZipArchive.h"
#include "engine/assets/ImageFile.h"
#include "engine/assets/ImageHeader.h"
#include "fuzz/Fuzz.h"
#include "game/transfer/DefaultImplementation.h"
#include "platform/sound/Sound.h"

#include <algorithm>
#include <cctype>

namespace tarrowind {
namespace {

std::string extensionOf(std::string_view name)
{
    const auto dot = name.rfind('.');
    std::string extension(dot == std::string_view::npos ? "" : name.substr(dot + 1));
    std::ranges::transform(extension, extension.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return extension;
}

/// Reads each entry as the asset manager would, and the archives in it once more.
void readEntries(const ZipArchive& archive, bool isNested)
{
    for (const auto& entry : archive.entries()) {
        try {
            const auto extension = extensionOf(entry.name);
            if (extension == "png" || extension == "jpg" || extension == "jpeg" || extension == "gif") {
                const ImageFile image(archive.read(entry), ImageFile::Decoding::Now);
                require(std::uint64_t(image.width()) * std::uint64_t(image.height()) <= ImageHeader::MAX_PIXELS,
                        "a picture stays within its bound");
            } else if (extension == "mp3" || extension == "ogg" || extension == "wav" || extension == "flac") {
                const Sound sound(archive.read(entry));
                require(std::int64_t(sound.decode().size() * sizeof(std::int16_t)) <= Sound::MAX_DECODED_BYTES,
                        "a sound's samples stay within their bound");
            } else if (!isNested && (extension == "zip" || extension == "psim")) {
                readEntries(ZipArchive::fromBytes(archive.read(entry)), true);
            } else {
                archive.readInChunks(entry, [](ByteView) {});
            }
        } catch (const std::runtime_error&) {
            // Refused, as the game refuses it: the next entry is read all the same.
        }
    }
}

} // namespace

void fuzz(std::string_view input)
{
    try {
        const auto archive = ZipArchive::fromBytes(toBytes(input));
        if (archive.entries().size() > ZipArchive::MAX_ENTRIES ||
            archive.declaredSize() > DefaultImplementation::MAX_UNPACKED_SIZE)
            return;
        readEntries(archive, false);
    } catch (const ZipError&) {
    }
}

} // namespace tarrowind
