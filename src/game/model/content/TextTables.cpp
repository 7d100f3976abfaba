#include "game/model/content/TextTables.h"

#include "game/core/Debug.h"
#include "proto/Texts.h"

#include <fmt/format.h>

#include <algorithm>

namespace tarrowind {

TextTables::Table& TextTables::of(const std::string& language)
{
    settle(language);
    return _tables[language];
}

void TextTables::merge(const std::string& language, const proto::LangTO& texts)
{
    _tables.try_emplace(language);
    _waiting[language].push_back(&texts);
}

void TextTables::replace(const std::string& language, const proto::LangTO& texts)
{
    _tables[language] = {};
    _waiting[language] = {&texts};
}

void TextTables::release(const proto::LangTO& texts)
{
    const auto waiting = std::ranges::find_if(_waiting, [&](const auto& language) {
        return std::ranges::find(language.second, &texts) != language.second.end();
    });
    if (waiting != _waiting.end())
        settle(std::string(waiting->first));
}

std::string TextTables::text(std::string_view id, std::string_view language) const
{
    if (const auto* text = find(id, language); text && !text->empty())
        return *text;
    Debug::logError(fmt::format("Missing text. id:'{}' language:{}", id, language));
    return std::string(id);
}

std::vector<std::string> TextTables::languages() const
{
    std::vector<std::string> codes;
    for (const auto& [code, table] : _tables)
        codes.push_back(code);
    return codes;
}

const std::string* TextTables::find(std::string_view id, std::string_view language) const
{
    settle(language);
    const auto table = _tables.find(language);
    if (table == _tables.end())
        return nullptr;
    const auto entry = table->second.find(id);
    return entry == table->second.end() ? nullptr : &entry->second;
}

void TextTables::settle(std::string_view language) const
{
    const auto waiting = _waiting.find(language);
    if (waiting == _waiting.end())
        return;
    auto& table = _tables.find(language)->second;
    for (const auto* texts : waiting->second) {
        for (const auto& text : texts->texts)
            table.insert_or_assign(text.id, text.text);
    }
    _waiting.erase(waiting);
}

} // namespace tarrowind
