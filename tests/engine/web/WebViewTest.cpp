/*
 * Runs a web view against a local HTTP server and checks that what a page may fetch, decode and
 * show stays within bounds. A test first tells the server what to answer, then loads a page and
 * runs the loop, since fetching and showing happen only while the loop runs. Results are read from
 * the view: the pictures that have a texture, the height of its content and the failures it
 * reports.
 */
#include "../render/RenderFixture.h"
#include "devserver/DevServer.h"
#include "engine/display/Image.h"
#include "engine/web/WebView.h"
#include "platform/Loop.h"
#include "support/SampleAssets.h"

#include <zlib.h>

namespace tarrowind {
namespace {

/// A black picture that is large in pixels and small in bytes, as a real one of one colour is.
std::string compressedPng(int width, int height)
{
    // One filter byte for each row and four bytes for each pixel, all zero: 2048 by 2048 makes
    // 2048 * 8193 = 16,779,264 bytes before packing.
    const std::string rows(std::size_t(height) * (std::size_t(width) * 4 + 1), '\0');
    // Goes in as the room available and comes out as the length used, which is why the string is
    // shortened afterwards.
    uLongf size = compressBound(static_cast<uLong>(rows.size()));
    std::string packed(size, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(rows.data()),
             static_cast<uLong>(rows.size()));
    packed.resize(size);
    // A PNG chunk is its length, its type, its data and a checksum that covers type and data but
    // not the length.
    const auto chunk = [](const std::string& type, const std::string& data) {
        return sample::bigEndian(data.size()) + type + data + sample::bigEndian(sample::crc32(type + data));
    };
    // The five bytes after the two sizes are 8, 6, 0, 0, 0: eight bits a channel, red, green, blue
    // and alpha, and no interlacing.
    return "\x89PNG\r\n\x1a\n" +
           chunk("IHDR", sample::bigEndian(width) + sample::bigEndian(height) + sample::littleEndian(0x0608, 5)) +
           chunk("IDAT", packed) + chunk("IEND", "");
}

// It is an Owner so that tests can register listeners on the loop and on the view under its name.
class WebViewTest : public RenderFixture, public Owner {
protected:
    WebViewTest() : RenderFixture({400, 400}, 400, 400) { view->setViewSize(400, 400); }

    void serve(const std::string& path, const std::string& body, int times = 1)
    {
        // The path is a prefix and `times` the number of requests answered: "/news/big" with 5
        // serves big0.png to big4.png.
        host.overrideHttp({.pathPrefix = path, .status = 200, .body = body, .times = times});
    }

    void load(const std::string& path) { view->load(host.httpUrl() + path); }

    int picturesShown() const
    {
        int count = 0;
        // The view's second child must be the container that the page is drawn into, as the cast
        // is not checked.
        const auto& content = *std::dynamic_pointer_cast<Container>(view->getChildAt(1));
        for (int i = 0; i < content.numChildren(); ++i) {
            // An image without a texture is only a place held for a picture, so it does not count.
            if (const auto* image = dynamic_cast<const Image*>(content.getChildAt(i).get()); image && image->texture())
                ++count;
        }
        return count;
    }

    devserver::DevServer host;
    std::shared_ptr<WebView> view = stage.addChild(make<WebView>());
};

TEST_F(WebViewTest, APageOfHundredsOfPicturesShowsItsBoundOfThemAFewInEachFrame)
{
    std::string page;
    for (int i = 0; i < 800; ++i)
        page += "<img src=p/" + std::to_string(i) + ".png>";
    serve("/news/page.html", page);
    serve("/news/p/", sample::png(4, 4, 0xFF0000FF), 800);

    int frames = 0;
    int shown = 0;
    int mostInAFrame = 0;
    platform.loop().frame.add(*this, [&](double) {
        ++frames;
        // What was added since the last frame, so `shown` may be updated only after this line.
        mostInAFrame = std::max(mostInAFrame, picturesShown() - shown);
        shown = picturesShown();
    });
    load("/news/page.html");
    EXPECT_TRUE(platform.loop().runUntil([&] { return shown == int(PageDrawer::MAX_PICTURES); }, 10'000));
    // Gives pictures past the bound a chance to appear before the count is checked again.
    platform.loop().runFrames(10);

    EXPECT_EQ(picturesShown(), int(PageDrawer::MAX_PICTURES));
    // The game thread draws a frame at least after every few pictures, and lays the page out once for them.
    EXPECT_LE(mostInAFrame, WebView::MAX_FETCHES_AT_ONCE);
    // Follows from the limit for one frame: 100 pictures at 4 a frame would need at least 25
    // frames.
    EXPECT_GE(frames, int(PageDrawer::MAX_PICTURES) / WebView::MAX_FETCHES_AT_ONCE);
}

TEST_F(WebViewTest, APictureOverItsOwnBoundOrThePagesIsLeftOutAsABrokenOneIs)
{
    std::string page = "<img src='large.jpg'><img src='broken.png'>";
    for (int i = 0; i < 5; ++i)
        page += "<img src='big" + std::to_string(i) + ".png' width='20' height='20'>";
    serve("/news/page.html", page);
    // Over one picture's bound, but within what the game's own art may be.
    serve("/news/large.jpg", sample::jpeg(4096, 4096));
    serve("/news/broken.png", "not a picture");
    // Four of these fill the page's bound.
    serve("/news/big", compressedPng(2048, 2048), 5);

    load("/news/page.html");
    platform.loop().runFor(2000);
    EXPECT_EQ(picturesShown(), 4);
}

TEST_F(WebViewTest, APicturesBytesAndThoseOfAllThePagesPicturesAreBoundedAsTheyCome)
{
    // A small picture made as long as wanted by what follows its end, which no reader looks at.
    const auto pictureOf = [](std::uint64_t bytes) {
        std::string picture = sample::png(4, 4, 0xFF0000FF);
        return picture + std::string(bytes - picture.size(), '\0');
    };
    struct Case {
        std::vector<std::uint64_t> pictures;
        int shown;
    };
    constexpr auto MOST = WebView::MAX_PICTURE_BYTES;
    // The second case relies on this: four pictures of the largest size fill the page's bound
    // exactly.
    static_assert(WebView::MAX_PAGE_PICTURE_BYTES == 4 * MOST);
    for (const auto& [pictures, shown] : {
             // A picture of exactly the bound is shown, and one a single byte longer is not.
             Case{{MOST, MOST + 1}, 1},
             // The page's bound is met by the first four; the fifth, however small, is past it.
             Case{{MOST, MOST, MOST, MOST, 1024}, 4},
         }) {
        std::string page;
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            const std::string name = "/news/" + std::to_string(i) + ".png";
            // Cuts off the six characters of "/news/", leaving an address relative to the page.
            page += "<img src='" + name.substr(6) + "'>";
            serve(name, pictureOf(pictures[i]));
        }
        serve("/news/page.html", page);
        load("/news/page.html");
        platform.loop().runFor(2000);
        EXPECT_EQ(picturesShown(), shown) << pictures.size();
    }
}

TEST_F(WebViewTest, APageThatNestsTooDeepOrIsTooLongFailsAndStaysEmpty)
{
    std::string deep;
    for (int i = 0; i < 3000; ++i)
        deep += "<div>";
    serve("/news/deep.html", deep + "words");
    serve("/news/long.html", std::string(WebView::MAX_PAGE_BYTES + 1, 'x'));
    std::vector<std::string> failures;
    view->pageFailed.add(*this, [&](const WebView::Failure& failure) {
        // The prefix tells a page that came and was refused from one that did not arrive whole.
        failures.push_back((failure.isRefused ? "refused: " : "not come: ") + failure.reason);
    });
    // Each page gets its own run of the loop before the next is loaded, so the failures come in a
    // known order.
    for (const char* page : {"/news/deep.html", "/news/long.html"}) {
        load(page);
        platform.loop().runFor(1000);
        EXPECT_EQ(view->contentHeight(), 0);
    }
    // The client stops taking a body past its bound, so the long one never comes whole.
    EXPECT_THAT(failures, testing::ElementsAre(testing::StartsWith("refused: The page nests deeper"),
                                               testing::StartsWith("not come: The reply is larger than")));
}

TEST_F(WebViewTest, APageWhoseRulesWouldHoldTheGameThreadFailsAndStaysEmpty)
{
    std::string deep;
    for (int i = 0; i < 120; ++i)
        deep += "<div>";
    serve("/news/costly.html", deep + "<p>words<style>p div div div { color: red }</style>");
    std::vector<WebView::Failure> failures;
    // Copied, as the listener is only handed a reference.
    view->pageFailed.add(*this, [&](const WebView::Failure& failure) { failures.push_back(failure); });
    load("/news/costly.html");
    platform.loop().runFor(1000);
    // Requires that the failure is reported once, and guards the indexing below.
    ASSERT_EQ(failures.size(), 1U);
    EXPECT_THAT(failures[0].reason, testing::HasSubstr("too long"));
    EXPECT_TRUE(failures[0].isRefused);
    EXPECT_EQ(view->contentHeight(), 0);
}

} // namespace
} // namespace tarrowind
