#pragma once

#include "base/Numbers.h"

#include <map>
#include <optional>
#include <string>

namespace tarrowind {

/// A named record whose last saved copy stays in memory for as long as the process runs.
template <class Properties>
class SaveObject : public Properties {
public:
    explicit SaveObject(const std::string& name) : _key(name + "_savedProperties") {}

    void save() const { _saved[_key] = *this; }

    /// Changes nothing if no copy was saved.
    void retrieve()
    {
        if (const auto copy = _saved.find(_key); copy != _saved.end())
            static_cast<Properties&>(*this) = copy->second;
    }

private:
    static inline std::map<std::string, Properties> _saved;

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
