#pragma once

#include "base/Numbers.h"
#include "proto/Text.h"

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarrowind {

/// Fills values into the game's texts.
struct StringUtils {
    using Texts = std::vector<std::string>;

    /// A text, or a number in its shortest form.
    struct Value {
        Value(std::string text) : text(std::move(text)) {}
        Value(std::string_view text) : text(text) {}
        Value(const char* text) : text(text) {}
        Value(const proto::Text& text) : text(text.view()) {}
        Value(double number) : text(numberText(number)) {}
        template <std::integral T>
        Value(T number) : text(std::to_string(number))
        {
        }

        std::string text;
    };

    /// Replaces "{0}", then "{1}" and so on: `format("{0} of {1}", 3, name)`.
    template <std::convertible_to<Value>... Args>
    static std::string format(std::string_view text, const Args&... args)
    {
        return format(text, Texts{Value(args).text...});
    }
    static std::string format(std::string_view text, const Texts& args);

    /// The arguments of a styled text: the closing tag, an opening tag for each class, then the values, which
    /// are escaped here. `format("{1}{2}{0}", generateClassSpanStrings({"title"}, {name}))`
    static Texts generateClassSpanStrings(std::initializer_list<std::string_view> classNames,
                                          std::initializer_list<Value> values = {});
    /// For an outside value that enters a styled text by any other way.
    static std::string escapeMarkup(std::string_view value);

    static Texts split(std::string_view text, std::string_view separator);
    static std::string getMultilineString(std::string_view text, std::string_view separator = " ");
    static std::string getMultilineStringFromArray(const Texts& lines);

    static std::string doubleDigitFormat(double number);
    /// Megabytes with two decimals, without a unit.
    static std::string bytesToString(double bytes);

    static bool endsWith(std::string_view text, std::string_view suffix) { return text.ends_with(suffix); }
    static bool isNotEmptyText(const std::optional<std::string>& text);
};

} // namespace tarrowind
