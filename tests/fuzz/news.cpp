// The news page: any text lays out, draws and answers a tap without breaking, and any text bounded as a style sheet
// stays as it is when bounded again.

#include "engine/display/Container.h"
#include "engine/web/PageBounds.h"
#include "engine/web/PageDrawer.h"
#include "fuzz/Fuzz.h"
#include "platform/Platform.h"

/// Fontconfig keeps memory where the leak checker cannot see it.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so";
}

namespace tarrowind {

void fuzz(std::string_view input)
{
    static Platform platform;
    const BoundedSheet sheet(input);
    require(BoundedSheet(sheet.text()).text() == sheet.text(), "a bounded sheet is kept as it is");
    PageDrawer drawer({.fontSize = 18});
    const std::string html(input);
    try {
        drawer.load(html, "http://127.0.0.1/newspage/newsPage_en.html");
        // Every sheet is the page itself, so that any import in it imports itself.
        for (const std::string& address : std::set(drawer.wantedStylesheets()))
            drawer.setStylesheet(address, html);
        drawer.load(html, "http://127.0.0.1/newspage/newsPage_en.html");
    } catch (const std::runtime_error&) {
        // A page that nests too deep is refused; the drawer stays empty and must still draw.
    }
    const auto page = make<Container>();
    try {
        require(drawer.layout(770) >= 0, "a page has a height");
        drawer.draw(*page);
    } catch (const std::runtime_error&) {
        // A page too costly to lay out or draw is refused as well.
    }
    drawer.linkAt({20, 20});
    page->dispose();
}

} // namespace tarrowind
