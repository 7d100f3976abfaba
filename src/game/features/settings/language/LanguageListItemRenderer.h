#pragma once

#include "game/features/settings/SelectableTile.h"

namespace tarrowind {

/// One language of the list, by its own name.
class LanguageListItemRenderer : public SelectableTile {
public:
    static constexpr double WIDTH = 203;
    static constexpr double HEIGHT = 53;

    explicit LanguageListItemRenderer(std::string language);

    const std::string& language() const { return _language; }

private:
    std::string _language;
};

} // namespace tarrowind
