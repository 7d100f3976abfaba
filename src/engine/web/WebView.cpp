#include "engine/web/WebView.h"

#include "engine/assets/ImageFile.h"
#include "engine/assets/ImageHeader.h"
#include "engine/display/Mask.h"
#include "engine/display/Quad.h"
#include "engine/display/Touch.h"
#include "engine/web/PageDrawer.h"
#include "platform/AddressOpener.h"
#include "platform/Platform.h"
#include "platform/Workers.h"

#include <algorithm>
#include <cmath>

namespace tarrowind {

namespace {

/// A finger that moves this far is dragging, not tapping.
constexpr double DRAG_DISTANCE = 10;

} // namespace

WebView::WebView() : WebView(Look{}) {}

WebView::WebView(Look look)
    : _drawer(std::make_unique<PageDrawer>(std::move(look))), _touchArea(make<Quad>(0, 0)), _content(make<Container>())
{
    // Invisible, but it takes the touches on the page's empty parts.
    _touchArea->setAlpha(0);
    addChild(_touchArea);
    addChild(_content);
    addEventListener(TouchEvent::TOUCH, *this, &WebView::onTouch);
}

WebView::~WebView() = default;

void WebView::setViewSize(double width, double height)
{
    if (width == _viewWidth && height == _viewHeight)
        return;
    const bool widthChanged = width != _viewWidth;
    _viewWidth = width;
    _viewHeight = height;
    _touchArea->setSize(width, height);
    setMask(Mask{.area = {0, 0, width, height}});
    if (widthChanged && _page) {
        _needsLayout = true;
        runFrames();
    }
    setScrollPosition(_scrollPosition);
}

void WebView::load(const std::string& url)
{
    _loading.reset();
    _frames.reset();
    _picturesToFetch.clear();
    _picturesOnTheirWay = 0;
    _pixelsTaken = 0;
    _pictureBytesLeft = MAX_PAGE_PICTURE_BYTES;
    _needsLayout = false;
    _page.reset();
    _url = url;
    _content->removeChildren(true);
    _contentHeight = 0;
    _scrollPosition = 0;
    _content->setY(0);
    Platform::current().http().send({.url = url, .sizeLimit = MAX_PAGE_BYTES}, _loading,
                                    [this](HttpResponse& response) { onPage(response); });
}

const std::string& WebView::title() const
{
    return _drawer->title();
}

void WebView::setScrollPosition(double position)
{
    const double furthest = std::max(0.0, _contentHeight - _viewHeight);
    _scrollPosition = std::isnan(position) ? 0 : std::clamp(position, 0.0, furthest);
    _content->setY(-_scrollPosition);
}

bool WebView::followLinkAt(Point local)
{
    const auto link = _drawer->linkAt({local.x, local.y + _scrollPosition});
    if (!link)
        return false;
    Platform::current().addressOpener().open(*link,
                                             {*this, [this, address = *link] { linkRefused.dispatch(address); }});
    return true;
}

void WebView::onDispose()
{
    _loading.reset();
    _frames.reset();
    Container::onDispose();
}

void WebView::onPage(HttpResponse& response)
{
    if (!response.ok()) {
        pageFailed.dispatch({.reason = response.error});
        return;
    }
    // Parsed on a worker first, where the costliest page takes tens of milliseconds and the game thread nothing;
    // once bounded, the parse that styling it needs takes little.
    Platform::current().workers().run(
        _loading, [html = std::move(response.body)] { return BoundedPage(html); },
        [this](BoundedPage& page) {
            _page = std::move(page);
            if (parse())
                fetchStylesheets();
        },
        [this](const std::string& reason) { refuse(reason); });
}

bool WebView::parse()
{
    if (!_page)
        return false;
    _hasLoadedThisFrame = true;
    try {
        _drawer->load(*_page, _url);
        return true;
    } catch (const std::runtime_error& refused) {
        refuse(refused.what());
        return false;
    }
}

void WebView::refuse(const std::string& reason)
{
    _page.reset();
    _frames.reset();
    _picturesToFetch.clear();
    _needsLayout = false;
    _content->removeChildren(true);
    _contentHeight = 0;
    setScrollPosition(0);
    pageFailed.dispatch({.reason = reason, .isRefused = true});
}

void WebView::fetchStylesheets()
{
    const auto wanted = _drawer->wantedStylesheets();
    _stylesheetsAwaited = static_cast<int>(wanted.size());
    if (wanted.empty()) {
        finishLoading();
        return;
    }
    for (const std::string& address : wanted) {
        const HttpRequest request{.url = address, .sizeLimit = MAX_STYLESHEET_BYTES};
        Platform::current().http().send(request, _loading, [this, address](HttpResponse& response) {
            const auto take = [this, address](BoundedSheet& sheet) {
                _drawer->setStylesheet(address, std::move(sheet));
                if (--_stylesheetsAwaited == 0 && parse())
                    finishLoading();
            };
            // Bounded on a worker, as the page was. A style sheet that does not come leaves the page in its plain
            // look.
            Platform::current().workers().run(
                _loading,
                [sheet = response.ok() ? std::move(response.body) : std::string()] { return BoundedSheet(sheet); },
                take);
        });
    }
}

void WebView::finishLoading()
{
    _needsLayout = true;
    const auto& wanted = _drawer->wantedPictures();
    _picturesToFetch.assign(wanted.begin(), wanted.end());
    runFrames();
    pageLoaded.dispatch();
}

void WebView::runFrames()
{
    _frames.reset();
    enterFrame().add(_frames, [this](double) { onFrame(); });
}

/// Where the page moves on, one costly turn a frame at most: it is laid out and drawn in a frame apart from its
/// parsing; a few more pictures are asked for, and those that have come are laid out together.
void WebView::onFrame()
{
    if (!std::exchange(_hasLoadedThisFrame, false) && std::exchange(_needsLayout, false))
        redraw();
    for (; _picturesOnTheirWay < MAX_FETCHES_AT_ONCE && !_picturesToFetch.empty(); _picturesToFetch.pop_front())
        fetchPicture(_picturesToFetch.front());
    if (_picturesOnTheirWay == 0 && _picturesToFetch.empty() && !_needsLayout)
        _frames.reset();
}

void WebView::fetchPicture(const std::string& address)
{
    const std::uint64_t sizeLimit = std::min(MAX_PICTURE_BYTES, _pictureBytesLeft);
    if (sizeLimit == 0) {
        _drawer->setPicture(address, nullptr);
        return;
    }
    ++_picturesOnTheirWay;
    _pictureBytesLeft -= sizeLimit;
    Platform::current().http().send(
        {.url = address, .sizeLimit = sizeLimit}, _loading, [this, address, sizeLimit](HttpResponse& response) {
            // The client keeps no more than the bound of a body, that of a failure too.
            _pictureBytesLeft += sizeLimit - std::min<std::uint64_t>(sizeLimit, response.body.size());
            onPicture(address, response);
        });
}

void WebView::onPicture(const std::string& address, HttpResponse& response)
{
    const auto leaveOut = [this, address] {
        // A picture that cannot be read is left out, as a browser leaves it; it takes no room it did not have.
        --_picturesOnTheirWay;
        _drawer->setPicture(address, nullptr);
    };
    if (!response.ok())
        return leaveOut();
    try {
        // Measured here, so that the page's share is counted before a worker spends memory on it.
        const std::uint64_t pixels = ImageHeader::read(asBytes(response.body)).pixels();
        if (pixels > MAX_PICTURE_PIXELS || _pixelsTaken + pixels > MAX_PAGE_PIXELS)
            return leaveOut();
        _pixelsTaken += pixels;
    } catch (const std::runtime_error&) {
        return leaveOut();
    }
    Platform::current().workers().run(
        _loading,
        // The bytes go on by move, and become the decoder's on the worker.
        [body = std::move(response.body), decoding = ImageFile::usualDecodingOnWorkers()] {
            return ImageFile(toBytes(body), decoding);
        },
        [this, address](ImageFile& image) {
            --_picturesOnTheirWay;
            _drawer->setPicture(address, std::move(image).toTexture({}));
            _needsLayout = true;
        },
        [leaveOut](const std::string&) { leaveOut(); });
}

void WebView::redraw()
{
    if (_viewWidth <= 0)
        return;
    try {
        _contentHeight = _drawer->redraw(_viewWidth, *_content);
    } catch (const std::runtime_error& refused) {
        return refuse(refused.what());
    }
    setScrollPosition(_scrollPosition);
}

void WebView::onTouch(const TouchEvent& event)
{
    const Touch* touch = event.getTouch(*this);
    if (!touch)
        return;
    const Point local = touch->locationIn(*this);
    switch (touch->phase) {
    case TouchPhase::Began:
        _touchStart = local;
        _scrollAtTouchStart = _scrollPosition;
        _isDragging = false;
        break;
    case TouchPhase::Moved:
        if (!_touchStart)
            break;
        _isDragging = _isDragging || std::hypot(local.x - _touchStart->x, local.y - _touchStart->y) > DRAG_DISTANCE;
        if (_isDragging)
            setScrollPosition(_scrollAtTouchStart - (local.y - _touchStart->y));
        break;
    case TouchPhase::Ended:
        if (_touchStart && !_isDragging)
            followLinkAt(local);
        _touchStart.reset();
        break;
    default: break;
    }
}

} // namespace tarrowind
