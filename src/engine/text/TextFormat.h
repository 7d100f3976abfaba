#pragma once

#include <cstdint>
#include <string>

namespace tarrowind {

/// A font by the name that `Fonts` knows it under.
struct FontDescription {
    std::string fontName = "_sans";
    bool bold = false;
    bool italic = false;

    friend bool operator==(const FontDescription&, const FontDescription&) = default;
};

/// How a run of text looks.
struct TextFormat {
    FontDescription font;
    /// In points.
    double size = 12;
    std::uint32_t color = 0x000000;
    /// A run at 0 takes its room and draws nothing.
    double alpha = 1;

    friend bool operator==(const TextFormat&, const TextFormat&) = default;
};

/// A stretch of UTF-8 text in one format. The text is never read as mark-up.
struct TextRun {
    std::string text;
    TextFormat format;

    friend bool operator==(const TextRun&, const TextRun&) = default;
};

enum class TextAlign { Left, Center, Right, Justify };

} // namespace tarrowind
