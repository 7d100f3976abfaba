#pragma once

#include "engine/web/PageWork.h"

#include <litehtml.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace tarrowind {

/// The element that litehtml would make for this tag, charged to `work` with what parsing and making it take. It
/// charges `work` with what matching style rules against it, styling, laying out and drawing it take, and a style
/// element with what parsing its sheet takes. Null for script elements, which litehtml makes itself: they hold
/// nothing but their text, and what styling them takes is charged to their parent.
std::shared_ptr<litehtml::element>
makeCountedElement(std::string_view tag, const std::shared_ptr<litehtml::document>& document, PageWork& work);

/// The sheet without its comments, which litehtml's parser would remove one by one, each time searching the sheet
/// again from its start, and which it never ends removing when an unclosed one starts at its second byte. A comment
/// left open runs to the end of the sheet, as CSS has it.
std::string sheetWithoutComments(std::string_view sheet);
/// What litehtml takes to parse a style sheet without comments, in `PageWork`'s steps.
std::uint64_t stepsToParseSheet(std::string_view sheet);

} // namespace tarrowind
