/*
 * Paints one moment of a 32-second film into a cairo context, from PNG pictures loaded once at
 * construction. The draw call picks the scene by time: map and gathering before second 20, battle
 * from there on, with a white flash over the cut and black fades at both ends. Positions and
 * opacities are computed from the given time alone, so frames can be drawn in any order. Later
 * paints cover earlier ones, so the order of the calls is the order of the layers.
 */
#include "intro-builder/Story.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tarrowind::intro {

namespace {

// These names are both the keys of the loaded pictures and part of their file names, so a new
// entry needs a matching PNG in the dialogue profiles.
const char* const HEROES[] = {"rustyRain", "lantern", "reedWhisper", "greyHowl"};
const char* const FOES[] = {"ashTyrant", "emberDrake"};

constexpr double MAP_END = 10;
constexpr double GATHERING_END = 20;

double clamp01(double value)
{
    return std::clamp(value, 0.0, 1.0);
}

/// 0 before `from`, 1 after `to`, eased between.
double progress(double seconds, double from, double to)
{
    // The clamp must come before the curve, which runs away outside 0 to 1: t = 2 would give -4.
    // Within it, t = 0.25 gives about 0.16 and t = 0.5 gives 0.5. `from` and `to` must differ, as
    // their distance is the divisor.
    const double t = clamp01((seconds - from) / (to - from));
    return t * t * (3 - 2 * t);
}

// Covers the whole surface with one colour, blended over what is already there, so it serves as
// background, tint and fade alike.
void fill(cairo_t* cairo, double red, double green, double blue, double alpha)
{
    if (alpha <= 0)
        return;
    cairo_set_source_rgba(cairo, red, green, blue, alpha);
    cairo_paint(cairo);
}

} // namespace

Story::Story(const std::filesystem::path& buildFolder)
{
    const auto load = [&](const std::string& name, const std::filesystem::path& path) {
        // Cairo reports a failed read through the surface's status, not through a null pointer.
        // The surface gets its owner before the check, so it is also released when the throw
        // leaves.
        Surface surface(cairo_image_surface_create_from_png(path.c_str()));
        if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
            throw std::runtime_error("Cannot read " + path.string());
        _pictures.emplace(name, std::move(surface));
    };
    load("map", buildFolder / "previews/tarrowindMap.png");
    load("back", buildFolder / "previews/forestBack.png");
    load("front", buildFolder / "previews/forestFront.png");
    for (const std::string name : HEROES)
        load(name, buildFolder / "pack/SD/dialogueProfiles" / ("dialogueimg-" + name + ".png"));
    for (const std::string name : FOES)
        load(name, buildFolder / "pack/SD/dialogueProfiles" / ("dialogueimg-" + name + ".png"));
}

void Story::draw(cairo_t* cairo, double seconds) const
{
    // A night sky behind the floating isles.
    fill(cairo, 0.07, 0.09, 0.16, 1);
    // White reaches full strength at second 20, just as the battle takes over, and clears by 20.8,
    // so the change of scene itself is never seen.
    if (seconds < GATHERING_END) {
        drawMap(cairo, seconds);
        if (seconds >= MAP_END - 1)
            drawGathering(cairo, seconds);
        fill(cairo, 1, 1, 1, progress(seconds, GATHERING_END - 0.6, GATHERING_END));
    } else {
        drawBattle(cairo, seconds);
        fill(cairo, 1, 1, 1, 1 - progress(seconds, GATHERING_END, GATHERING_END + 0.8));
    }
    fill(cairo, 0, 0, 0, 1 - progress(seconds, 0, 1.5));
    // Black is complete 0.2 seconds before the end, so the last frame, at about 31.96, is fully
    // black.
    fill(cairo, 0, 0, 0, progress(seconds, LENGTH - 1.5, LENGTH - 0.2));
}

void Story::drawMap(cairo_t* cairo, double seconds) const
{
    // Down from the northern hills towards the Old Tower, coming slowly closer.
    const double t = progress(seconds, 0, GATHERING_END);
    // Over 20 seconds the scale eases from 0.75 to 1.10 while the corner moves from (-200, -150)
    // to (-700, -800). The map's picture must be large enough to cover the surface throughout. The
    // tint then darkens it from second 9 to 11, so the heroes stand out.
    const double scale = 0.75 + 0.35 * t;
    const double x = -200 - 500 * t;
    const double y = -150 - 650 * t;
    drawPicture(cairo, "map", x, y, scale, 1);
    fill(cairo, 0.05, 0.04, 0.08, 0.55 * progress(seconds, MAP_END - 1, MAP_END + 1));
}

void Story::drawGathering(cairo_t* cairo, double seconds) const
{
    // The heroes step in one after another and stand together.
    for (int i = 0; i < 4; ++i) {
        // Starts fall at 10, 12, 14 and 16, so the last hero stands still at 17.2. Arrival drives
        // both the 600-pixel slide and the opacity; before its start a hero has opacity 0 and is
        // skipped by drawPicture.
        const double start = MAP_END + 2.0 * i;
        const double arrival = progress(seconds, start, start + 1.2);
        const bool fromLeft = i % 2 == 0;
        const double restX = 40 + 220.0 * i;
        const double x = fromLeft ? restX - (1 - arrival) * 600 : restX + (1 - arrival) * 600;
        // Adding the index shifts the phase, so the heroes do not sway in step.
        const double bob = std::sin((seconds - start) * 2.2 + i) * 4;
        drawPicture(cairo, HEROES[i], x, 200 + bob, 0.95, arrival, !fromLeft);
    }
}

void Story::drawBattle(cairo_t* cairo, double seconds) const
{
    // Runs evenly from 0 to 1 over the 12 seconds of battle. The back layer moves 500 pixels in
    // that time and the front 900, which gives the impression of depth.
    const double t = (seconds - GATHERING_END) / (LENGTH - GATHERING_END);
    const double backScale = HEIGHT / 640.0;
    drawPicture(cairo, "back", -500 * t, 0, backScale, 1);

    // The two sides close in and strike, each strike a flash.
    const double approach = progress(seconds, GATHERING_END + 0.5, GATHERING_END + 4);
    for (int i = 0; i < 2; ++i) {
        // Only the positive half of the sine counts, so a fighter lunges up to 30 pixels and then
        // rests. Scaling by the approach keeps lunges small until the sides have met: heroes end
        // at x = 100 and 250, foes at 600 and 450.
        const double lunge = std::max(0.0, std::sin((seconds - GATHERING_END) * 3.1 + i)) * 30 * approach;
        drawPicture(cairo, HEROES[i], -320 + 420 * approach + 150 * i + lunge, 190 + 30 * i, 0.9, 1);
        drawPicture(cairo, FOES[i], WIDTH + 60 - 420 * approach - 150 * i - lunge, 180 + 30 * i, 0.95, 1, true);
    }
    // Painted after the fighters, so the foreground passes in front of them.
    drawPicture(cairo, "front", -900 * t, 0, backScale, 1);
    for (const double strike : {24.5, 26.5, 28.5}) {
        // Peaks at the strike and falls to 0 a quarter of a second to either side: 0.125 seconds
        // away the flash is 0.5, which paints at opacity 0.3.
        const double flash = std::max(0.0, 1 - std::abs(seconds - strike) / 0.25);
        fill(cairo, 1, 0.92, 0.7, 0.6 * flash);
    }
}

void Story::drawPicture(cairo_t* cairo, const std::string& name, double x, double y, double scale, double alpha,
                        bool mirrored) const
{
    if (alpha <= 0)
        return;
    cairo_surface_t* surface = picture(name);
    cairo_save(cairo);
    cairo_translate(cairo, x, y);
    if (mirrored) {
        // A negative scale draws leftwards from the origin, so the origin first moves right by the
        // scaled width. With width 200 and scale 0.5 it moves by 100, and the picture still fills
        // x to x + 100.
        cairo_translate(cairo, cairo_image_surface_get_width(surface) * scale, 0);
        cairo_scale(cairo, -scale, scale);
    } else {
        cairo_scale(cairo, scale, scale);
    }
    cairo_set_source_surface(cairo, surface, 0, 0);
    // The filter belongs to the pattern that setting the source has just created, so it has to be
    // set again for each picture and after that call.
    cairo_pattern_set_filter(cairo_get_source(cairo), CAIRO_FILTER_GOOD);
    cairo_paint_with_alpha(cairo, alpha);
    cairo_restore(cairo);
}

} // namespace tarrowind::intro
