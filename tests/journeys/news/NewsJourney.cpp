/*
 * Plays the news page through a running game on a phone and a tablet screen: the first menu shows
 * it, a tap closes it, and the checks read what the popup, the stored time, the address opener and
 * the error log then hold. Canned replies for the page are set on the host before game.start,
 * because the start itself brings the popup up. Tests that run the news task by hand close that
 * first popup beforehand, since the helper takes an open popup as proof that the task showed one.
 * The last two tests also count frames, to hold the popup to closing quickly under a heavy page.
 */
#include "base/Numbers.h"
#include "engine/display/Image.h"
#include "engine/web/WebView.h"
#include "game/clocks/GameClock.h"
#include "game/core/Constants.h"
#include "game/core/GameMonitor.h"
#include "game/events/NewsEvent.h"
#include "game/features/news/NewsPopUp.h"
#include "game/features/news/ShowNewsPageTask.h"
#include "game/transfer/LocalStorage.h"
#include "game/ui/popups/PopupBase.h"
#include "platform/AddressOpener.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "support/SampleAssets.h"
#include "support/driver/Journey.h"

namespace tarrowind {

namespace {

constexpr double DAY = ShowNewsPageTask::INTERVAL;

std::optional<std::string> lastSeen()
{
    return LocalStorage::retrieveMessage(LocalStorage::PREF_LAST_SEEN_NEWS);
}

/// The pictures that the page shows.
int picturesIn(const WebView& view)
{
    int count = 0;
    // A std::function rather than auto, because the lambda calls itself by name to walk the tree.
    std::function<void(const DisplayObject&)> visit = [&](const DisplayObject& object) {
        // An image without a texture is not counted, so a picture that is still loading or failed
        // to load adds nothing.
        if (const auto* image = dynamic_cast<const Image*>(&object); image && image->texture())
            ++count;
        // Tested apart from the image case, so an image that is also a container is counted and
        // its children are still visited.
        if (const auto* container = dynamic_cast<const Container*>(&object)) {
            for (int i = 0; i < container->numChildren(); ++i)
                visit(*container->getChildAt(i));
        }
    };
    visit(view);
    return count;
}

// The flag is set in the constructor, so it is in place before a test body calls game.start.
struct News : JourneyOnEachScreen {
    News() { game.showsNews = true; }

    /// Runs the menu's news task now, with the server's clock where it stands.
    bool taskShowsNews(std::optional<double> storedAgo)
    {
        bool shown = false;
        game.loop().turn([&] {
            if (storedAgo)
                LocalStorage::storeMessage(LocalStorage::PREF_LAST_SEEN_NEWS,
                                           numberText(GameClock::instance().serverTime() - *storedAgo));
            const auto task = make<ShowNewsPageTask>();
            task->execute();
            // Any open popup counts here, not just the news, so callers must have closed the
            // earlier ones.
            shown = PopUpManager::instance().popUpCount() > 0;
            held = task;
        });
        return shown;
    }

    // Returns only when the popup is gone, so a popup count taken afterwards does not include it.
    void closeNews()
    {
        game.tap(*game.waitFor<NewsPopUp>()->getChildByName("closeButton"));
        game.waitUntilGone<NewsPopUp>();
    }

    // Keeps the last task alive after its turn, so that a test can watch when it completes.
    std::shared_ptr<ShowNewsPageTask> held;
};

} // namespace

TEST_P(News, TheFirstMenuShowsThePageWithItsHeadingPictureAndList)
{
    game.start("mid");
    const auto popup = game.waitFor<NewsPopUp>();
    const WebView& view = *popup->webView();
    game.waitUntil("the page's picture", [&] { return picturesIn(view) == 1; });
    game.runFor(500);
    screenshot("news");
    for (const char* text : {"Founders'", "Fair", "Tents", "flash", "stamina", "Crown", "rules"})
        EXPECT_TRUE(game.shows(text, popup.get())) << text;
    EXPECT_TRUE(game.shows("News", popup.get()));
    const std::string folder =
        game.platform().settings().fileHost + (Constants::isDevBuild() ? "/newspageDEV/" : "/newspage/");
    EXPECT_EQ(view.url(), folder + "newsPage_en.html");
    // The language comes from the server: it stays one segment of the path, whatever it holds.
    EXPECT_EQ(NewsPopUp::pageAddress("zh-cn"), folder + "newsPage_zh-cn.html");
    // The slash, question mark and hash are escaped, so the value can neither add a folder nor
    // start a query or fragment; dots beside other characters stay.
    EXPECT_EQ(NewsPopUp::pageAddress("../x?y#z"), folder + "newsPage_..%2Fx%3Fy%23z.html");
    EXPECT_EQ(NewsPopUp::pageAddress(".."), folder + "newsPage_%2E%2E.html");
    EXPECT_TRUE(lastSeen());

    game.tap("rules");
    // The link is relative to the page's own folder, and ElementsAre also proves that one tap
    // opened one address.
    EXPECT_THAT(game.platform().addressOpener().opened(), testing::ElementsAre(folder + "fairRules.html"));
    EXPECT_FALSE(game.find("linkNotice"));

    // A device with nothing to open the link says so on the page, for a while.
    game.platform().addressOpener().setHandlerMissing(true);
    game.tap("rules");
    game.runFor(300);
    const auto notice = game.find("linkNotice");
    ASSERT_TRUE(notice);
    EXPECT_TRUE(game.shows("No app on this device can open it", popup.get()));
    EXPECT_TRUE(popup->boundsIn(nullptr).contains(notice->boundsIn(nullptr).center()));
    screenshot("news-link-unopened");
    // With the 300 ms above, the notice has had 3800 ms to go away.
    game.runFor(3500);
    EXPECT_FALSE(game.find("linkNotice"));
    closeNews();
}

TEST_P(News, ShowsAgainOnlyAfterADayAndNeverInATutorial)
{
    game.start("mid");
    closeNews();
    // An age of exactly one interval is still too early; DAY + 1 further down is the first that
    // shows the page.
    EXPECT_FALSE(taskShowsNews(DAY));
    EXPECT_FALSE(taskShowsNews(-DAY));
    // The stored time is still the one a day ahead from the call above, so this repeats that case
    // without a fresh store.
    EXPECT_FALSE(taskShowsNews(std::nullopt));
    GameMonitor::isInTutorial() = true;
    const auto before = lastSeen();
    EXPECT_FALSE(taskShowsNews(100 * DAY));
    GameMonitor::isInTutorial() = false;
    LocalStorage::storeMessage(LocalStorage::PREF_LAST_SEEN_NEWS, "not a time");
    // A stored text that is no number must not block the news for good: the page shows and a new
    // time replaces the text.
    EXPECT_TRUE(taskShowsNews(std::nullopt));
    EXPECT_NE(lastSeen(), "not a time");
    closeNews();
    EXPECT_TRUE(taskShowsNews(DAY + 1));
    EXPECT_FALSE(held->isComplete());
    closeNews();
    // The task outlives its popup: it completes between 240 and 260 ms after closeNews returns.
    game.runFor(240);
    EXPECT_FALSE(held->isComplete());
    game.runFor(20);
    EXPECT_TRUE(held->isComplete());
}

TEST_P(News, TheEventBoardOpensItAnyTimeAndAnotherPopupClosesIt)
{
    game.start("mid");
    closeNews();
    const auto stored = lastSeen();
    game.tap("button_eventsBoard");
    game.tap("news");
    game.waitFor<NewsPopUp>();
    // Opening from the board leaves the stored time alone, so it does not put off the menu's next
    // showing.
    EXPECT_EQ(lastSeen(), stored);

    // Lets the fade-in end first; a popup added earlier falls under the other case below.
    game.runFor(1000);
    PopUpManager::instance().addPopUp(make<PopupBase>(300.0, 200.0));
    game.waitUntilGone<NewsPopUp>();

    // One that opens during the fade-in leaves it be.
    game.dispatch(NewsEvent());
    const auto early = make<PopupBase>(300.0, 200.0);
    PopUpManager::instance().addPopUp(early);
    game.runFor(1000);
    EXPECT_TRUE(game.find<NewsPopUp>());
    early->close();
    closeNews();
}

TEST_P(News, APageThatDoesNotComeLeavesAnEmptyViewThatClosesAsUsual)
{
    game.host().overrideHttp("/newspage", 404, "", 10);
    game.start("mid");
    const auto popup = game.waitFor<NewsPopUp>();
    game.runFor(1000);
    screenshot("news-missing");
    EXPECT_EQ(popup->webView()->contentHeight(), 0);
    // A page that fails to arrive is kept apart from one that is refused: no notice, just one line
    // in the log.
    EXPECT_FALSE(game.find("newsPageRefused"));
    EXPECT_EQ(game.errors.linesWith("did not come: HTTP status 404"), 1);
    closeNews();
}

TEST_P(News, AHostilePageKeepsTheFramesComingAndClosesAtOnce)
{
    // Hundreds of pictures, half of them huge in pixels, a style sheet that imports itself and a NUL byte.
    using namespace std::literals;
    // The s suffix keeps the length of the literal; built from a plain char pointer, the string
    // would end at the NUL.
    std::string page = "<title>Fair\0news</title><link rel=stylesheet href=loop.css><h1>Hostile</h1>"s;
    // Even numbers are huge and odd ones small, 300 of each, starting with huge/0.png and
    // small/1.png.
    for (int i = 0; i < 600; ++i)
        page += (i % 2 == 0 ? "<img src=huge/" : "<img src=small/") + std::to_string(i) + ".png>";
    game.host().overrideHttp("/newspage/newsPage_en", 200, page);
    game.host().overrideHttp("/newspage/loop.css", 200, "@import url(loop.css); h1 { color: #ff0000; }");
    // 20000 by 20000 is 400 million pixels, about 1.6 GB at four bytes each, though the file
    // itself is valid.
    game.host().overrideHttp(
        {.pathPrefix = "/newspage/huge/", .status = 200, .body = sample::jpeg(20000, 20000), .times = 600});
    game.host().overrideHttp(
        {.pathPrefix = "/newspage/small/", .status = 200, .body = sample::png(30, 30), .times = 600});
    game.start("mid");
    const auto popup = game.waitFor<NewsPopUp>();

    int frames = 0;
    int shown = 0;
    int mostInAFrame = 0;
    Scope counting;
    game.loop().frame.add(counting, [&](double) {
        ++frames;
        // The gain since the previous frame: 4 pictures then 7 gives 3. It must be taken before
        // shown is updated.
        mostInAFrame = std::max(mostInAFrame, picturesIn(*popup->webView()) - shown);
        shown = picturesIn(*popup->webView());
    });
    // Waiting for a first picture as well puts the tap in the middle of the loading.
    game.waitUntil("the popup to take taps", [&] { return popup->touchable() && shown > 0; });
    screenshot("news-hostile");
    EXPECT_TRUE(game.shows("Hostile", popup.get()));

    // Within 100 ms, and with the page's pictures still coming.
    const int framesAtTheTap = frames;
    game.tap(*popup->getChildByName("closeButton"));
    game.waitUntil("the popup to close", [&] { return popup->isClosing(); });
    // Six frames are 100 ms at 60 frames a second.
    EXPECT_LE(frames - framesAtTheTap, 6);
    game.waitUntilGone<NewsPopUp>();
    // The game thread drew a frame at least after every few pictures, and laid the page out once for them.
    EXPECT_LE(mostInAFrame, WebView::MAX_FETCHES_AT_ONCE);
    // Huge and small alternate, so half of the first MAX_PICTURES are small; the bound leaves no
    // room for the huge ones.
    EXPECT_LE(shown, int(PageDrawer::MAX_PICTURES / 2));
}

TEST_P(News, APageWhoseRulesWouldTakeMinutesIsRefusedWithALineAndClosesAtOnce)
{
    // A kilobyte: five descendants in a rule, matched against each way of placing them among 120 ancestors.
    std::string page = "<h1>Costly</h1>";
    for (int i = 0; i < 120; ++i)
        page += "<div>";
    // The p sits inside the divs, never above them, so the rule matches nothing and a plain
    // backtracking matcher tries every placement before giving up: 120 choose 5, about 190
    // million.
    game.host().overrideHttp("/newspage/newsPage_en", 200, page + "<p>deepest<style>p div div div div div {}</style>");
    game.start("mid");
    const auto popup = game.waitFor<NewsPopUp>();
    game.waitUntil("the popup to take taps", [&] { return popup->touchable(); });
    game.runFor(1000);
    EXPECT_EQ(popup->webView()->contentHeight(), 0);
    EXPECT_FALSE(game.shows("Costly", popup.get()));
    // The notice is found in the popup although the view's content height is zero, and the page's
    // own heading is not.
    EXPECT_TRUE(game.shows("This news page cannot be shown.", popup.get()));
    EXPECT_EQ(game.errors.linesWith("was refused: The page's style rules take too long to match"), 1);
    screenshot("news-refused");

    int frames = 0;
    Scope counting;
    game.loop().frame.add(counting, [&](double) { ++frames; });
    game.tap(*popup->getChildByName("closeButton"));
    game.waitUntil("the popup to close", [&] { return popup->isClosing(); });
    EXPECT_LE(frames, 6);
    game.waitUntilGone<NewsPopUp>();
}

INSTANTIATE_TEST_SUITE_P(Screens, News, testing::Values("phone", "tablet"));

} // namespace tarrowind
