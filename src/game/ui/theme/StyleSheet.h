#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tarrowind {

/// Rules by selector, read from CSS such as ".title{font-size: 24; color: #ffffff}".
class StyleSheet {
public:
    struct Declaration {
        /// In camel case: "fontSize".
        std::string property;
        std::string value;
    };
    using Rule = std::vector<Declaration>;

    explicit StyleSheet(std::string_view css = {});

    /// Empty for an unknown selector.
    const Rule& getStyle(std::string_view selector) const;

private:
    std::map<std::string, Rule, std::less<>> _rules;
};

} // namespace tarrowind
