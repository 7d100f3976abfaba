/*
 * Shows the news page in the player's language inside a popup. Initialization builds the title
 * with its dividers, picks the language, works out the address and starts the web view loading.
 * The view reports back through two signals: a refused link brings up a short notice, and a failed
 * page is logged and, if it was refused, explained in the popup. Once its opening animation is
 * over, the popup closes itself when another one opens.
 */
#include "game/features/news/NewsPopUp.h"

#include "engine/animation/Scheduler.h"
#include "engine/display/Quad.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Label.h"
#include "engine/web/WebView.h"
#include "game/core/Constants.h"
#include "game/core/Debug.h"
#include "game/model/content/Localization.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/GamePlayer.h"
#include "game/ui/FontHelper.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/utils/StringUtils.h"
#include "platform/Platform.h"
#include "platform/Settings.h"

namespace tarrowind {

namespace {

/// The text as one segment of a path: all but the unreserved characters are percent-encoded, so that a language
/// code from the server can never reach another folder or another host.
std::string asPathSegment(std::string_view text)
{
    constexpr char HEX[] = "0123456789ABCDEF";
    std::string segment;
    // The unsigned type matters: as a negative char, a byte such as 0xC3 would be outside what
    // std::isalnum accepts and would index before the start of HEX.
    for (const unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            segment += static_cast<char>(c);
        } else {
            // The high half of the byte comes first, then the low half. A slash is 0x2F, so 2 and
            // 15 give "%2F".
            segment += '%';
            segment += HEX[c >> 4];
            segment += HEX[c & 0xF];
        }
    }
    // Dots alone would still name a folder.
    if (segment == "." || segment == "..")
        segment.replace(0, segment.size(), segment.size() == 1 ? "%2E" : "%2E%2E");
    return segment;
}

} // namespace

NewsPopUp::NewsPopUp() : PopupBase(NEW_POP_UP_WIDTH, NEW_POP_UP_HEIGHT)
{
    setBackground();
}

std::string NewsPopUp::pageAddress(const std::string& language)
{
    const Settings& settings = Platform::current().settings();
    // Development builds read from a folder of their own. Otherwise the language "de" gives
    // "newspage/newsPage_de.html".
    const char* page = Constants::isDevBuild() ? "newspageDEV/newsPage_{0}.html" : "newspage/newsPage_{0}.html";
    return settings.service("newsLocation", settings.fileHost) + "/" +
           StringUtils::format(page, asPathSegment(language));
}

void NewsPopUp::onInitialize()
{
    addCloseButton(25);
    if (const auto close = getChildByName("closeButton"))
        close->setScale(0.88);

    const auto title = createLabel(TextRenderUtils::createCenteredRenderer(FontHelper::FRONTENAC_DESC(), 33));
    title->setName("newsTitle");
    title->setText(Localization::getText("newsTitle"));
    title->setTouchable(false);
    setLayoutData(*title, AnchorLayoutData{.top = TITLE_TOP, .horizontalCenter = 0});
    // The dividers below are placed by the title's size, so it has to be measured now.
    title->validate();

    ExtendedAssetManager& lobby = LobbyAssets::manager();
    const auto left = addChild(lobby.getImage("side-divider"));
    const auto right = addChild(lobby.getImage("side-divider"));
    // Mirrored about its own x, the image extends to the left of its position, which is why its
    // width is added below. With a popup of 800, a title of 200, a margin of 20 and dividers of
    // 100, the left one covers 180 to 280 and the right one, placed at 620, covers 520 to 620.
    right->setScaleX(-1);
    const double middle = TITLE_TOP + title->height() / 2 - 4;
    left->setPosition(NEW_POP_UP_WIDTH / 2 - title->width() / 2 - MARGIN - left->width(), middle - left->height() / 2);
    right->setPosition(NEW_POP_UP_WIDTH / 2 + title->width() / 2 + MARGIN + right->width(),
                       middle - right->height() / 2);

    const GamePlayer* player = AccountManager::instance().player();
    // Without a player the page falls back to English.
    const std::string language = player ? player->profile().lang() : "en";
    _webView = addChild(make<WebView>(
        WebView::Look{.font = FontHelper::ROBOTO_DESC(), .fontSize = 18, .color = 0xF2EAD8, .language = language}));
    _webView->setName("newsWebView");
    _webView->setPosition(MARGIN, VIEW_TOP);
    _webView->setViewSize(NEW_POP_UP_WIDTH - 2 * MARGIN, NEW_POP_UP_HEIGHT - VIEW_TOP - MARGIN);
    // Both signals are connected before load(), so that a failure reported during the call is not
    // missed.
    _webView->linkRefused.add(*this, [this](const std::string&) { showLinkNotice(); });
    _webView->pageFailed.add(*this, &NewsPopUp::onPageFailed);
    _webView->load(pageAddress(language));
}

void NewsPopUp::showLinkNotice()
{
    // The label is built at the first refused link and reused for later ones.
    if (!_linkNotice) {
        _linkNotice =
            createLabel(TextRenderUtils::createCenteredRenderer(FontHelper::ROBOTO_BOLD_DESC(), 18, 0xF9EA67));
        _linkNotice->setName("linkNotice");
        _linkNotice->setTouchable(false);
        _linkNotice->setText(Localization::getText("addressCannotOpen"));
        _linkNotice->setPadding(Insets{.top = 8, .right = 16, .bottom = 8, .left = 16});
        const auto shade = make<Quad>(1, 1, 0x000000);
        shade->setAlpha(0.85);
        _linkNotice->setBackgroundSkin(shade);
        setLayoutData(*_linkNotice, AnchorLayoutData{.bottom = 2 * MARGIN, .horizontalCenter = 0});
    }
    _linkNotice->setVisible(true);
    // Drops the timer of an earlier notice, which would otherwise hide this one too soon. Each
    // refused link thus gets the full NOTICE_SECONDS.
    _noticeShown.reset();
    mainScheduler().delayCall(_noticeShown, NOTICE_SECONDS, [this] { _linkNotice->setVisible(false); });
}

void NewsPopUp::onPageFailed(const WebView::Failure& failure)
{
    Debug::logWarning("The news page " + _webView->url() + (failure.isRefused ? " was refused: " : " did not come: ") +
                      failure.reason);
    // Failures other than a refusal are only logged here, and a repeated refusal does not add a
    // second label.
    if (!failure.isRefused || _refusal)
        return;
    _refusal = createLabel(TextRenderUtils::createCenteredRenderer(FontHelper::ROBOTO_DESC(), 22, 0xF2EAD8));
    _refusal->setName("newsPageRefused");
    _refusal->setTouchable(false);
    _refusal->setWordWrap(true);
    _refusal->setText(Localization::getText("newsPageRefused"));
    // Centres the text on the web view, not on the popup. The view runs from VIEW_TOP to MARGIN
    // above the bottom, so its middle is lower by half the difference; with 100 and 20 that is 40.
    setLayoutData(*_refusal,
                  AnchorLayoutData{.right = 4 * MARGIN, .left = 4 * MARGIN, .verticalCenter = (VIEW_TOP - MARGIN) / 2});
}

void NewsPopUp::onAnimateInComplete()
{
    // Listening starts only after this popup's own opening, so that it does not take that for
    // another popup and close itself.
    if (const auto root = PopUpManager::instance().root())
        root->addEventListener(POP_UP_OPEN, *this, [this](const Event&) { close(); });
}

} // namespace tarrowind
