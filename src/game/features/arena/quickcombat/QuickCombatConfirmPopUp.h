#pragma once

#include "game/features/arena/quickcombat/QuickCombatEvents.h"
#include "game/model/content/ContentPtr.h"
#include "game/ui/popups/PopupBase.h"

namespace tarrowind {

class GamePlayer;
class Movie;
class ScreenNavigator;
class SpendCurrencyButton;
class StaminaValueLabel;

namespace proto {
struct LocationTO;
}

/// Asks how a quick combat is to be paid: the stamina price plus coins or gems.
class QuickCombatConfirmScreen final : public SpriteBase {
public:
    static constexpr EventType<Event> CLOSE{"QuickCombatConfirmScreen.CLOSE"};
    /// With the chosen `proto::Currency`.
    static constexpr EventType<QuickCombatCurrencyEvent> CONFIRM{"QuickCombatConfirmScreen.CONFIRM"};

    QuickCombatConfirmScreen();

    const std::string& locationId() const { return _locationId; }
    void setLocationId(std::string locationId);

protected:
    void onInitialize() override;
    void onDispose() override;

private:
    static constexpr double BUTTON_OFFSET = 150;

    /// Prices and states for the packages that run now.
    void updatePrices();
    void choose(SpendCurrencyButton& button, proto::Currency currency);

    std::string _locationId;
    ContentPtr<proto::LocationTO> _location;
    GamePlayer* _player = nullptr;
    std::shared_ptr<StaminaValueLabel> _staminaPrice;
    std::shared_ptr<SpendCurrencyButton> _coinsButton;
    std::shared_ptr<SpendCurrencyButton> _gemsButton;
    std::shared_ptr<Label> _orLabel;
    Scope _packageListeners{*this};
    bool _hasChosen = false;
};

/// Stands while the server fights: a looping fight and one line, and no way out.
class QuickCombatBattleScreen final : public SpriteBase {
public:
    QuickCombatBattleScreen();

protected:
    void onInitialize() override;

private:
    std::shared_ptr<Movie> _movie;
};

/// The quick-combat popup: the choice of price, then the fighting screen until the chain closes it.
class QuickCombatConfirmPopUp final : public PopupBase {
public:
    static constexpr char CONFIRM_SCREEN[] = "CONFIRM_SCREEN";
    static constexpr char BATTLE_SCREEN[] = "BATTLE_SCREEN";

    explicit QuickCombatConfirmPopUp(std::string locationId);

    const std::shared_ptr<ScreenNavigator>& navigator() const { return _navigator; }

protected:
    void onInitialize() override;

private:
    std::string _locationId;
    std::shared_ptr<ScreenNavigator> _navigator;
};

} // namespace tarrowind
