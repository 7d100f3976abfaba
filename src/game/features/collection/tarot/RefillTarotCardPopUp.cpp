/*
 * Shows a tarot card with the number of its missing uses and a button that buys them back for
 * gems. onInitialize builds the layout and ends with updateRefillText, which refreshes the count,
 * the price and the button, then schedules itself again a second later. A tap on the button leads
 * to requestRefill, which ends that loop and dispatches one request. The popup does not close
 * itself on the answer; its mediator does that.
 */
#include "game/features/collection/tarot/RefillTarotCardPopUp.h"

#include "base/Numbers.h"
#include "engine/animation/Scheduler.h"
#include "engine/display/Image.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/layout/LayoutData.h"
#include "game/model/cards/TarotCard.h"
#include "game/model/content/GameContent.h"
#include "game/model/content/Localization.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/PlayerProfile.h"
#include "game/ui/FontHelper.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/DynamicAssets.h"
#include "game/ui/controls/CustomImageLoader.h"
#include "game/ui/controls/LightRays.h"
#include "game/ui/controls/currency/CurrencyDisplay.h"
#include "game/ui/controls/currency/SpendCurrencyButton.h"
#include "game/ui/theme/UITheme.h"
#include "game/utils/StringUtils.h"
#include "proto/Tuning.h"
#include "rules/formula/FormulaExpression.h"

namespace tarrowind {

namespace {

constexpr double CARD_SCALE = 0.65;
// The size before scaling: with CARD_SCALE the card takes up 102.7 by 196.95 points.
constexpr Size TAROT_CARD_SIZE{158, 303};

} // namespace

RefillTarotCardPopUp::RefillTarotCardPopUp(std::shared_ptr<TarotCard> card)
    : PopupBase(NEW_POP_UP_WIDTH, NEW_POP_UP_HEIGHT), _card(std::move(card))
{
}

void RefillTarotCardPopUp::onInitialize()
{
    const auto& lobby = LobbyAssets::manager();
    setBackground();

    // Added at the bottom of the child order so that the card image is drawn over the rays. Their
    // position is set further down, once the image's height is known.
    const auto rays = addChildAt(make<LightRays>(), 0);
    rays->setScale(0.5);
    rays->play();

    const auto title = addChild(make<Label>(UITheme::bmFrontenacBoldFortyWhiteCenterTextRenderer,
                                            Localization::getText("refillTarotCardPopUpTitle")));
    setLayoutData(*title, AnchorLayoutData{.top = 80, .horizontalCenter = 0});
    const auto divider = addChild(lobby.getImage("divider"));
    setLayoutData(*divider, AnchorLayoutData{.top = 25, .horizontalCenter = 0, .topAnchorDisplayObject = title});
    const auto message =
        addChild(make<Label>(TextRenderUtils::createCenteredRenderer(FontHelper::ROBOTO_DESC(), 22, UITheme::GREY),
                             Localization::getText("refillTarotCardPopUpMessage")));
    message->setWordWrap(true);
    setLayoutData(*message, AnchorLayoutData{.top = 25, .right = 100, .left = 100, .topAnchorDisplayObject = divider});

    // The price of 0 is only a start value; updateRefillText sets the real one before onInitialize
    // returns.
    _refillButton =
        addChild(make<SpendCurrencyButton>(proto::Currency::CurrencyGems, 0, Localization::getText("refill")));
    _refillButton->setName("refillButton");
    setLayoutData(*_refillButton, AnchorLayoutData{.bottom = 40, .horizontalCenter = 0});
    _refillButton->onTriggered.add(*this, [this](SpendCurrencyButton&, proto::Currency) { requestRefill(); });

    const auto image = addChild(make<CustomImageLoader>(DynamicAssets::getTarotCardImagePath(_card->id())));
    image->setSize(TAROT_CARD_SIZE.width, TAROT_CARD_SIZE.height);
    image->setScale(CARD_SCALE);
    const double imageHeight = TAROT_CARD_SIZE.height * CARD_SCALE;
    setLayoutData(*image,
                  AnchorLayoutData{.bottom = 20, .horizontalCenter = -50, .bottomAnchorDisplayObject = _refillButton});
    // Worked out by hand to bring the rays behind the card, so it has to follow the layout above:
    // 40 is the button's bottom margin, 20 the gap between button and card, and half the card's
    // height is 98.475. The offset is thus half the popup's height less 218.475.
    setLayoutData(*rays, AnchorLayoutData{.horizontalCenter = -50,
                                          .verticalCenter = NEW_POP_UP_HEIGHT / 2 - 40 - 60 - 20 - imageHeight / 2});

    _missingLabel = addChild(make<Label>(TextRenderUtils::createCenteredRenderer(FontHelper::ROBOTO_DESC(), 30)));
    _missingLabel->setName("missingUses");
    _missingLabel->setBackgroundSkin(lobby.getScale9Image("tarotCounter", 22, 22, 1, 1));
    _missingLabel->setPadding({.right = 14, .left = 14});
    setLayoutData(
        *_missingLabel,
        AnchorLayoutData{.left = 25, .leftAnchorDisplayObject = image, .verticalCenterAnchorDisplayObject = image});

    _gems = addChild(make<CurrencyDisplay>(CurrencyDisplay::GEMS));
    setLayoutData(*_gems, AnchorLayoutData{.right = 40, .bottom = 40});

    addCloseButton(25);
    updateRefillText();
}

// The formula from the global settings gets a single input, the refill rate times the missing
// uses. With 5 uses at most, 2 left and a rate of 10, that is 10 * 3 = 30.
int RefillTarotCardPopUp::price() const
{
    const int missing = _card->maxAmount() - _card->numCardsLeft();
    const rules::FormulaExpression formula(*GameContent::instance().globalSettings().gemCostPerTarot);
    return toInt(formula.calculate({static_cast<double>(_card->refillRate()) * missing}));
}

void RefillTarotCardPopUp::updateRefillText()
{
    const int missing = _card->maxAmount() - _card->numCardsLeft();
    _missingLabel->setText(StringUtils::format("X{0}", missing));
    const int cost = price();
    _refillButton->setAmount(cost);
    // A balance that exactly equals the cost is enough.
    _refillButton->setEnabled(cost <= signedInProfile().gems());
    _gems->update();
    // The delay fires once, so each run starts the next one. Storing the new handle each time lets
    // requestRefill and onDispose cancel whichever run is due.
    _update = mainScheduler().delayCall(*this, 1, [this] { updateRefillText(); });
}

// Gets past the first check only once: exchange returns the old value, false on the first call and
// true on any later one.
void RefillTarotCardPopUp::requestRefill()
{
    if (std::exchange(_requested, true))
        return;
    // A further run of updateRefillText would enable the button again while the request is under
    // way.
    if (_update)
        _update->dispose();
    _refillButton->setEnabled(false);
    dispatchEvent(RequestEvent(REQUEST_REFILL, _card->id()));
}

void RefillTarotCardPopUp::onDispose()
{
    // Ends the loop, whose callback holds a bare pointer to this popup.
    if (_update)
        _update->dispose();
    PopupBase::onDispose();
}

} // namespace tarrowind
