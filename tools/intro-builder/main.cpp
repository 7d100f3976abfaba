// Makes the intro video from the built art and music:
//     intro-builder BUILD_FOLDER OUTPUT.mp4
#include "intro-builder/Encoder.h"
#include "intro-builder/Story.h"

extern "C" {
#include <libavutil/log.h>
}
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <filesystem>

using namespace tarrowind::intro;

namespace {

/// The map's theme while the heroes gather, then the battle's; each faded in and out.
std::vector<float> soundtrack(const std::filesystem::path& buildFolder)
{
    const auto calm = decodeMusic(buildFolder / "pack/common/sounds/mus_map.mp3");
    const auto battle = decodeMusic(buildFolder / "pack/common/sounds/mus_battle_normal.mp3");
    // 32 seconds make 1,411,200 frames of two floats, left then right, so the mix holds 2,822,400
    // floats, silent at first.
    const auto frames = static_cast<std::size_t>(Story::LENGTH * Encoder::SAMPLE_RATE);
    std::vector<float> mix(2 * frames);
    const auto add = [&](const std::vector<float>& music, double from, double to) {
        // The remainder by the music's size below needs a size above zero.
        if (music.empty())
            return;
        const double fade = 1.5;
        for (std::size_t frame = 0; frame < frames; ++frame) {
            const double seconds = double(frame) / Encoder::SAMPLE_RATE;
            if (seconds < from || seconds >= to)
                continue;
            // The gain starts at 0.2, is full after 1.2 seconds, and falls to 0 over the last 1.5.
            // At second 20 both pieces sound: the calm one at 0.33, the battle at 0.53.
            const double gain = std::min({1.0, (seconds - from) / fade + 0.2, (to - seconds) / fade});
            // Counts from the piece's own start and wraps round, so short music repeats. The check
            // on `from` above keeps the unsigned subtraction from going below zero.
            const std::size_t source =
                (frame - static_cast<std::size_t>(from * Encoder::SAMPLE_RATE)) * 2 % music.size();
            for (int side = 0; side < 2; ++side)
                mix[2 * frame + side] +=
                    static_cast<float>(std::max(0.0, gain) * music[(source + side) % music.size()]);
        }
    };
    add(calm, 0, 20.5);
    add(battle, 19.5, Story::LENGTH);
    return mix;
}

} // namespace

// Returns 2 for wrong usage, 1 for a failure and 0 on success.
int main(int argc, char** argv)
{
    if (argc != 3) {
        fmt::print(stderr, "Usage: intro-builder BUILD_FOLDER OUTPUT.mp4\n");
        return 2;
    }
    av_log_set_level(AV_LOG_ERROR);
    try {
        const std::filesystem::path buildFolder = argv[1];
        const std::filesystem::path output = argv[2];
        std::filesystem::create_directories(output.parent_path());
        // The film grows under another name and is renamed only when finished, so a failed run
        // does not leave half a film at the output path.
        const std::filesystem::path partial = output.string() + ".part";

        // Pictures are loaded before the encoder exists, so a missing one ends the run before any
        // encoding.
        const Story story(buildFolder);
        const auto sound = soundtrack(buildFolder);
        {
            // The inner block ends the encoder's life before the file is renamed.
            Encoder encoder(partial, Story::WIDTH, Story::HEIGHT, Story::FRAMES_PER_SECOND);
            cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Story::WIDTH, Story::HEIGHT);
            cairo_t* cairo = cairo_create(surface);
            const int frameCount = static_cast<int>(Story::LENGTH * Story::FRAMES_PER_SECOND);
            // 88,200 / 24 = 3675 floats per picture, and 768 pictures use up exactly the 2,822,400
            // of the mix. As 3675 is odd, every second chunk begins with a right-channel sample,
            // so the chunks form pairs only when joined in order.
            const std::size_t samplesPerFrame = 2 * Encoder::SAMPLE_RATE / Story::FRAMES_PER_SECOND;
            for (int frame = 0; frame < frameCount; ++frame) {
                story.draw(cairo, double(frame) / Story::FRAMES_PER_SECOND);
                // Cairo may still hold back drawing; its pixels may be read directly only after a
                // flush. The surface is reused, which works because each draw starts with an
                // opaque fill.
                cairo_surface_flush(surface);
                encoder.addPicture(cairo_image_surface_get_data(surface), cairo_image_surface_get_stride(surface));
                const auto begin = sound.begin() + static_cast<std::ptrdiff_t>(frame * samplesPerFrame);
                encoder.addSound({begin, begin + static_cast<std::ptrdiff_t>(samplesPerFrame)});
            }
            cairo_destroy(cairo);
            cairo_surface_destroy(surface);
            encoder.finish();
        }
        std::filesystem::rename(partial, output);
    } catch (const std::exception& error) {
        fmt::print(stderr, "intro-builder: {}\n", error.what());
        return 1;
    }
    return 0;
}
