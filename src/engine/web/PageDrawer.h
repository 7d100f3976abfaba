#pragma once

#include "engine/display/Container.h"
#include "engine/text/TextFormat.h"
#include "engine/web/PageBounds.h"
#include "engine/web/PageWork.h"

#include <memory>
#include <optional>
#include <set>
#include <string>

namespace tarrowind {

class Texture;

/// Lays out an HTML page with its style sheets, and draws it as the engine's own text and quads. It fetches
/// nothing: it notes the style sheets and pictures that the page names, and takes them when they have come.
class PageDrawer {
public:
    struct Look {
        FontDescription font;
        /// Points, which the page calls pixels.
        double fontSize = 16;
        std::uint32_t color = 0x000000;
        /// Such as "en" or "zh-cn".
        std::string language = "en";
    };

    explicit PageDrawer(Look look);
    PageDrawer(const PageDrawer&) = delete;
    ~PageDrawer();

    /// The most style sheets and pictures that a page may name; those that it names later are left out.
    static constexpr std::size_t MAX_STYLESHEETS = 16;
    static constexpr std::size_t MAX_PICTURES = 64;
    /// How deep style sheets may import one another, and how much of them one load takes in all, since each
    /// rule is matched against every element: thirty times the game's own sheet.
    static constexpr std::size_t MAX_IMPORT_DEPTH = 4;
    static constexpr std::size_t MAX_STYLE_BYTES = 16 << 10;
    /// What one turn of the game thread may take of a page: a load that styles it, or a layout with its drawing; and
    /// what all of its turns from a load on may take together, however often pictures that come have it laid out
    /// again. The page is refused past either, on every device alike. The sample news pages take at most some 135,000
    /// steps in a turn; the costliest pages that we could write take a turn's count in under 50 ms of the reference
    /// machine, and a page's in some half a second, spread over the frames.
    static constexpr PageWork::Allowance TURN{.steps = 2'500'000};
    static constexpr PageWork::Allowance PAGE{.steps = 50'000'000};
    /// The most fonts that a page may make; past them, each that it asks for is the nearest of those it has. The
    /// engine keeps a few fonts at hand, and a page of a hundred sizes would have each of its words measured afresh.
    /// A news page takes a handful.
    static constexpr std::size_t MAX_FONTS = 16;
    /// The most texts, boxes and pictures drawn; what comes after them is cut. A news page draws a few hundred.
    static constexpr int MAX_DRAWN_PIECES = 1000;

    /// Parses the page and styles it; throws `std::runtime_error` for one that it refuses, bounded as `BoundedPage`
    /// says or too costly to style, which leaves the drawer empty. The style sheets that it links and that
    /// `setStylesheet` has not given are left out, and so is a sheet that would import itself on the way.
    void load(const BoundedPage& page, const std::string& url);
    /// The same, bounding the page here.
    void load(std::string_view html, const std::string& url);
    void setStylesheet(const std::string& url, BoundedSheet sheet);
    /// The same, bounding the sheet here.
    void setStylesheet(const std::string& url, std::string_view text);
    void setPicture(const std::string& url, std::shared_ptr<Texture> picture);

    /// Addresses that the page named and that have not been given yet.
    const std::set<std::string>& wantedStylesheets() const;
    const std::set<std::string>& wantedPictures() const;

    /// Lays out at this width; returns the page's height. Nothing without a page. Throws `std::runtime_error` for
    /// a page that takes too long, which leaves the drawer empty.
    double layout(double width);
    /// Replaces the target's children by the page as last laid out, up to `MAX_DRAWN_PIECES`. Throws
    /// `std::runtime_error` for a page that takes too long, which leaves the drawer and the target empty.
    void draw(Container& target);
    /// Both in one turn, as a frame may take them; returns the page's height.
    double redraw(double width, Container& target);

    /// The address of the link at that point of the page, resolved.
    std::optional<std::string> linkAt(Point point);
    const std::string& title() const;
    /// What the last turn took, in `PageWork`'s steps.
    std::uint64_t stepsTaken() const;

private:
    struct Page;

    std::unique_ptr<Page> _page;
};

} // namespace tarrowind
