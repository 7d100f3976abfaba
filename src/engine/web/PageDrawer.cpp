/*
 * Runs HTML pages through litehtml and turns its drawing callbacks into quads, text blocks and
 * images under a container of the engine. A load parses and styles the page, and on the way the
 * callbacks make fonts, hand over sheets already given and note the addresses still wanted; a
 * layout then sets the width and measures words, and a draw rebuilds the target's children from
 * that layout. Sheets are read while a page is parsed, so one that comes late needs another load,
 * while a picture that comes late needs only another layout and draw. The callbacks charge their
 * costs to one shared step counter, which throws when an allowance is spent; the turn is then
 * given up and the half-made page dropped.
 */
#include "engine/web/PageDrawer.h"

#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/render/Texture.h"
#include "engine/text/TextBlock.h"
#include "engine/web/CountedElements.h"
#include "engine/web/PageBounds.h"
#include "engine/web/PageWork.h"

#include <fmt/format.h>
#include <litehtml.h>
#include <url.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <map>

namespace tarrowind {

namespace {

/// What every page starts from: block elements, headings, lists and the like.
constexpr const char* BASE_STYLE = R"(
html, address, blockquote, body, dd, div, dl, dt, fieldset, form, frame, frameset, h1, h2, h3, h4, h5, h6,
noframes, ol, p, ul, center, dir, hr, menu, pre, header, footer, section, article, nav, aside, main, figure {
    display: block;
}
head, style, script, link, meta, title, base { display: none; }
li { display: list-item; }
table { display: table; border-collapse: separate; border-spacing: 2px; }
tr { display: table-row; }
thead { display: table-header-group; }
tbody { display: table-row-group; }
tfoot { display: table-footer-group; }
td, th { display: table-cell; padding: 1px; }
th { font-weight: bold; }
caption { display: table-caption; text-align: center; }
img { display: inline-block; }
br { display: block; }
body { margin: 8px; }
h1 { font-size: 2em; margin: 0.67em 0; font-weight: bold; }
h2 { font-size: 1.5em; margin: 0.75em 0; font-weight: bold; }
h3 { font-size: 1.17em; margin: 0.83em 0; font-weight: bold; }
h4, h5, h6 { margin: 1em 0; font-weight: bold; }
p, blockquote, ul, ol, dl, figure { margin: 1em 0; }
ul, ol, dir, menu { padding-left: 40px; }
dd { margin-left: 40px; }
ul { list-style-type: disc; }
ol { list-style-type: decimal; }
ul ul, ol ul { list-style-type: circle; }
b, strong, th { font-weight: bold; }
i, em, cite, var, address { font-style: italic; }
pre, code, kbd, samp, tt { font-family: monospace; }
pre { white-space: pre; }
u, ins { text-decoration: underline; }
s, strike, del { text-decoration: line-through; }
center { text-align: center; }
hr { border: 1px inset; margin: 0.5em auto; }
a { color: #0000ee; text-decoration: underline; cursor: pointer; }
)";

/// What measuring a text with the engine takes, and making a drawn piece, in `PageWork`'s steps, besides the steps
/// of its text.
constexpr std::uint64_t STEPS_A_MEASURE = 600;
constexpr std::uint64_t STEPS_A_FONT = 3000;
constexpr std::uint64_t STEPS_A_PIECE = 1200;

/// Drawing a text takes time by its pixels as well: a step for this many of them.
constexpr std::uint64_t PIXELS_A_STEP = 8;

// Both sides are widened to 64 bits before they are multiplied, so a huge area can't overflow an
// `int`, and a negative side counts as zero. An area of 200 by 20 is 4000 pixels, or 500 steps.
std::uint64_t stepsOfPixels(const litehtml::position& area)
{
    return static_cast<std::uint64_t>(std::max(0, area.width)) * static_cast<std::uint64_t>(std::max(0, area.height)) /
           PIXELS_A_STEP;
}

// Packs the colour as 0xRRGGBB: red 0x11, green 0x22 and blue 0x33 give 0x112233. Alpha is left
// out, so callers set it on the drawn object themselves.
std::uint32_t rgb(const litehtml::web_color& color)
{
    return std::uint32_t(color.red) << 16 | std::uint32_t(color.green) << 8 | color.blue;
}

} // namespace

/// The page and litehtml's side of it: the callbacks that measure and draw.
struct PageDrawer::Page final : litehtml::document_container {
    explicit Page(Look look);
    ~Page();

    void clear(const std::string& url);
    void load(const BoundedPage& page, const std::string& url);
    void setPicture(const std::string& url, std::shared_ptr<Texture> picture);
    /// Runs `work` in a turn of its own; a turn that is spent leaves the drawer empty, and the target too.
    template <class Work>
    auto inTurn(Container* target, Work work);
    double layout(double width);
    void draw(Container& target);
    std::optional<std::string> linkAt(Point point);

    struct Font;

    litehtml::uint_ptr makeFont(const TextFormat& format, bool underlined);
    litehtml::uint_ptr nearestFont(const TextFormat& format) const;
    std::string resolve(const std::string& address, const char* base) const;
    const Font& fontOf(litehtml::uint_ptr handle) const;
    void fillRect(const litehtml::position& area, const litehtml::web_color& color);
    /// False once the page has drawn its bound of pieces.
    bool takePiece()
    {
        if (_piecesLeft <= 0)
            return false;
        --_piecesLeft;
        return true;
    }

    litehtml::uint_ptr create_font(const char* faceName, int size, int weight, litehtml::font_style italic,
                                   unsigned int decoration, litehtml::font_metrics* metrics) override;
    void delete_font(litehtml::uint_ptr handle) override;
    int text_width(const char* text, litehtml::uint_ptr handle) override;
    void draw_text(litehtml::uint_ptr, const char* text, litehtml::uint_ptr handle, litehtml::web_color color,
                   const litehtml::position& area) override;
    // The CSS ratio of 96 pixels to 72 points, in whole numbers: 12 points give 16 pixels, and 10
    // give 13.
    int pt_to_px(int pt) const override { return pt * 4 / 3; }
    int get_default_font_size() const override;
    const char* get_default_font_name() const override { return "sans-serif"; }
    void draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker& marker) override;
    void load_image(const char* source, const char* base, bool) override;
    void get_image_size(const char* source, const char* base, litehtml::size& size) override;
    void draw_background(litehtml::uint_ptr, const litehtml::background_paint& paint) override;
    void draw_borders(litehtml::uint_ptr, const litehtml::borders& borders, const litehtml::position& area,
                      bool) override;
    void set_caption(const char* caption) override { _title = caption ? caption : ""; }
    void set_base_url(const char* base) override;
    // Links are not followed through litehtml's own events; `linkAt` finds them when the caller
    // asks.
    void link(const std::shared_ptr<litehtml::document>&, const litehtml::element::ptr&) override {}
    void on_anchor_click(const char*, const litehtml::element::ptr&) override {}
    void set_cursor(const char*) override {}
    void transform_text(litehtml::tstring& text, litehtml::text_transform transform) override;
    void import_css(litehtml::tstring& text, const litehtml::tstring& url, litehtml::tstring& base) override;
    void set_clip(const litehtml::position&, const litehtml::border_radiuses&, bool, bool) override {}
    void del_clip() override {}
    void get_client_rect(litehtml::position& client) const override;
    std::shared_ptr<litehtml::element> create_element(const char* tag, const litehtml::string_map&,
                                                      const std::shared_ptr<litehtml::document>& document) override
    {
        // The elements get the same `_work` as the callbacks, so what they charge and what
        // measuring and drawing charge count against one allowance.
        return makeCountedElement(tag ? tag : "", document, _work);
    }
    void get_media_features(litehtml::media_features& media) const override;
    void get_language(litehtml::tstring& language, litehtml::tstring& culture) const override;

    Look _look;
    litehtml::context _context;
    std::shared_ptr<litehtml::document> _document;
    std::string _url;
    std::string _baseUrl;
    std::string _title;
    double _width = 0;
    // Keyed by the handles that litehtml holds. Each entry stays until `delete_font` has been
    // called as often as `create_font` gave its handle out.
    std::map<litehtml::uint_ptr, std::unique_ptr<Font>> _fonts;
    // Starts at 1, so that 0 is never the handle of a font made here, and only grows, so that a
    // handle given back is not used again for another font.
    litehtml::uint_ptr _nextFont = 1;
    std::map<std::string, BoundedSheet> _stylesheets;
    std::map<std::string, std::shared_ptr<Texture>> _pictures;
    std::set<std::string> _wantedStylesheets;
    std::set<std::string> _wantedPictures;
    /// The sheet that imported each sheet given during this load, so that the chain above a sheet can be told.
    std::map<std::string, std::string> _importedBy;
    // What is left of `MAX_STYLE_BYTES` in this load; `clear` fills it up and `import_css` takes
    // from it.
    std::size_t _styleBytesLeft = 0;
    int _piecesLeft = 0;
    PageWork _work;
    // Set only while `draw` runs. The drawing callbacks do nothing when it is null.
    Container* _target = nullptr;
};

// A font as litehtml knows it: the engine's format with the measures that place its baseline.
// Several requests may share one once `MAX_FONTS` is reached, which is why its uses are counted.
struct PageDrawer::Page::Font {
    TextFormat format;
    double descent = 0;
    double ascent = 0;
    bool underlined = false;
    /// The fonts of litehtml's that are this one.
    int uses = 0;
    // Widths measured so far, by text, so that a word that comes again costs no steps. Mutable
    // because `text_width` fills it through a const font; `std::less<>` lets it be searched by a
    // `string_view` without making a string.
    mutable std::map<std::string, int, std::less<>> widths;
};

// The base style goes in as an argument, not as part of the format string, so its braces are not
// read as fields. The mask drops whatever stands above the low 24 bits, which keeps the colour at
// six digits: 0xFF is written as #0000ff.
PageDrawer::Page::Page(Look look) : _look(std::move(look))
{
    const std::string sheet = fmt::format("{}html {{ color: #{:06x}; }}", BASE_STYLE, _look.color & 0xFFFFFFu);
    _context.load_master_stylesheet(sheet.c_str());
}

// `_fonts` is declared after `_document` and so would be destroyed before it. The reset here lets
// the document call `delete_font` while the map and the callbacks are still there.
PageDrawer::Page::~Page()
{
    // The document gives its fonts back as it goes.
    _document.reset();
}

// Readies the state that the callbacks use during a parse. The given sheets and pictures stay, and
// so do the wanted pictures, so that loading the same page again finds what has come since.
void PageDrawer::Page::clear(const std::string& url)
{
    _url = url;
    _baseUrl = url;
    _title.clear();
    _wantedStylesheets.clear();
    _importedBy.clear();
    _styleBytesLeft = MAX_STYLE_BYTES;
    // Releasing the old document gives its fonts back, so they are gone before the next page asks
    // for its own and don't count against `MAX_FONTS`.
    _document.reset();
}

// The order matters: `clear` must come first, since the parse calls back for the base address, the
// title and the sheets, and the page's allowance must be set before its first turn. A spent turn
// becomes a `std::runtime_error`, so callers never see `PageWork::Spent`.
void PageDrawer::Page::load(const BoundedPage& page, const std::string& url)
{
    clear(url);
    _work.startPage(PAGE);
    const auto turn = _work.startTurn(TURN);
    try {
        _document = litehtml::document::createFromUTF8(page.text().c_str(), this, &_context);
    } catch (const PageWork::Spent&) {
        _document.reset();
        throw std::runtime_error("The page's style rules take too long to match");
    }
}

// A picture given again for the same address replaces the former one. The next layout gives it its
// size, through `get_image_size`; until then the page keeps the layout that it had.
void PageDrawer::Page::setPicture(const std::string& url, std::shared_ptr<Texture> picture)
{
    _pictures[url] = std::move(picture);
    _wantedPictures.erase(url);
}

template <class Work>
auto PageDrawer::Page::inTurn(Container* target, Work work)
{
    // Held by name, so that it lasts until `work` has returned or thrown; as an unnamed temporary
    // it would end on this line.
    const auto turn = _work.startTurn(TURN);
    try {
        return work();
    } catch (const PageWork::Spent&) {
        // Left half laid out or drawn, which nothing may show.
        _target = nullptr;
        _document.reset();
        if (target)
            target->removeChildren(true);
        throw std::runtime_error("The page takes too long to lay out and draw");
    }
}

// Takes the width in whole pixels, at least 1: 320.9 becomes 320, and 0 becomes 1. Without a
// document it returns 0 and keeps the former `_width`.
double PageDrawer::Page::layout(double width)
{
    if (!_document)
        return 0;
    // Stored before rendering, so that `get_client_rect` and `get_media_features` answer with the
    // new width if litehtml asks on the way.
    _width = width;
    _document->render(std::max(1, static_cast<int>(width)));
    return _document->height();
}

// The target is emptied before the document is looked for, so drawing without a page clears what
// an earlier page left there.
void PageDrawer::Page::draw(Container& target)
{
    target.removeChildren(true);
    if (!_document)
        return;
    _target = &target;
    // Renewed for each draw, so the bound holds for one drawing and not for the page's life.
    _piecesLeft = MAX_DRAWN_PIECES;
    // The clip covers the whole page, so no part is left out for lying outside a view;
    // `MAX_DRAWN_PIECES` is what cuts a long page.
    const litehtml::position clip(0, 0, std::max(1, _document->width()), std::max(1, _document->height()));
    _document->draw(0, 0, 0, &clip);
    _target = nullptr;
}

std::optional<std::string> PageDrawer::Page::linkAt(Point point)
{
    if (!_document)
        return std::nullopt;
    // Found by hand rather than by litehtml's clicks, which match the page's :active rules again on every element:
    // as costly as styling the page, and a tap should cost nothing.
    const int x = static_cast<int>(point.x);
    const int y = static_cast<int>(point.y);
    // The search goes through the counted elements, so it runs in a turn like other work. Unlike
    // `inTurn`, it changes nothing that is shown, so a spent turn finds no link and the page
    // stays.
    const auto turn = _work.startTurn(TURN);
    try {
        // Starts at the innermost element under the point and climbs, so a tap on bold text inside
        // a link finds the link around it. An `a` without an address, or with an empty one, is
        // passed over and the climb goes on.
        for (auto element = _document->root()->get_element_by_point(x, y, x, y); element; element = element->parent()) {
            const char* address = element->get_attr("href");
            if (std::strcmp(element->get_tagName(), "a") == 0 && address && *address)
                return resolve(address, nullptr);
        }
    } catch (const PageWork::Spent&) {
    }
    return std::nullopt;
}

// A null or empty `base` stands for the page's own base address. With a sheet's address as base, a
// relative one is taken from the sheet's folder: img/dot.png named by /css/main.css becomes
// /css/img/dot.png.
std::string PageDrawer::Page::resolve(const std::string& address, const char* base) const
{
    const std::string from = base && *base ? std::string(base) : _baseUrl;
    return litehtml::resolve(litehtml::url(from), litehtml::url(address)).string();
}

// An unknown handle gives a default font rather than a failure, so callers need not check.
const PageDrawer::Page::Font& PageDrawer::Page::fontOf(litehtml::uint_ptr handle) const
{
    static const Font none;
    const auto found = _fonts.find(handle);
    return found == _fonts.end() ? none : *found->second;
}

void PageDrawer::Page::fillRect(const litehtml::position& area, const litehtml::web_color& color)
{
    // `takePiece` stands last because it counts: a transparent or empty box returns before it and
    // uses up none of the page's pieces.
    if (!_target || color.alpha == 0 || area.width <= 0 || area.height <= 0 || !takePiece())
        return;
    _work.charge(STEPS_A_PIECE);
    auto quad = _target->addChild(make<Quad>(area.width, area.height, rgb(color)));
    quad->setPosition(area.x, area.y);
    quad->setAlpha(color.alpha / 255.0);
    quad->setTouchable(false);
}

// The page's font family is ignored and the look's own is used. The page chooses size, weight and
// slant; a weight from 600 up is bold, so 700 is and 500 is not. A look that is bold or italic
// itself makes all of the page so.
litehtml::uint_ptr PageDrawer::Page::create_font(const char*, int size, int weight, litehtml::font_style italic,
                                                 unsigned int decoration, litehtml::font_metrics* metrics)
{
    const TextFormat format{.font = {.fontName = _look.font.fontName,
                                     .bold = _look.font.bold || weight >= 600,
                                     .italic = _look.font.italic || italic == litehtml::fontStyleItalic},
                            .size = std::clamp(double(size), 1.0, 400.0),
                            .color = _look.color};
    const bool underlined = (decoration & litehtml::font_decoration_underline) != 0;
    litehtml::uint_ptr handle = _fonts.size() < MAX_FONTS ? makeFont(format, underlined) : nearestFont(format);
    Font& font = *_fonts.at(handle);
    // Counted for shared fonts too, since litehtml gives back each handle as often as it got it;
    // without the count, the first return would take the font from its other users.
    ++font.uses;
    if (metrics) {
        metrics->ascent = static_cast<int>(font.ascent);
        metrics->descent = static_cast<int>(font.descent);
        // Added up from the two whole numbers, so that the three always agree: 15 and 4 give 19.
        metrics->height = metrics->ascent + metrics->descent;
        metrics->x_height = std::max(1, static_cast<int>(font.format.size / 2));
        // Has litehtml send the spaces of underlined text to `draw_text` too, so that the line
        // runs on between the words.
        metrics->draw_spaces = font.underlined;
    }
    return handle;
}

litehtml::uint_ptr PageDrawer::Page::makeFont(const TextFormat& format, bool underlined)
{
    // Charged before the font is made, so a spent allowance throws with no entry added to the map.
    _work.charge(STEPS_A_FONT);
    auto font = std::make_unique<Font>();
    font->format = format;
    font->underlined = underlined;
    const TextLayout measure({{"x", font->format}}, {});
    font->ascent = std::round(measure.baseline());
    // Taken from the rounded height less the rounded ascent, so that the two add up to the whole
    // line: a height of 19.4 and a baseline of 14.6 give 15 and 4.
    font->descent = std::round(measure.height()) - font->ascent;
    const litehtml::uint_ptr handle = _nextFont++;
    _fonts[handle] = std::move(font);
    return handle;
}

// Needs at least one font in the map, which holds because `create_font` calls it only when
// `MAX_FONTS` are there.
litehtml::uint_ptr PageDrawer::Page::nearestFont(const TextFormat& format) const
{
    // Of the same weight and slant if there is one, then of the nearest size.
    const auto distance = [&format](const Font& font) {
        const bool sameFace =
            font.format.font.bold == format.font.bold && font.format.font.italic == format.font.italic;
        // Pairs compare by their first part, and false comes before true, so the face outweighs
        // any difference in size. Asked for bold 20 with bold 30 and regular 20 at hand, it picks
        // bold 30, as (false, 10) is less than (true, 0).
        return std::pair(!sameFace, std::abs(font.format.size - format.size));
    };
    return std::ranges::min_element(_fonts, {}, [&](const auto& entry) { return distance(*entry.second); })->first;
}

void PageDrawer::Page::delete_font(litehtml::uint_ptr handle)
{
    // A handle that is not in the map is ignored. The font, with the widths it remembers, goes
    // when its last use is given back.
    if (const auto found = _fonts.find(handle); found != _fonts.end() && --found->second->uses <= 0)
        _fonts.erase(found);
}

int PageDrawer::Page::text_width(const char* text, litehtml::uint_ptr handle)
{
    const Font& font = fontOf(handle);
    const std::string_view key(text ? text : "");
    if (const auto known = font.widths.find(key); known != font.widths.end())
        return known->second;
    // Only a text not yet measured in this font is charged, and before the measuring, so that a
    // spent turn stops without doing the work.
    _work.charge(STEPS_A_MEASURE + PageWork::stepsOfText(key.size()));
    // Rounded up, so that the box litehtml sets aside is not narrower than the text: 31.2 becomes
    // 32.
    const int width = static_cast<int>(std::ceil(TextLayout({{std::string(key), font.format}}, {}).width()));
    font.widths.emplace(std::string(key), width);
    return width;
}

void PageDrawer::Page::draw_text(litehtml::uint_ptr, const char* text, litehtml::uint_ptr handle,
                                 litehtml::web_color color, const litehtml::position& area)
{
    if (!_target || !text || !*text || !takePiece())
        return;
    // The area counts as well as the length, since a few large letters can cost more to draw than
    // many small ones.
    _work.charge(STEPS_A_PIECE + PageWork::stepsOfText(std::strlen(text)) + stepsOfPixels(area));
    const Font& font = fontOf(handle);
    TextFormat format = font.format;
    format.color = rgb(color);
    auto block = _target->addChild(make<TextBlock>(text, format));
    // litehtml gives the box of the text, while the block is placed by its own top. With the box
    // at 100, 20 high and a descent of 5, the baseline is at 115; a block whose baseline lies 15
    // below its top then goes to 100.
    const double baseline = area.y + area.height - font.descent;
    block->setPosition(area.x, baseline - block->layout().baseline());
    block->setTouchable(false);
    if (color.alpha < 255)
        block->setAlpha(color.alpha / 255.0);
    if (font.underlined) {
        // The line is a quad of its own and takes a second piece, so at the bound a text may come
        // without it. Its thickness grows with the font: 1 pixel at size 16, 2 at size 28.
        litehtml::position line(area.x, static_cast<int>(baseline) + 2, area.width,
                                std::max(1, static_cast<int>(format.size / 14)));
        fillRect(line, color);
    }
}

int PageDrawer::Page::get_default_font_size() const
{
    return std::max(1, static_cast<int>(_look.fontSize));
}

void PageDrawer::Page::draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker& marker)
{
    if (!_target)
        return;
    const litehtml::position& area = marker.pos;
    switch (marker.marker_type) {
    case litehtml::list_style_type_none: return;
    case litehtml::list_style_type_disc:
    case litehtml::list_style_type_circle:
    case litehtml::list_style_type_square: {
        // A small square, like the game's own bullets.
        const int side = std::max(3, std::min(area.width, area.height) * 2 / 3);
        const litehtml::position dot(area.x + (area.width - side) / 2, area.y + (area.height - side) / 2, side, side);
        fillRect(dot, marker.color);
        return;
    }
    // Every other marker type, letters and Roman numerals included, is written as the item's
    // decimal number and a full stop.
    default: {
        if (!takePiece())
            return;
        _work.charge(STEPS_A_PIECE + STEPS_A_MEASURE);
        const Font& font = fontOf(marker.font);
        TextFormat format = font.format;
        format.color = rgb(marker.color);
        auto number = _target->addChild(make<TextBlock>(std::to_string(marker.index) + ".", format));
        // Set against the right edge of the marker's box, so that the full stops of 9 and 10 line
        // up: in a box from 10 to 30, a number 12 wide starts at 18.
        number->setPosition(area.x + area.width - number->layout().width(),
                            area.y + area.height - font.descent - number->layout().baseline());
        number->setTouchable(false);
    }
    }
}

void PageDrawer::Page::load_image(const char* source, const char* base, bool)
{
    if (!source || !*source)
        return;
    const std::string url = resolve(source, base);
    // Pictures given and wanted count together towards the bound. One already given is not asked
    // for again, and one already wanted stays in the set once.
    if (!_pictures.contains(url) && _pictures.size() + _wantedPictures.size() < MAX_PICTURES)
        _wantedPictures.insert(url);
}

// A picture that has not come, or that was given as null, measures 0 by 0, so the page can be laid
// out before its pictures are there.
void PageDrawer::Page::get_image_size(const char* source, const char* base, litehtml::size& size)
{
    size.width = 0;
    size.height = 0;
    if (!source || !*source)
        return;
    const auto found = _pictures.find(resolve(source, base));
    if (found == _pictures.end() || !found->second)
        return;
    size.width = static_cast<int>(found->second->width());
    size.height = static_cast<int>(found->second->height());
}

void PageDrawer::Page::draw_background(litehtml::uint_ptr, const litehtml::background_paint& paint)
{
    // The colour goes first, so that the picture lies over it. Each takes a piece of its own.
    fillRect(paint.clip_box, paint.color);
    if (!_target || paint.image.empty())
        return;
    const auto found = _pictures.find(resolve(paint.image, paint.baseurl.c_str()));
    if (found == _pictures.end() || !found->second || paint.image_size.width <= 0 || paint.image_size.height <= 0 ||
        !takePiece())
        return;
    _work.charge(STEPS_A_PIECE);
    auto image = _target->addChild(make<Image>(found->second));
    image->setPosition(paint.position_x, paint.position_y);
    image->setSize(paint.image_size.width, paint.image_size.height);
    image->setTouchable(false);
}

// Each visible side is a plain filled strip, whatever its style, and takes a piece. The bottom and
// right strips lie inside the area: with the area at 10 and 50 high, a bottom border of 2 starts
// at 58.
void PageDrawer::Page::draw_borders(litehtml::uint_ptr, const litehtml::borders& borders,
                                    const litehtml::position& area, bool)
{
    const auto visible = [](const litehtml::border& border) {
        return border.width > 0 && border.style != litehtml::border_style_none &&
               border.style != litehtml::border_style_hidden;
    };
    if (visible(borders.top))
        fillRect({area.x, area.y, area.width, borders.top.width}, borders.top.color);
    if (visible(borders.bottom))
        fillRect({area.x, area.bottom() - borders.bottom.width, area.width, borders.bottom.width},
                 borders.bottom.color);
    if (visible(borders.left))
        fillRect({area.x, area.y, borders.left.width, area.height}, borders.left.color);
    if (visible(borders.right))
        fillRect({area.right() - borders.right.width, area.y, borders.right.width, area.height}, borders.right.color);
}

void PageDrawer::Page::set_base_url(const char* base)
{
    // Resolved against the page's address and not the current base, so setting it twice does not
    // add one base to another. A null or empty base goes back to the page's address.
    _baseUrl = base && *base ? resolve(base, _url.c_str()) : _url;
}

// Other transforms leave the text as it is. The characters are taken as `unsigned char` because
// `toupper` and `tolower` are undefined for negative values, which the bytes of UTF-8 letters
// beyond ASCII would be where `char` is signed.
void PageDrawer::Page::transform_text(litehtml::tstring& text, litehtml::text_transform transform)
{
    // Only the Latin letters change case: the page's other scripts have none, or need the locale's rules.
    if (transform == litehtml::text_transform_uppercase)
        std::ranges::transform(text, text.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    else if (transform == litehtml::text_transform_lowercase)
        std::ranges::transform(text, text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
}

void PageDrawer::Page::import_css(litehtml::tstring& text, const litehtml::tstring& url, litehtml::tstring& base)
{
    // The sheet that asks is the base; it was given by the sheet above it, and so on up to the page.
    const std::string importer = base;
    const std::string address = resolve(url, base.c_str());
    // Set even if no text is given. A sheet's own imports and pictures are then resolved against
    // the sheet's address rather than the page's.
    base = address;
    std::size_t depth = 0;
    for (auto above = std::optional(importer); above; ++depth) {
        // Refuses a sheet that already stands in the chain above it, which would import itself
        // without end. At a bound of 4, the walk may pass four addresses; if a fifth is still
        // above, the import is left out.
        if (*above == address || depth >= MAX_IMPORT_DEPTH)
            return;
        const auto found = _importedBy.find(*above);
        above = found == _importedBy.end() ? std::nullopt : std::optional(found->second);
    }
    if (const auto found = _stylesheets.find(address); found != _stylesheets.end()) {
        // A sheet goes in whole or not at all, and counts each time it is imported. Of 16384
        // bytes, one of 10000 leaves 6384: one of 7000 is then skipped, and one of 5000 after it
        // still fits.
        if (found->second.text().size() <= _styleBytesLeft) {
            text = found->second.text();
            _work.charge(stepsToParseSheet(text));
            _styleBytesLeft -= text.size();
            // Noted before the text is parsed, because the imports inside it walk up through this
            // entry.
            _importedBy[address] = importer;
        }
    } else if (_stylesheets.size() + _wantedStylesheets.size() < MAX_STYLESHEETS) {
        _wantedStylesheets.insert(address);
    }
}

void PageDrawer::Page::get_client_rect(litehtml::position& client) const
{
    // The height is 0, as the drawer is given only a width and the page grows to whatever height
    // it needs.
    client = litehtml::position(0, 0, static_cast<int>(_width), 0);
}

void PageDrawer::Page::get_media_features(litehtml::media_features& media) const
{
    media.type = litehtml::media_type_screen;
    media.width = static_cast<int>(_width);
    media.height = 0;
    media.device_width = static_cast<int>(_width);
    media.device_height = 0;
    media.color = 8;
    media.monochrome = 0;
    media.color_index = 256;
    media.resolution = 96;
}

void PageDrawer::Page::get_language(litehtml::tstring& language, litehtml::tstring& culture) const
{
    language = _look.language;
    culture.clear();
}

PageDrawer::PageDrawer(Look look) : _page(std::make_unique<Page>(std::move(look))) {}

PageDrawer::~PageDrawer() = default;

void PageDrawer::load(std::string_view html, const std::string& url)
{
    std::optional<BoundedPage> page;
    try {
        // Bounding can throw before the old page has been touched, so the catch clears it;
        // otherwise a refused page would leave the former one on show.
        page.emplace(html);
    } catch (...) {
        _page->clear(url);
        throw;
    }
    load(*page, url);
}

void PageDrawer::load(const BoundedPage& page, const std::string& url)
{
    try {
        _page->load(page, url);
    } catch (...) {
        // Covers whatever else a load may throw, such as a failed allocation, so that the drawer
        // is empty after each failure.
        _page->_document.reset();
        throw;
    }
}

void PageDrawer::setStylesheet(const std::string& url, BoundedSheet sheet)
{
    // `insert_or_assign` rather than `[]`, since a `BoundedSheet` has no default constructor. The
    // text is read when a page is next loaded.
    _page->_stylesheets.insert_or_assign(url, std::move(sheet));
}

void PageDrawer::setStylesheet(const std::string& url, std::string_view text)
{
    setStylesheet(url, BoundedSheet(text));
}

void PageDrawer::setPicture(const std::string& url, std::shared_ptr<Texture> picture)
{
    _page->setPicture(url, std::move(picture));
}

const std::set<std::string>& PageDrawer::wantedStylesheets() const
{
    return _page->_wantedStylesheets;
}

const std::set<std::string>& PageDrawer::wantedPictures() const
{
    // This is the live set, from which `setPicture` erases. A caller that gives pictures while
    // going through it must go through a copy.
    return _page->_wantedPictures;
}

double PageDrawer::layout(double width)
{
    return _page->inTurn(nullptr, [&] { return _page->layout(width); });
}

void PageDrawer::draw(Container& target)
{
    _page->inTurn(&target, [&] { _page->draw(target); });
}

double PageDrawer::redraw(double width, Container& target)
{
    // Layout and drawing share a single `TURN` here, while `layout` and `draw` called apart take
    // one each. If either part runs out, the target is emptied as well.
    return _page->inTurn(&target, [&] {
        const double height = _page->layout(width);
        _page->draw(target);
        return height;
    });
}

std::optional<std::string> PageDrawer::linkAt(Point point)
{
    return _page->linkAt(point);
}

std::uint64_t PageDrawer::stepsTaken() const
{
    return _page->_work.done();
}

const std::string& PageDrawer::title() const
{
    return _page->_title;
}

} // namespace tarrowind
