/*
 * Splits a text into tips and shows a random one that is not in the recent history. The history
 * holds indices into the tips, oldest first.
 */
#include "game/ui/controls/RandomTextSwappingComponent.h"

#include "game/core/Debug.h"
#include "game/core/SingletonBase.h"
#include "game/utils/ArrayUtil.h"
#include "game/utils/StringUtils.h"

#include <algorithm>

namespace tarrowind {

void RandomTextSwappingComponent::setText(std::string_view text, std::string_view separator)
{
    _entries = StringUtils::split(text, separator);
}

void RandomTextSwappingComponent::setNewTip()
{
    if (_entries.empty()) {
        Debug::logError(StringUtils::format("{0} - No text has been set!", getClassName(*this)));
        return;
    }

    // If all the tips are in the history, the oldest are forgotten until one is free. This ends
    // because there is at least one tip.
    while (freeTips().empty())
        _history.pop_front();
    const std::size_t index = *ArrayUtil::getRandomElement(freeTips());

    if (_lastShownHistoryCount > 0) {
        // With a count of 2 the history grows to 3: the tip on show and the two before it.
        if (_history.size() > _lastShownHistoryCount)
            _history.pop_front();
        _history.push_back(index);
    }
    setText(_entries[index]);
}

std::vector<std::size_t> RandomTextSwappingComponent::freeTips() const
{
    std::vector<std::size_t> free;
    for (std::size_t index = 0; index < _entries.size(); ++index) {
        if (std::ranges::find(_history, index) == _history.end())
            free.push_back(index);
    }
    return free;
}

} // namespace tarrowind
