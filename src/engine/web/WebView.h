#pragma once

#include "engine/display/Container.h"
#include "engine/web/PageDrawer.h"
#include "platform/net/HttpClient.h"

#include <deque>
#include <memory>
#include <string>

namespace tarrowind {

class Quad;

/// Shows a web page inside the game: HTML and CSS with their pictures, fetched over HTTP and drawn with the
/// engine's own text and quads, so that it looks like the rest of the game. It scrolls by dragging; a tapped
/// link opens outside the game.
///
/// The page comes from outside, so whatever it holds costs the game thread little in any one frame: it is parsed
/// and bounded on a worker first; styling, layout and drawing each stop at their allowance, which fails the page;
/// pictures are fetched a few at a time, one frame after another, decoded on the workers, and the page is laid out
/// again at most once a frame. A picture over a bound is left out, as a broken one is.
class WebView : public Container {
public:
    using Look = PageDrawer::Look;

    /// Ten times the longest news page, and little enough to parse within a few frames.
    static constexpr std::uint64_t MAX_PAGE_BYTES = 16 << 10;
    static constexpr std::uint64_t MAX_STYLESHEET_BYTES = PageDrawer::MAX_STYLE_BYTES;
    static constexpr int MAX_FETCHES_AT_ONCE = 4;
    /// Pixels of one picture (2048 x 2048), and of all the page's pictures together: 16 and 64 MiB decoded.
    static constexpr std::uint64_t MAX_PICTURE_PIXELS = std::uint64_t(1) << 22;
    static constexpr std::uint64_t MAX_PAGE_PIXELS = std::uint64_t(1) << 24;
    /// Bytes of one picture as it comes, forty times the news page's own (55 KB), and of all the page's pictures
    /// together, those left out included: four at their bound, as the pixels hold four at theirs.
    static constexpr std::uint64_t MAX_PICTURE_BYTES = 2 << 20;
    static constexpr std::uint64_t MAX_PAGE_PICTURE_BYTES = 4 * MAX_PICTURE_BYTES;

    WebView();
    explicit WebView(Look look);
    ~WebView() override;

    /// After the page and its style sheets have come; it is drawn at the next frame, and pictures may still be on
    /// their way.
    Signal<> pageLoaded;
    struct Failure {
        std::string reason;
        /// The page came but was refused: past a bound, or too costly to style, lay out or draw. Otherwise it did not
        /// come.
        bool isRefused = false;
    };

    /// The page did not come, or was given up. The view stays empty.
    Signal<Failure> pageFailed;
    /// A tapped link that nothing on the device could open, with its address.
    Signal<std::string> linkRefused;

    void setViewSize(double width, double height);
    double viewWidth() const { return _viewWidth; }
    double viewHeight() const { return _viewHeight; }

    void load(const std::string& url);
    const std::string& url() const { return _url; }
    const std::string& title() const;

    double contentHeight() const { return _contentHeight; }
    double scrollPosition() const { return _scrollPosition; }
    void setScrollPosition(double position);

    /// Opens the link at this point of the view, if there is one. A tap does the same.
    bool followLinkAt(Point local);

protected:
    void onDispose() override;

private:
    void onPage(HttpResponse& response);
    /// False when the page is refused, which has then failed.
    bool parse();
    void refuse(const std::string& reason);
    void fetchStylesheets();
    void fetchPicture(const std::string& address);
    void onPicture(const std::string& address, HttpResponse& response);
    void finishLoading();
    void runFrames();
    void onFrame();
    void redraw();
    void onTouch(const struct TouchEvent& event);

    std::unique_ptr<PageDrawer> _drawer;
    std::shared_ptr<Quad> _touchArea;
    std::shared_ptr<Container> _content;
    std::string _url;
    std::optional<BoundedPage> _page;
    double _viewWidth = 0;
    double _viewHeight = 0;
    double _contentHeight = 0;
    double _scrollPosition = 0;
    int _stylesheetsAwaited = 0;
    std::deque<std::string> _picturesToFetch;
    int _picturesOnTheirWay = 0;
    std::uint64_t _pixelsTaken = 0;
    /// What the page's pictures may still bring: a fetch holds its own bound of it until its bytes are known.
    std::uint64_t _pictureBytesLeft = MAX_PAGE_PICTURE_BYTES;
    bool _needsLayout = false;
    /// Whether the page was parsed since the last frame, which then does nothing more.
    bool _hasLoadedThisFrame = false;
    Scope _loading;
    Scope _frames;
    std::optional<Point> _touchStart;
    double _scrollAtTouchStart = 0;
    bool _isDragging = false;
};

} // namespace tarrowind
