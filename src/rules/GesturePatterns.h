/*
 * Holds the gesture figures as compile-time point lists, with one table that pairs each list with
 * an id. The table views the lists rather than copying them, which works because they have static
 * storage. Curved figures are sampled densely, while angular ones list little more than their ends
 * and corners.
 */
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace tarrowind::rules {

/// In stage coordinates.
struct GesturePoint {
    double x = 0;
    double y = 0;
};

/// A figure that the player draws to cast a skill, as a line through its points in drawing order. The
/// recognizer's templates and the guides that the asset builder draws both come from here.
struct GesturePattern {
    std::string_view id;
    // A view only: the points must outlive the pattern, and their order is part of the figure.
    std::span<const GesturePoint> points;
};

namespace gesture_points {
// The line stays open: it ends at (548, 133) and does not return to its start at (377, 307), which
// leaves about a quarter of the ring undrawn.
inline constexpr GesturePoint CIRCLE[] = {
    {377, 307}, {380, 325}, {382, 344}, {387, 362}, {394, 380}, {403, 397}, {413, 413}, {424, 428}, {435, 442},
    {448, 455}, {462, 467}, {477, 477}, {493, 486}, {511, 494}, {529, 500}, {548, 504}, {567, 506}, {586, 506},
    {604, 504}, {622, 499}, {639, 492}, {656, 484}, {671, 474}, {686, 463}, {699, 450}, {711, 436}, {721, 420},
    {729, 404}, {736, 387}, {741, 369}, {744, 351}, {744, 332}, {744, 314}, {743, 295}, {740, 277}, {735, 258},
    {729, 241}, {720, 225}, {709, 210}, {697, 196}, {683, 183}, {669, 172}, {653, 162}, {637, 154}, {619, 147},
    {602, 141}, {584, 137}, {566, 135}, {548, 133}};
inline constexpr GesturePoint STEP[] = {{346, 168}, {536, 165}, {541, 462}, {721, 467}};
// The third point lies near the middle of a side, so five points draw three sides. The fourth,
// from (419, 462) back to (510, 180), is left open.
inline constexpr GesturePoint SQUARE[] = {{510, 180}, {678, 175}, {683, 320}, {679, 459}, {419, 462}};
// Two strokes through three points; the side that would close the figure is not part of the line.
inline constexpr GesturePoint TRIANGLE[] = {{372, 500}, {545, 166}, {745, 498}};
inline constexpr GesturePoint ZIGZAG[] = {{363, 169}, {465, 442}, {573, 267}, {669, 443}, {774, 193}};
// The x values rise from point to point, from 253 to 822, so the line never doubles back.
inline constexpr GesturePoint WAVE[] = {
    {253, 205}, {270, 211}, {286, 216}, {302, 224}, {316, 233}, {328, 245}, {342, 263}, {358, 295}, {374, 333},
    {389, 366}, {401, 387}, {411, 403}, {422, 416}, {436, 429}, {452, 440}, {466, 448}, {476, 453}, {484, 453},
    {493, 453}, {503, 449}, {514, 443}, {524, 434}, {533, 424}, {541, 411}, {552, 391}, {567, 360}, {583, 322},
    {598, 290}, {609, 269}, {619, 254}, {630, 240}, {644, 226}, {659, 213}, {673, 203}, {686, 198}, {699, 195},
    {711, 195}, {724, 196}, {736, 198}, {748, 202}, {760, 206}, {771, 212}, {781, 221}, {791, 234}, {799, 251},
    {807, 268}, {813, 286}, {817, 304}, {822, 323}};
} // namespace gesture_points

// The size is written out and must grow with the list: too many entries do not compile, while too
// few would leave patterns with an empty id and no points.
inline constexpr std::array<GesturePattern, 6> GESTURE_PATTERNS = {{
    {"sCircle", gesture_points::CIRCLE},
    {"sL", gesture_points::STEP},
    {"sSquare", gesture_points::SQUARE},
    {"sTriangle", gesture_points::TRIANGLE},
    {"sW", gesture_points::ZIGZAG},
    {"sWave", gesture_points::WAVE},
}};

} // namespace tarrowind::rules
