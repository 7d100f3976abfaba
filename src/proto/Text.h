#pragma once

#include <fmt/core.h>

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace tarrowind::proto {

class Reader;

/// A string field. It reads like a `const std::string`: a text of UTF-8 or of bytes, always followed by a zero,
/// that converts to `std::string_view` and compares with any text. It also converts to a `std::string`, which
/// is a copy: a reader that only looks at the text takes a `std::string_view`.
///
/// A decoded text inside a list or sub-message lies in its message's arena, which that part holds, so decoding
/// allocates nothing for it. Any other text owns a block on the heap: one that is set, one decoded straight
/// into the outer message, and any copy. A text moved out of an arena is copied to the heap on the way, as
/// nothing would hold the arena for it, so no text ever points into a freed arena; a view of one is only as
/// good as the text it came from.
class Text {
public:
    using value_type = char;
    using size_type = std::size_t;
    using const_iterator = const char*;
    using iterator = const_iterator;

    static constexpr size_type npos = std::string_view::npos;

    Text() noexcept = default;
    Text(std::string_view text) { assign(text); }
    Text(const char* text) : Text(std::string_view(text)) {}
    Text(const std::string& text) : Text(std::string_view(text)) {}
    Text(std::nullptr_t) = delete;

    Text(const Text& other) : Text(other.view()) {}

    /// A text in an arena is copied: running out of memory there ends the program, as it would
    /// wherever a message is moved.
    Text(Text&& other) noexcept { take(other); }

    Text& operator=(const Text& other)
    {
        if (this != &other)
            assign(other.view());
        return *this;
    }

    Text& operator=(Text&& other) noexcept
    {
        if (this != &other) {
            clear();
            take(other);
        }
        return *this;
    }

    Text& operator=(std::string_view text)
    {
        assign(text);
        return *this;
    }
    Text& operator=(const char* text) { return *this = std::string_view(text); }
    Text& operator=(const std::string& text) { return *this = std::string_view(text); }

    Text& operator+=(std::string_view more) { return *this = join(view(), more); }

    ~Text() { clear(); }

    operator std::string_view() const noexcept { return view(); }
    operator std::string() const { return str(); }
    std::string_view view() const noexcept { return {_data, _size}; }
    std::string str() const { return std::string(_data, _size); }

    const char* data() const noexcept { return _data; }
    const char* c_str() const noexcept { return _data; }
    size_type size() const noexcept { return _size; }
    size_type length() const noexcept { return _size; }
    bool empty() const noexcept { return _size == 0; }

    const_iterator begin() const noexcept { return _data; }
    const_iterator end() const noexcept { return _data + _size; }
    char operator[](size_type index) const noexcept { return _data[index]; }
    char front() const noexcept { return _data[0]; }
    char back() const noexcept { return _data[_size - 1]; }

    bool starts_with(std::string_view prefix) const noexcept { return view().starts_with(prefix); }
    bool ends_with(std::string_view suffix) const noexcept { return view().ends_with(suffix); }
    bool contains(std::string_view part) const noexcept { return view().find(part) != npos; }
    size_type find(std::string_view part, size_type from = 0) const noexcept { return view().find(part, from); }
    size_type find(char part, size_type from = 0) const noexcept { return view().find(part, from); }
    std::string substr(size_type from, size_type count = npos) const { return std::string(view().substr(from, count)); }

    /// Empty, with no block of its own.
    void clear() noexcept
    {
        if (_owned)
            delete[] _data;
        _data = EMPTY;
        _size = 0;
        _owned = false;
    }

    /// Whether the text has a block on the heap of its own, for the tests.
    bool ownsBlock() const noexcept { return _owned; }

    // Two texts compare by these, which take nothing that converts to a text, so that a text against any other
    // kind of text has one meaning, below.
    template <std::same_as<Text> Other>
    friend bool operator==(const Text& text, const Other& other) noexcept
    {
        return text.view() == other.view();
    }
    template <std::same_as<Text> Other>
    friend std::strong_ordering operator<=>(const Text& text, const Other& other) noexcept
    {
        return text.view() <=> other.view();
    }
    friend bool operator==(const Text& text, std::string_view other) noexcept { return text.view() == other; }
    friend std::strong_ordering operator<=>(const Text& text, std::string_view other) noexcept
    {
        return text.view() <=> other;
    }

    // Each kind of text has its own pair, so that none of them is ambiguous.
    friend std::string operator+(const Text& first, const Text& second) { return join(first, second); }
    friend std::string operator+(const Text& first, const char* second) { return join(first, second); }
    friend std::string operator+(const char* first, const Text& second) { return join(first, second); }
    friend std::string operator+(const Text& first, const std::string& second) { return join(first, second); }
    friend std::string operator+(const std::string& first, const Text& second) { return join(first, second); }
    friend std::string operator+(const Text& first, std::string_view second) { return join(first, second); }
    friend std::string operator+(std::string_view first, const Text& second) { return join(first, second); }
    friend std::string operator+(const Text& first, char second) { return join(first, std::string_view(&second, 1)); }
    friend std::string operator+(char first, const Text& second) { return join(std::string_view(&first, 1), second); }

    friend std::ostream& operator<<(std::ostream& out, const Text& text);

private:
    friend class Reader;

    static constexpr const char* EMPTY = "";

    void assign(std::string_view text);
    /// Takes the block of `other`, or copies a text from an arena. Leaves `other` empty.
    void take(Text& other) noexcept;

    static std::string join(std::string_view first, std::string_view second);

    const char* _data = EMPTY;
    std::uint32_t _size = 0;
    bool _owned = false;
};

/// The text of an optional field, or `fallback` if it has none.
inline std::string_view textOr(const std::optional<Text>& text, std::string_view fallback = {}) noexcept
{
    return text ? text->view() : fallback;
}

} // namespace tarrowind::proto

template <>
struct std::hash<tarrowind::proto::Text> {
    std::size_t operator()(const tarrowind::proto::Text& text) const noexcept
    {
        return std::hash<std::string_view>()(text.view());
    }
};

/// Text and the standard texts meet as a view, so that the ranges' algorithms compare them.
template <template <class> class TextQualifiers, template <class> class OtherQualifiers>
struct std::basic_common_reference<tarrowind::proto::Text, std::string_view, TextQualifiers, OtherQualifiers> {
    using type = std::string_view;
};
template <template <class> class OtherQualifiers, template <class> class TextQualifiers>
struct std::basic_common_reference<std::string_view, tarrowind::proto::Text, OtherQualifiers, TextQualifiers> {
    using type = std::string_view;
};
template <template <class> class TextQualifiers, template <class> class OtherQualifiers>
struct std::basic_common_reference<tarrowind::proto::Text, std::string, TextQualifiers, OtherQualifiers> {
    using type = std::string_view;
};
template <template <class> class OtherQualifiers, template <class> class TextQualifiers>
struct std::basic_common_reference<std::string, tarrowind::proto::Text, OtherQualifiers, TextQualifiers> {
    using type = std::string_view;
};
template <>
struct std::common_type<tarrowind::proto::Text, std::string_view> {
    using type = std::string_view;
};
template <>
struct std::common_type<std::string_view, tarrowind::proto::Text> {
    using type = std::string_view;
};

/// Formats as a string does, width and all. Compiled once, in the library, as the formatting of a string is.
template <>
struct fmt::formatter<tarrowind::proto::Text> : fmt::formatter<std::string_view> {
    fmt::format_context::iterator format(const tarrowind::proto::Text& text, fmt::format_context& context) const;
};
