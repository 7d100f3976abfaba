#pragma once

#include "engine/ui/controls/Label.h"

#include <deque>

namespace tarrowind {

/// A label that shows one random tip at a time, avoiding those that it has shown lately.
class RandomTextSwappingComponent : public Label {
public:
    using Label::setText;

    /// Cuts the text into the tips. None is shown before `setNewTip()`.
    void setText(std::string_view text, std::string_view separator);
    void setNewTip();

    /// This many tips before the one on show are not repeated, as far as there are others.
    std::size_t lastShownHistoryCount() const { return _lastShownHistoryCount; }
    void setLastShownHistoryCount(std::size_t count) { _lastShownHistoryCount = count; }

private:
    std::vector<std::size_t> freeTips() const;

    std::vector<std::string> _entries;
    /// Oldest first.
    std::deque<std::size_t> _history;
    std::size_t _lastShownHistoryCount = 0;
};

} // namespace tarrowind
