/*
 * Chooses the language for a text id and passes the lookup on to GameContent. General texts follow
 * the device until a player exists, whereas dialogue texts and the check for a text use "en" until
 * then.
 */
#include "game/model/content/Localization.h"

#include "base/Unicode.h"
#include "game/model/content/GameContent.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/GamePlayer.h"
#include "platform/Platform.h"
#include "platform/Settings.h"

#include <algorithm>

namespace tarrowind {

namespace {

constexpr char DEFAULT_LANGUAGE[] = "en";

std::string playerLanguage()
{
    const auto* player = AccountManager::instance().player();
    return player ? player->profile().lang() : DEFAULT_LANGUAGE;
}

std::string deviceLanguageIfSpoken()
{
    auto language = toLowerCase(Platform::current().device().language);
    const auto spoken = GameContent::instance().getLanguages();
    // The device's code is lowered before this exact comparison, so "DE" matches a spoken "de". A
    // code with no exact match falls back to "en".
    return std::ranges::find(spoken, language) == spoken.end() ? DEFAULT_LANGUAGE : language;
}

} // namespace

std::string Localization::language()
{
    return AccountManager::instance().player() ? playerLanguage() : deviceLanguageIfSpoken();
}

std::string Localization::getText(std::string_view id)
{
    return GameContent::instance().getLangText(id, language());
}

std::string Localization::getDialogueText(std::string_view id)
{
    return GameContent::instance().getDialogueText(id, playerLanguage());
}

bool Localization::hasLocalization(std::string_view id)
{
    return GameContent::instance().hasLangText(id, playerLanguage());
}

} // namespace tarrowind
