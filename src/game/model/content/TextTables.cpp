#include "game/model/content/TextTables.h"

#include "game/core/Debug.h"

#include <fmt/format.h>

namespace tarrowind {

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
    const auto table = _tables.find(language);
    if (table == _tables.end())
        return nullptr;
    const auto entry = table->second.find(id);
    return entry == table->second.end() ? nullptr : &entry->second;
}

} // namespace tarrowind
