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

/// What litehtml takes to parse a style sheet bounded as `BoundedSheet` says, in `PageWork`'s steps.
std::uint64_t stepsToParseSheet(std::string_view sheet);

} // namespace tarrowind
