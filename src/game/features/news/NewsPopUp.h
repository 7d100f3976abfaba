#pragma once

#include "engine/web/WebView.h"
#include "game/ui/popups/PopupBase.h"

#include <string>

namespace tarrowind {

/// The news page in the player's language, in a web view under a title. It closes on its close button, and
/// whenever another popup opens once its own fade-in is over. Whether the page comes or not, it behaves the same;
/// a page that came but holds more than the game will show is refused with a line that says so, and both are logged.
class NewsPopUp final : public PopupBase {
public:
    NewsPopUp();

    /// Under the news location: "newspage/newsPage_<language>.html", or "newspageDEV/..." in the development build.
    static std::string pageAddress(const std::string& language);

    const std::shared_ptr<WebView>& webView() const { return _webView; }

protected:
    void onInitialize() override;
    void onAnimateInComplete() override;

private:
    /// A tapped link that the device could not open says so over the foot of the page for a while.
    void showLinkNotice();
    void onPageFailed(const WebView::Failure& failure);

    static constexpr double TITLE_TOP = 26;
    static constexpr double VIEW_TOP = 74;
    static constexpr double MARGIN = 10;
    static constexpr double NOTICE_SECONDS = 3;

    std::shared_ptr<WebView> _webView;
    std::shared_ptr<Label> _linkNotice;
    std::shared_ptr<Label> _refusal;
    Scope _noticeShown{*this};
};

} // namespace tarrowind
