#pragma once

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Label.h"
#include "proto/Currency.h"

namespace tarrowind {

/// Pays one price in one currency. Coins or gems that the player lacks open the shortfall popup instead;
/// a stamina price is always passed on, since only the owner knows whether a package covers it.
class SpendCurrencyButton : public LayoutGroup {
public:
    SpendCurrencyButton();
    SpendCurrencyButton(proto::Currency currency, int amount, std::string text = {});

    /// A tap that was accepted.
    Signal<SpendCurrencyButton&, proto::Currency> onTriggered;

    const std::shared_ptr<Button> button = addChild(make<Button>());
    const std::shared_ptr<LayoutGroup> hLayoutGroup = addChild(make<LayoutGroup>());
    const std::shared_ptr<Label> textLabel = hLayoutGroup->addChild(make<Label>());
    const std::shared_ptr<Label> currencyIcon = hLayoutGroup->addChild(make<Label>());
    const std::shared_ptr<Label> amountLabel = hLayoutGroup->addChild(make<Label>());

    proto::Currency currency() const { return _currency; }
    void setCurrency(proto::Currency currency);
    int amount() const { return _amount; }
    void setAmount(int amount);
    void setTextLabelText(std::string text) { textLabel->setText(std::move(text)); }
    void setEnabled(bool enabled) override;

protected:
    void draw() override;
    void onDispose() override;

private:
    static constexpr double HEIGHT = 60;
    static constexpr double ICON_HEIGHT = 32;
    static constexpr double SIDE_MARGIN = 14;

    void onTap();

    proto::Currency _currency{};
    int _amount = 0;
};

} // namespace tarrowind
