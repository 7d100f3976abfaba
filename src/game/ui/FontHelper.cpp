/*
 * Keeps one shared language flag, against which the header's English font names are resolved, and
 * passes the same language on to `Fonts`.
 */
#include "game/ui/FontHelper.h"

#include "engine/text/Fonts.h"
#include "game/core/Globals.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/PlayerProfile.h"
#include "game/ui/theme/EmbeddedAssetsLib.h"

namespace tarrowind {

namespace {

struct FontChoice {
    FontChoice() { EmbeddedAssetsLib::registerFonts(); }

    bool isEnglish = true;
};

} // namespace

void FontHelper::init()
{
    init(signedInProfile().lang());
}

void FontHelper::init(const std::string& language)
{
    global<FontChoice>().isEnglish = language == "en";
    Fonts::setLanguage(language);
}

bool FontHelper::isEnglishFont()
{
    return global<FontChoice>().isEnglish;
}

FontDescription FontHelper::WORLD_FONT_DESC()
{
    auto font = uprightWorldFont();
    font.italic = true;
    return font;
}

FontDescription FontHelper::uprightWorldFont()
{
    // Called for its side effect: constructing `FontChoice` registers the embedded fonts, so this
    // font can be used even before `init()` has run.
    global<FontChoice>();
    return {WORLD_FONT};
}

} // namespace tarrowind
