#pragma once

#include <string_view>
#include <vector>

namespace tarrowind {

/// Which characters a text input takes, from a pattern such as "A-Za-z^Q": see `TextInput::setRestrict()`.
class TextRestriction {
public:
    explicit TextRestriction(std::string_view pattern);

    /// Control characters are never allowed.
    bool allows(char32_t character) const;

private:
    struct Range {
        char32_t first;
        char32_t last;
        bool isAllowed;
    };

    /// A later range overrules an earlier one.
    std::vector<Range> _ranges;
    bool _allowsOthers;
};

} // namespace tarrowind
