/*
 * Splits and joins texts, and builds replacement out of the two: a text is cut at the searched
 * part and its pieces are joined with the new one. Placeholders, markup escaping and line breaks
 * all take that path, so a text put in is not searched again within the same replacement, only by
 * later ones.
 */
#include "game/utils/StringUtils.h"

#include "base/Unicode.h"

namespace tarrowind {

namespace {

std::string joinTexts(const StringUtils::Texts& parts, std::string_view separator)
{
    std::string result;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            result += separator;
        result += parts[i];
    }
    return result;
}

std::string replaceInText(std::string_view text, std::string_view from, std::string_view to)
{
    return joinTexts(StringUtils::split(text, from), to);
}

} // namespace

std::string StringUtils::format(std::string_view text, const Texts& args)
{
    std::string result(text);
    // Works on the result so far, so an argument that holds a later placeholder is filled in turn:
    // "{0}" with "{1}" and "x" gives "x".
    for (std::size_t i = 0; i < args.size(); ++i)
        result = replaceInText(result, "{" + std::to_string(i) + "}", args[i]);
    return result;
}

StringUtils::Texts StringUtils::generateClassSpanStrings(std::initializer_list<std::string_view> classNames,
                                                         std::initializer_list<Value> values)
{
    Texts args{"</span>"};
    for (const auto name : classNames)
        args.push_back(format("<span class='{0}'>", name));
    for (const auto& value : values)
        args.push_back(escapeMarkup(value.text));
    return args;
}

std::string StringUtils::escapeMarkup(std::string_view value)
{
    // The brace too, or `format` would take a name such as "{4}" for a placeholder.
    static constexpr std::pair<const char*, const char*> REFERENCES[] = {
        {"&", "&amp;"}, {"<", "&lt;"}, {">", "&gt;"}, {"{", "&#123;"}};

    std::string result(value);
    // The ampersand must go first: after the others, the "&lt;" made from "<" would become
    // "&amp;lt;".
    for (const auto& [character, reference] : REFERENCES)
        result = replaceInText(result, character, reference);
    return result;
}

StringUtils::Texts StringUtils::split(std::string_view text, std::string_view separator)
{
    Texts parts;
    // An empty separator would be found at the start for ever, so the text then stays whole.
    while (!separator.empty()) {
        const auto end = text.find(separator);
        if (end == std::string_view::npos)
            break;
        parts.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    // The rest counts even when empty, so there is at least one part: "a,b," at "," gives "a", "b"
    // and "".
    parts.emplace_back(text);
    return parts;
}

std::string StringUtils::getMultilineString(std::string_view text, std::string_view separator)
{
    return replaceInText(text, separator, "\n");
}

std::string StringUtils::getMultilineStringFromArray(const Texts& lines)
{
    return joinTexts(lines, "\n");
}

std::string StringUtils::doubleDigitFormat(double number)
{
    return (number < 10 ? "0" : "") + numberText(number);
}

std::string StringUtils::bytesToString(double bytes)
{
    constexpr double MEGABYTE = 1024 * 1024;
    return fixedText(bytes / MEGABYTE, 2);
}

bool StringUtils::isNotEmptyText(const std::optional<std::string>& text)
{
    // An absent text counts as empty, and so does one of which trimming leaves nothing.
    return text && !trimmed(*text).empty();
}

} // namespace tarrowind
