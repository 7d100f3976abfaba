/*
 * Builds the selector with its two buttons and keeps the amount within its bounds. Taps and
 * changes of either bound go through `setCurrentAmount`, the one place that writes the amount,
 * which clamps it, tells the listeners and then updates the label.
 */
#include "game/ui/controls/AmountSelector.h"

#include "engine/display/Image.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/layout/LayoutData.h"
#include "game/ui/FontHelper.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/ExtendedAssetManager.h"
#include "game/utils/MathUtil.h"

namespace tarrowind {

IncreaseDecreaseButton::IncreaseDecreaseButton(bool isIncrease)
{
    constexpr double SIGN_FROM_RIGHT = 35;
    const auto& lobby = LobbyAssets::manager();
    setName(isIncrease ? "increase" : "decrease");
    setDefaultSkin(lobby.getImage("purchaseResourceAdd"));
    setDownSkin(lobby.getImage("purchaseResourceAddPressed"));

    const auto sign = addChild(lobby.getImage(isIncrease ? "purchasePlus" : "purchaseMinus"));
    // Centred in height: a sign 20 high on a skin 60 high sits at 20.
    sign->setPosition(defaultSkin()->width() - SIGN_FROM_RIGHT, (defaultSkin()->height() - sign->height()) / 2);
}

AmountSelector::AmountSelector(double width, int step) : LayoutGroup(AnchorLayout{})
{
    setWidth(std::max(width, MIN_WIDTH));
    _amountLabel =
        addChild(make<Label>(TextRenderUtils::createCenteredRenderer(FontHelper::FRONTENAC_BOLD_DESC(), 28), "0"));
    setLayoutData(*_amountLabel, centerInParent());

    const auto minus = addChild(make<IncreaseDecreaseButton>(false));
    // The same skin as the plus, mirrored to face the other way.
    minus->setScaleX(-1);
    // Added up as double, so that a step beyond the int range is clamped and does not overflow:
    // 2147483647 + 1 comes back as 2147483647.
    minus->onTriggered.add(*this, [this, step] { setCurrentAmount(static_cast<double>(_currentAmount) - step); });
    setLayoutData(*minus, AnchorLayoutData{.left = 0, .verticalCenter = 0});

    const auto plus = addChild(make<IncreaseDecreaseButton>(true));
    plus->onTriggered.add(*this, [this, step] { setCurrentAmount(static_cast<double>(_currentAmount) + step); });
    setLayoutData(*plus, AnchorLayoutData{.right = 0, .verticalCenter = 0});
}

void AmountSelector::setCurrentAmount(double amount)
{
    _currentAmount = toInt(MathUtil::fClamp(amount, _minimumAmount, _maximumAmount));
    amountChangedSignal.dispatch(_currentAmount);
    // Reads the field after the dispatch, so the text is right even if a listener has set another
    // amount.
    _amountLabel->setText(std::to_string(_currentAmount));
}

void AmountSelector::setMinimumAmount(int amount)
{
    _minimumAmount = amount;
    // Pulls the amount into the new range: 0 with a minimum of 1 becomes 1.
    setCurrentAmount(_currentAmount);
}

void AmountSelector::setMaximumAmount(int amount)
{
    _maximumAmount = amount;
    setCurrentAmount(_currentAmount);
}

} // namespace tarrowind
