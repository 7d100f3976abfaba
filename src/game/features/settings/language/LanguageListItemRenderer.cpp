#include "game/features/settings/language/LanguageListItemRenderer.h"

#include "game/model/content/Localization.h"
#include "game/ui/FontHelper.h"

namespace tarrowind {

// Every name in the font that can write them all, whatever the current language.
LanguageListItemRenderer::LanguageListItemRenderer(std::string language)
    : SelectableTile(WIDTH, HEIGHT, FontHelper::uprightWorldFont(), Localization::getText("lang_" + language)),
      _language(std::move(language))
{
    setName("lang_" + _language);
}

} // namespace tarrowind
