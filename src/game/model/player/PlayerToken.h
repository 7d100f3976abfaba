#pragma once

#include "proto/PlayerTokens.h"

#include <map>
#include <memory>
#include <set>
#include <span>

namespace tarrowind {

/// The markers that say what is unlocked, seen or finished. Changes that the server must hear of go
/// through `GamePlayer`.
class PlayerToken {
public:
    explicit PlayerToken(const proto::PlayerTokenTO& tokens);

    /// The live record: change it, then call `GamePlayer::saveSettings()`.
    proto::SettingTO& setting() { return *_setting; }
    const proto::SettingTO& setting() const { return *_setting; }
    std::shared_ptr<const proto::SettingTO> sharedSetting() const { return _setting; }

    std::optional<std::string> getCookie(std::string_view name) const;
    void setCookie(const std::string& name, std::string value) { _cookies[name] = std::move(value); }
    void removeCookie(const std::string& name) { _cookies.erase(name); }
    std::size_t cookieCount() const { return _cookies.size(); }

    /// A token counts as earned whatever its expiry.
    void earnToken(const std::string& id, double expiry = 0);
    bool hasToken(std::string_view id) const { return _earnedTokens.contains(id); }
    bool hasTokens(std::span<const proto::Text> ids) const;

    /// The templates of all the cards that the player has ever owned.
    void addOwnedCard(std::string refId) { _ownedCardRefIds.insert(std::move(refId)); }
    bool hasOwnedCard(std::string_view refId) const { return _ownedCardRefIds.contains(refId); }

    /// The finished tutorials.
    void addOnBoardingToken(std::string key) { _onboardingTokens.insert(std::move(key)); }
    bool hasOnBoardingToken(std::string_view key) const { return _onboardingTokens.contains(key); }

private:
    std::map<std::string, proto::TokenTO, std::less<>> _earnedTokens;
    std::map<std::string, std::string, std::less<>> _cookies;
    // Sets, as a screen asks of each card or tutorial in turn.
    std::set<std::string, std::less<>> _ownedCardRefIds;
    std::set<std::string, std::less<>> _onboardingTokens;
    std::shared_ptr<proto::SettingTO> _setting;
};

} // namespace tarrowind
