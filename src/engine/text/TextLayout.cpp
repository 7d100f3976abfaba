/*
 * Shapes formatted runs into one Pango layout, places its lines, and answers questions about
 * carets, ink and pixels from the result. The constructor joins the runs into a single UTF-8 text,
 * attaches their formats as attributes over byte ranges, wraps the text and ends with
 * placeLines(), which fills the list of lines that the queries read. Glyphs and horizontal
 * positions come from Pango, while vertical positions are worked out here from font sizes. Byte
 * indices refer to the joined text, and lengths are in points until rasterize() scales them.
 */
#include "engine/text/TextLayout.h"

#include "base/Numbers.h"
#include "base/Unicode.h"
#include "engine/text/Fonts.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tarrowind {

namespace {

// Lines are spaced by font size, not by each font's own metrics, so that a fallback font moves nothing.
constexpr double ASCENT = 0.93;
constexpr double DESCENT = 0.27;

constexpr double MAX_FONT_SIZE = 1000;
// A wrap width from here up counts as unlimited. In Pango's units, 1024 to a point, it is
// 102,400,000, which still fits in an int.
constexpr double MAX_LINE_WIDTH = 100'000;
constexpr double MAX_BITMAP_SIDE = 4096;

std::size_t rasterizations = 0;

/// Unhinted metrics scale evenly, so one layout serves every window size.
PangoContext* shapingContext()
{
    // Built on the first call and shared by every layout afterwards; it is kept until the program
    // ends.
    static PangoContext* const context = [] {
        PangoContext* created = pango_font_map_create_context(pango_cairo_font_map_get_default());
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        pango_cairo_context_set_font_options(created, options);
        cairo_font_options_destroy(options);
        // Needed besides the unhinted metrics: Pango otherwise rounds glyph positions to whole
        // units, and widths would no longer grow in proportion to the scale.
        pango_context_set_round_glyph_positions(created, FALSE);
        return created;
    }();
    return context;
}

double fontSizeOf(const TextFormat& format)
{
    // Written so that NaN fails the comparison and gives 1, as zero and negative sizes do.
    return format.size > 1 ? std::min(format.size, MAX_FONT_SIZE) : 1;
}

/// Pango takes 0 for no alpha at all, and its least, 1, for none that shows.
guint16 alphaOf(const TextFormat& format)
{
    return static_cast<guint16>(std::max(1U, toUint(std::clamp(format.alpha, 0.0, 1.0) * 0xFFFF)));
}

void addFormat(PangoAttrList* attributes, const TextFormat& format, std::size_t start, std::size_t end)
{
    const FontFace face = Fonts::resolve(format.font);
    // Multiplying by 0x101 repeats the byte, which spreads 8 bits over the full 16: 0x80 becomes
    // 0x8080 and 0xFF becomes 0xFFFF.
    const auto channel = [&](int shift) { return static_cast<guint16>((format.color >> shift & 0xFF) * 0x101); };
    for (PangoAttribute* attribute : {
             pango_attr_family_new(face.family.c_str()),
             pango_attr_weight_new(face.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL),
             pango_attr_style_new(face.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL),
             pango_attr_size_new_absolute(pango_units_from_double(fontSizeOf(format))),
             pango_attr_foreground_new(channel(16), channel(8), channel(0)),
             pango_attr_foreground_alpha_new(alphaOf(format)),
             pango_attr_language_new(pango_language_from_string(Fonts::language().c_str())),
             // Full-height figures, also in book faces; and no ligatures, so that a caret fits between letters.
             pango_attr_font_features_new("lnum=1, liga=0"),
             pango_attr_insert_hyphens_new(FALSE),
         }) {
        // The range is in bytes with an exclusive end. The list takes ownership of the attribute
        // on insertion, so nothing is freed here.
        attribute->start_index = static_cast<guint>(start);
        attribute->end_index = static_cast<guint>(end);
        pango_attr_list_insert(attributes, attribute);
    }
}

/// A stretch of the text, in bytes.
struct ByteRange {
    std::size_t start;
    std::size_t end;
};

/// Lets lines break only where the language breaks them: Pango's own rules break Japanese between any two
/// characters, a counter from its number among them. Runs that meet one of `brokenAnyhow` are left to Pango.
void keepUnbreakableRunsWhole(PangoAttrList* attributes, const std::string& text,
                              const std::vector<ByteRange>& brokenAnyhow = {})
{
    const auto isBrokenAnyhow = [&](std::size_t start, std::size_t end) {
        // Both ranges exclude their end, so 3 to 7 and 7 to 9 do not meet.
        return std::ranges::any_of(brokenAnyhow, [&](ByteRange each) { return each.start < end && start < each.end; });
    };
    std::size_t start = 0;
    for (const std::size_t end : lineBreaks(text, Fonts::language())) {
        // Each break ends the run that began at the one before. Breaks at 5, 6 and 12 give the
        // runs 0-5, 5-6 and 6-12; the middle one is a single byte with no break inside to forbid.
        if (end - start > 1 && !isBrokenAnyhow(start, end)) {
            PangoAttribute* attribute = pango_attr_allow_breaks_new(FALSE);
            attribute->start_index = static_cast<guint>(start);
            attribute->end_index = static_cast<guint>(end);
            pango_attr_list_insert(attributes, attribute);
        }
        start = end;
    }
}

/// The width without the blank at which a line was wrapped.
double lineWidth(PangoLayoutLine* line)
{
    PangoRectangle logical;
    pango_layout_line_get_extents(line, nullptr, &logical);
    return pango_units_to_double(logical.width);
}

/// The lines that are wider than `width`.
std::vector<ByteRange> linesWiderThan(PangoLayout* layout, double width)
{
    std::vector<ByteRange> wide;
    for (GSList* each = pango_layout_get_lines_readonly(layout); each; each = each->next) {
        auto* line = static_cast<PangoLayoutLine*>(each->data);
        // Pango gives a line's start and length in bytes, so these ranges compare directly with
        // the runs from lineBreaks().
        if (lineWidth(line) > width)
            wide.push_back({std::size_t(line->start_index), std::size_t(line->start_index + line->length)});
    }
    return wide;
}

/// Cairo's pixels are words in the machine's byte order.
void reorderCairoPixels(Bitmap& bitmap)
{
    std::uint8_t* const end = bitmap.pixels.data() + bitmap.pixels.size();
    for (std::uint8_t* pixel = bitmap.pixels.data(); pixel != end; pixel += Bitmap::BYTES_PER_PIXEL) {
        // Copied out before the bytes are overwritten. The word holds alpha on top, then red,
        // green and blue: 0x80402010 becomes the bytes 40 20 10 80. The colours stay multiplied by
        // alpha, as Cairo made them.
        std::uint32_t word;
        std::memcpy(&word, pixel, sizeof word);
        pixel[0] = static_cast<std::uint8_t>(word >> 16);
        pixel[1] = static_cast<std::uint8_t>(word >> 8);
        pixel[2] = static_cast<std::uint8_t>(word);
        pixel[3] = static_cast<std::uint8_t>(word >> 24);
    }
}

} // namespace

struct TextLayout::Line {
    // Borrowed from the layout in Shaped and not referenced here, so it is good only while that
    // layout lives and is not changed.
    PangoLayoutLine* glyphs;
    double x;
    double top;
    double fontSize;

    // At size 20 and top 0, the baseline lies at 18.6 and the next line starts at 24, before
    // leading.
    double baseline() const { return top + fontSize * ASCENT; }
    double height() const { return fontSize * (ASCENT + DESCENT); }
};

struct TextLayout::Shaped {
    struct Span {
        // The byte in the joined text after the run's last one. Spans are stored in text order,
        // and each starts where the one before ends.
        int end;
        double fontSize;
    };

    ~Shaped() { g_object_unref(layout); }

    /// The largest font on the line; for an empty line, that of the run it lies in.
    double fontSizeOn(const PangoLayoutLine& line) const
    {
        // With spans ending at 5 (size 12) and 9 (size 20), a line of 4 bytes from byte 3 meets
        // both and gets 20.
        double size = 0;
        for (const Span& span : spans) {
            if (span.end > line.start_index)
                size = std::max(size, span.fontSize);
            // The test for a size keeps the search going until a span reaches past the line's
            // start. An empty line at byte 5 would otherwise stop at a span that ends at 5, before
            // the run it lies in.
            if (size > 0 && span.end >= line.start_index + line.length)
                break;
        }
        return size > 0 ? size : lastFontSize;
    }

    PangoLayout* layout = pango_layout_new(shapingContext());
    std::string text;
    std::vector<Span> spans;
    // Follows every run, empty ones too. After "a\n" in size 12 and an empty run in size 30, the
    // last line starts at the end of the text, finds no span and takes 30.
    double lastFontSize = TextFormat{}.size;
    std::vector<Line> lines;
};

TextLayout::TextLayout(const std::vector<TextRun>& runs, const ParagraphStyle& style)
    : _shaped(std::make_unique<Shaped>())
{
    std::string& text = _shaped->text;
    PangoAttrList* attributes = pango_attr_list_new();
    for (const TextRun& run : runs) {
        _shaped->lastFontSize = fontSizeOf(run.format);
        if (run.text.empty())
            continue;
        const std::size_t start = text.size();
        text += toValidUtf8(run.text);
        // The end is read from the joined text rather than from the run's length, so the range
        // holds even where toValidUtf8() changes the number of bytes.
        addFormat(attributes, run.format, start, text.size());
        _shaped->spans.push_back({static_cast<int>(text.size()), _shaped->lastFontSize});
    }
    // Swaps one byte for one byte, so the ranges already recorded stay true.
    std::ranges::replace(text, '\0', ' ');

    PangoLayout* layout = _shaped->layout;
    pango_layout_set_text(layout, text.c_str(), static_cast<int>(text.size()));
    // A NaN or infinite width fails the comparison too. The layout then keeps Pango's default of
    // no width, and lines end only at the text's own line ends.
    if (style.wordWrap && style.width && *style.width < MAX_LINE_WIDTH) {
        // Pango takes a negative width for no wrapping at all, so a box without room becomes 0
        // instead.
        const double width = std::max(0.0, *style.width);
        pango_layout_set_width(layout, pango_units_from_double(width));
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
        pango_layout_set_justify(layout, style.align == TextAlign::Justify);
        const auto keepWhole = [&](const std::vector<ByteRange>& brokenAnyhow) {
            // Each attempt starts from a fresh copy, so that the second does not inherit the
            // unbroken ranges of the first. The layout holds its own reference, which is why the
            // copy can be released here.
            PangoAttrList* const whole = pango_attr_list_copy(attributes);
            keepUnbreakableRunsWhole(whole, text, brokenAnyhow);
            pango_layout_set_attributes(layout, whole);
            pango_attr_list_unref(whole);
        };
        keepWhole({});
        // A run that is wider than the box on its own is broken where Pango can, rather than run out of it; the
        // others stay whole. Such a run stands alone on a line that is too wide.
        if (const auto wide = linesWiderThan(layout, width); !wide.empty())
            keepWhole(wide);
    } else {
        pango_layout_set_attributes(layout, attributes);
    }
    pango_attr_list_unref(attributes);
    // Must come last: it stores pointers to the layout's lines, which Pango discards when text,
    // width or attributes change.
    placeLines(style);
}

TextLayout::~TextLayout() = default;

void TextLayout::placeLines(const ParagraphStyle& style)
{
    double top = 0;
    for (GSList* each = pango_layout_get_lines_readonly(_shaped->layout); each; each = each->next) {
        auto* glyphs = static_cast<PangoLayoutLine*>(each->data);
        const Line& line = _shaped->lines.emplace_back(Line{glyphs, 0, top, _shaped->fontSizeOn(*glyphs)});
        _width = std::max(_width, std::ceil(lineWidth(glyphs)));
        // The maximum matters when negative leading moves a later line up. Two lines of size 20
        // with leading -30 have tops 0 and -6, and the height stays 24. With leading 4 the tops
        // are 0 and 28, and the height is 52; leading after the last line does not count.
        _height = std::max(_height, roundHalfUp(top + line.height()));
        top += line.height() + (std::isnan(style.leading) ? 0 : style.leading);
    }

    // Without a finite width the lines align within the widest one, which is known only once the
    // loop above is done.
    const double boxWidth = style.width && std::isfinite(*style.width) ? *style.width : _width;
    // The share of the free room that goes to the left of a line. In a box of 100, a line of 40
    // starts at 30 when centred and at 60 when set right; a line of 120 centred starts at -10.
    const double share = style.align == TextAlign::Center ? 0.5 : style.align == TextAlign::Right ? 1 : 0;
    for (Line& line : _shaped->lines)
        line.x = (boxWidth - lineWidth(line.glyphs)) * share;
}

int TextLayout::numLines() const
{
    return static_cast<int>(_shaped->lines.size());
}

double TextLayout::baseline() const
{
    // There is a first line even for an empty text, since Pango lays that out as one empty line.
    return _shaped->lines.front().baseline();
}

Rect TextLayout::caretBounds(std::size_t byteIndex) const
{
    int lineIndex = 0;
    int x = 0;
    const int index = static_cast<int>(std::min(byteIndex, _shaped->text.size()));
    // FALSE asks for the leading edge of the character. The result is relative to the line's own
    // start, hence the addition of line.x below.
    pango_layout_index_to_line_x(_shaped->layout, index, FALSE, &lineIndex, &x);
    const Line& line = _shaped->lines[std::clamp(lineIndex, 0, numLines() - 1)];
    return {line.x + pango_units_to_double(x), line.top, 0, line.height()};
}

std::size_t TextLayout::caretIndexAt(Point point) const
{
    const Line* line = &_shaped->lines.front();
    // Takes the last line that starts at or above the point. With tops 0 and 24, y = 24 gives the
    // second line, y = -5 keeps the first, and a point below the text gets the last.
    for (const Line& each : _shaped->lines) {
        if (each.top <= point.y)
            line = &each;
    }

    int index = 0;
    int charactersAfter = 0;
    // Keeps the conversion to Pango's integer units in range for far-off points; -1 still lies
    // left of the line.
    const double x = std::clamp(point.x - line->x, -1.0, MAX_LINE_WIDTH);
    pango_layout_line_x_to_index(line->glyphs, pango_units_from_double(x), &index, &charactersAfter);
    const char* text = _shaped->text.c_str();
    // Pango names the start of the cluster that was hit and how many characters to step over when
    // its far half was. Stepping by characters keeps the result on a boundary: a two-byte
    // character at 3 with 1 after gives 5.
    return static_cast<std::size_t>(g_utf8_offset_to_pointer(text + index, charactersAfter) - text);
}

Rect TextLayout::inkBounds() const
{
    const Matrix toPoints{.a = 1.0 / PANGO_SCALE, .d = 1.0 / PANGO_SCALE};
    Rect all;
    for (const Line& line : _shaped->lines) {
        PangoRectangle units;
        pango_layout_line_get_extents(line.glyphs, &units, nullptr);
        // Pango measures ink from the line's start on the baseline, with y negative above it. An
        // ink top of -14336 units is -14 points, which a baseline at 18.6 turns into 4.6.
        const Rect ink = toPoints.then({.tx = line.x, .ty = line.baseline()})
                             .apply(Rect{double(units.x), double(units.y), double(units.width), double(units.height)});
        if (!ink.isEmpty())
            all = all.isEmpty() ? ink : all.united(ink);
    }
    return all;
}

TextLayout::Picture TextLayout::rasterize(double scale) const
{
    // Room for smoothing and for baselines moved onto whole pixels.
    constexpr double MARGIN = 2;

    const Rect ink = inkBounds();
    // The negated comparison also turns away a NaN scale. Such calls, and texts without ink, are
    // not counted as rasterised.
    if (ink.isEmpty() || !(scale > 0))
        return {};
    ++rasterizations;

    // Leaves room for both margins and for the up to two pixels that rounding outwards adds, so
    // 4090 remain: ink 2045 points wide asked for at scale 3 is drawn at 2.
    scale = std::min(scale, (MAX_BITMAP_SIDE - 2 * MARGIN - 2) / std::max(ink.width, ink.height));
    const Point corner{std::floor(ink.x * scale) - MARGIN, std::floor(ink.y * scale) - MARGIN};
    Bitmap bitmap{toInt(std::ceil(ink.right() * scale) + MARGIN - corner.x),
                  toInt(std::ceil(ink.bottom() * scale) + MARGIN - corner.y)};
    const int stride = bitmap.width * Bitmap::BYTES_PER_PIXEL;
    bitmap.pixels.resize(std::size_t(stride) * bitmap.height);

    cairo_surface_t* surface = cairo_image_surface_create_for_data(bitmap.pixels.data(), CAIRO_FORMAT_ARGB32,
                                                                   bitmap.width, bitmap.height, stride);
    cairo_t* cairo = cairo_create(surface);
    // Cairo applies the later call to coordinates first, so points are scaled and then moved by
    // the corner in pixels. The corner is whole, so the shift keeps the pixel grid.
    cairo_translate(cairo, -corner.x, -corner.y);
    cairo_scale(cairo, scale, scale);
    for (const Line& line : _shaped->lines) {
        // Rounded in pixels and taken back to points: a baseline of 18.6 at scale 1.5 is 27.9
        // pixels and is drawn at 28.
        cairo_move_to(cairo, line.x, std::round(line.baseline() * scale) / scale);
        pango_cairo_show_layout_line(cairo, line.glyphs);
    }
    cairo_destroy(cairo);
    // The surface draws straight into the bitmap's memory, so it has to be finished before the
    // bytes are reordered.
    cairo_surface_destroy(surface);

    reorderCairoPixels(bitmap);
    return {std::move(bitmap), corner * (1 / scale), scale};
}

std::size_t TextLayout::rasterizationCount()
{
    return rasterizations;
}

} // namespace tarrowind
