#pragma once

#include "base/Numbers.h"
#include "game/core/Globals.h"

#include <map>
#include <optional>
#include <string>

namespace tarrowind {

/// A named record whose last saved copy stays in memory for as long as the game runs, across reloads.
template <class Properties>
class SaveObject : public Properties {
public:
    explicit SaveObject(const std::string& name) : _key(name + "_savedProperties") {}

    void save() const { global<Copies>()[_key] = *this; }

    /// Changes nothing if no copy was saved.
    void retrieve()
    {
        const auto& copies = global<Copies>();
        if (const auto copy = copies.find(_key); copy != copies.end())
            static_cast<Properties&>(*this) = copy->second;
    }

private:
    struct Copies : std::map<std::string, Properties> {};

    std::string _key;
};

/// What a menu screen may keep between visits.
struct CommonUIProperties {
    int tabIndex = 0;
    double verticalScrollPosition = NaN;
    double horizontalScrollPosition = NaN;
    int listSelectedIndexOne = 0;
    int listSelectedIndexTwo = 0;
    std::optional<std::string> locationId;
};

using CommonUIPropertiesSaveObject = SaveObject<CommonUIProperties>;

} // namespace tarrowind
