/*
 * Keeps texts sorted by language and id and looks them up. ContentTexts indexes pointers into the
 * content's lists, while TextTables holds the built-in texts and consults the shown content first.
 * A lookup passes through TextTables::find, and text() turns a miss into a logged error and the id
 * itself.
 */
#include "game/model/content/TextTables.h"

#include "game/core/Debug.h"
#include "proto/Texts.h"

#include <fmt/format.h>

#include <algorithm>

namespace tarrowind {

namespace {

const auto BY_ID = [](const proto::TextTO* text) { return text->id.view(); };

} // namespace

ContentTexts::ContentTexts(std::span<const proto::LangTO* const> lists)
{
    for (const auto* list : lists) {
        // The entry is made even for a list without texts, so hasLanguage is true for that
        // language too.
        auto& language = _languages[std::string(list->lang.view())];
        for (const auto& text : list->texts)
            language.push_back(&text);
    }
    for (auto& [code, texts] : _languages) {
        // Stable, so that of one id the later comes last, and is the one kept.
        std::ranges::stable_sort(texts, {}, BY_ID);
        // Run backwards, unique keeps the last of each group of equal ids and gathers the kept
        // ones at the back. From a1, a2, b1 it keeps a2 and b1, and the erase then drops the one
        // slot in front of them.
        const auto later = std::ranges::unique(texts.rbegin(), texts.rend(), {}, BY_ID);
        texts.erase(texts.begin(), later.begin().base());
        _size += texts.size();
    }
}

const proto::TextTO* ContentTexts::find(std::string_view id, std::string_view language) const
{
    const auto texts = _languages.find(language);
    if (texts == _languages.end())
        return nullptr;
    // The lower bound is the first id not less than the one sought, so it may be a different id or
    // the end; both count as not found.
    const auto found = std::ranges::lower_bound(texts->second, id, {}, BY_ID);
    return found != texts->second.end() && (*found)->id.view() == id ? *found : nullptr;
}

void ContentTexts::forEach(const std::function<void(std::string_view language, const proto::TextTO&)>& seen) const
{
    for (const auto& [code, texts] : _languages) {
        for (const auto* text : texts)
            seen(code, *text);
    }
}

TextTables::Table& TextTables::of(const std::string& language)
{
    return _builtIn[language];
}

std::string TextTables::text(std::string_view id, std::string_view language) const
{
    if (const auto text = find(id, language); text && !text->empty())
        return std::string(*text);
    Debug::logError(fmt::format("Missing text. id:'{}' language:{}", id, language));
    return std::string(id);
}

std::vector<std::string> TextTables::languages() const
{
    std::vector<std::string> codes;
    for (const auto& [code, table] : _builtIn)
        codes.push_back(code);
    if (_content) {
        for (const auto& [code, texts] : _content->_languages)
            codes.push_back(code);
    }
    // A language may stand both in the built-in texts and in the content. Sorting brings the two
    // codes together, which unique needs to drop one.
    std::ranges::sort(codes);
    const auto repeated = std::ranges::unique(codes);
    codes.erase(repeated.begin(), repeated.end());
    return codes;
}

std::optional<std::string_view> TextTables::find(std::string_view id, std::string_view language) const
{
    // A content text wins even when it is empty, so text() then reports it as missing rather than
    // showing the built-in one.
    if (const auto* text = _content ? _content->find(id, language) : nullptr)
        return text->text.view();
    const auto table = _builtIn.find(language);
    if (table == _builtIn.end())
        return std::nullopt;
    const auto entry = table->second.find(id);
    return entry == table->second.end() ? std::nullopt : std::optional<std::string_view>(entry->second);
}

} // namespace tarrowind
