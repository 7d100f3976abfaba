#pragma once

#include "engine/display/Container.h"
#include "engine/web/PageDrawer.h"
#include "platform/net/HttpClient.h"

#include <memory>
#include <string>

namespace tarrowind {

class Quad;

/// Shows a web page inside the game: HTML and CSS with their pictures, fetched over HTTP and drawn with the
/// engine's own text and quads, so that it looks like the rest of the game. It scrolls by dragging; a tapped
/// link opens outside the game.
class WebView : public Container {
public:
    using Look = PageDrawer::Look;

    WebView();
    explicit WebView(Look look);
    ~WebView() override;

    /// After the page and its style sheets have come; pictures may still be on their way.
    Signal<> pageLoaded;
    /// With why the page did not come. The view stays empty.
    Signal<std::string> pageFailed;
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
    void onPage(const HttpResponse& response);
    void fetchStylesheets();
    void fetchPictures();
    void finishLoading();
    void redraw();
    void onTouch(const struct TouchEvent& event);

    std::unique_ptr<PageDrawer> _drawer;
    std::shared_ptr<Quad> _touchArea;
    std::shared_ptr<Container> _content;
    std::string _url;
    std::string _html;
    double _viewWidth = 0;
    double _viewHeight = 0;
    double _contentHeight = 0;
    double _scrollPosition = 0;
    int _stylesheetsAwaited = 0;
    Scope _loading;
    std::optional<Point> _touchStart;
    double _scrollAtTouchStart = 0;
    bool _isDragging = false;
};

} // namespace tarrowind
