/*
 * Loads the player's markers from the server's record into sets and maps, which the lookups then
 * search by key.
 */
#include "game/model/player/PlayerToken.h"

#include "base/Numbers.h"

#include <algorithm>

namespace tarrowind {

PlayerToken::PlayerToken(const proto::PlayerTokenTO& tokens)
    : _ownedCardRefIds(tokens.ownedCardRefId.begin(), tokens.ownedCardRefId.end()),
      _onboardingTokens(tokens.onboardingTokens.begin(), tokens.onboardingTokens.end()),
      _setting(std::make_shared<proto::SettingTO>(tokens.setting.value_or({})))
{
    // If an id comes twice, the later token replaces the earlier.
    for (const auto& token : tokens.earnedTokens)
        _earnedTokens[token.refId] = token;
    if (!tokens.cookies)
        return;
    // Applied in list order: a name with a value sets the cookie, a name alone removes it, so
    // "a=1" followed by a bare "a" leaves none. Entries without a name are skipped.
    for (const auto& cookie : tokens.cookies->cookies) {
        if (cookie.name && cookie.value)
            setCookie(*cookie.name, *cookie.value);
        else if (cookie.name)
            removeCookie(*cookie.name);
    }
}

std::optional<std::string> PlayerToken::getCookie(std::string_view name) const
{
    const auto found = _cookies.find(name);
    return found == _cookies.end() ? std::nullopt : std::optional(found->second);
}

void PlayerToken::earnToken(const std::string& id, double expiry)
{
    // Replaces any earlier token of this id; an expiry of zero or less is stored as none.
    _earnedTokens[id] = {.refId = id, .expiry = expiry > 0 ? std::optional(toInt64(expiry)) : std::nullopt};
}

bool PlayerToken::hasTokens(std::span<const proto::Text> ids) const
{
    // True for an empty list.
    return std::ranges::all_of(ids, [this](const auto& id) { return hasToken(id); });
}

} // namespace tarrowind
