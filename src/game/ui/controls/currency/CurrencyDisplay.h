#pragma once

#include "game/ui/SpriteBase.h"

namespace tarrowind {

class CustomImageLoader;

/// An amount of coins or gems with its icon, and perhaps a button to buy more.
class CurrencyDisplay : public SpriteBase {
public:
    enum Type { COINS, GEMS };

    explicit CurrencyDisplay(Type type = COINS, bool showBuyButton = false, double width = 150, double height = 60);

    /// At a redraw that shows another amount than the last.
    Signal<> amountChangedSignal;
    Signal<> buyMoreClickedSignal;

    /// Until one is set, the player's own; `update()` then shows it anew.
    double amount() const;
    void setAmount(double amount);
    void update();

    void setContentType(Type type);
    void setShowBuyButton(bool show);

protected:
    void draw() override;
    void onDispose() override;

private:
    static constexpr double ICON_SCALE = 0.5;

    void showType();

    std::shared_ptr<CustomImageLoader> _icon;
    std::shared_ptr<Label> _valueLabel;
    std::shared_ptr<Button> _buyMoreButton;
    Type _type;
    double _amount = NaN;
    int _amountShown = 0;
    bool _isStale = true;
};

} // namespace tarrowind
