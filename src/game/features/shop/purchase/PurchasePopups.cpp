/*
 * Builds the popups around a purchase: a waiting screen, a receipt for coins, and a question that
 * shows a pack's cards before it is bought. Each constructor sets the size and background and
 * keeps its arguments, while onInitialize adds the children. The question passes the pack's ids
 * through knownCardIds to a list, whose renderers look each card up in GameContent. Its answer
 * leaves through the callback given at construction, so no popup here sends a request itself.
 */
#include "game/features/shop/purchase/PurchasePopups.h"

#include "engine/animation/DelayedCall.h"
#include "engine/animation/Scheduler.h"
#include "engine/display/Image.h"
#include "engine/movies/Movie.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/layout/LayoutData.h"
#include "engine/ui/scrolling/List.h"
#include "game/model/content/GameContent.h"
#include "game/model/content/Localization.h"
#include "game/model/shop/IShopProduct.h"
#include "game/ui/FontHelper.h"
#include "game/ui/GlobalParticleLayer.h"
#include "game/ui/MenuParts.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/DynamicAssets.h"
#include "game/ui/controls/CustomImageLoader.h"
#include "game/ui/controls/LightRays.h"
#include "game/ui/controls/currency/CurrencyDisplay.h"
#include "game/ui/theme/UITheme.h"
#include "game/utils/StringUtils.h"
#include "proto/Cards.h"

#include <algorithm>

namespace tarrowind {

namespace {

/// A product's name on one line: its first break becomes a blank.
std::string onOneLine(std::string name)
{
    // A name with two breaks keeps the second one, and a name without any comes back unchanged.
    if (const auto at = name.find('\n'); at != std::string::npos)
        name[at] = ' ';
    return name;
}

std::shared_ptr<LayoutGroup> addTitle(PopupBase& popup, std::string text)
{
    const auto title = popup.addChild(make<LayoutGroup>());
    MenuParts::fillTitle(*title, std::move(text));
    setLayoutData(*title, AnchorLayoutData{.top = 24});
    return title;
}

} // namespace

InProgressPopup::InProgressPopup() : PopupBase(NEW_POP_UP_WIDTH, NEW_POP_UP_HEIGHT)
{
    setBackground();
}

void InProgressPopup::onInitialize()
{
    // The movie may be absent, and the popup then opens with just the divider and the text.
    if (const auto sun = LobbyAssets::manager().createAnimationMovieInstance("sunFaceAnim", "sun")) {
        addChild(sun)->setPosition(NEW_POP_UP_WIDTH / 2, 215);
        // The handler captures the movie by reference, not by shared pointer, so it does not keep
        // the movie alive. The movie must therefore live for as long as this handler can run.
        enterFrame().add(*this, [&sun = *sun](double seconds) { sun.advanceTime(seconds); });
    }
    setLayoutData(*addChild(LobbyAssets::manager().getImage("title-divider")), centerInParent(0, 120));

    const auto label = addChild(make<Label>(UITheme::bmFrontenacBoldFortyWhiteCenterTextRenderer,
                                            Localization::getText("inProgressPopUpPleaseWait")));
    label->setName("pleaseWait");
    setLayoutData(*label, centerInParent(0, 175));
    // With reverse set, the text fades out over PULSE_SECONDS and then fades back in, instead of
    // jumping to full opacity before each new round.
    mainScheduler().tween(*label, PULSE_SECONDS, {.alpha = 0, .repeatCount = TweenOptions::ENDLESS, .reverse = true});
}

ShopCoinsPurchaseSuccessfulPopUp::ShopCoinsPurchaseSuccessfulPopUp(std::shared_ptr<const IShopProduct> product)
    : PopupBase(NEW_POP_UP_WIDTH, NEW_POP_UP_HEIGHT), _product(std::move(product))
{
    setBackground();
}

void ShopCoinsPurchaseSuccessfulPopUp::onInitialize()
{
    addTitle(*this, StringUtils::format(Localization::getText("shopCoinsPurchaseSuccessfulPopUpTitleText"),
                                        onOneLine(_product->name())));

    // The rays are added before the icon and share its offset of -30, so they shine from behind
    // its centre.
    const auto rays = addChild(make<LightRays>());
    rays->setScale(0.6);
    rays->play();
    setLayoutData(*rays, centerInParent(0, -30));
    setLayoutData(*addChild(LobbyAssets::manager().getImage(_product->iconName())), centerInParent(0, -30));

    const auto amount = addChild(make<Label>(UITheme::bmFrontenacBoldFortyWhiteCenterTextRenderer,
                                             StringUtils::format("X{0}", _product->itemAmount())));
    setLayoutData(*amount, centerInParent(0, 90));

    // Kept in a field because onOk needs its position for the shower and updates its balance.
    _coins = addChild(make<CurrencyDisplay>(CurrencyDisplay::COINS));
    setLayoutData(*_coins, AnchorLayoutData{.bottom = 34, .left = 40});

    const auto ok = addChild(createButtonWithStyle(UITheme::BUTTON_BLUE_STYLE));
    ok->setName("okButton");
    ok->setLabel(Localization::getText(Localization::OK));
    ok->onTriggered.add(*this, &ShopCoinsPurchaseSuccessfulPopUp::onOk);
    setLayoutData(*ok, AnchorLayoutData{.bottom = 28, .horizontalCenter = 0});
}

// The first press starts the shower, updates the balance and leaves the popup open for
// CLOSE_DELAY, one second. A second press within that second finds _closing set, cancels the
// waiting call and closes at once, so the timer does not call close() again afterwards.
void ShopCoinsPurchaseSuccessfulPopUp::onOk()
{
    if (_closing) {
        _closing->dispose();
        close();
        return;
    }
    GlobalParticleLayer::addOneShotAnimation("coinShower", LobbyAssets::manager(), _coins->boundsIn(nullptr).center());
    _coins->update();
    _closing = mainScheduler().delayCall(*this, CLOSE_DELAY, [this] { close(); });
}

// The label is made once and gets a new text for each card, whereas commitData makes a new picture
// every time.
void CharacterListFullPictureItemRenderer::initialize()
{
    setLayout(VerticalLayout{.gap = 6, .horizontalAlign = HorizontalAlign::Center});
    _name = addChild(make<Label>(TextRenderUtils::createCenteredRenderer(FontHelper::FRONTENAC_BOLD_DESC(), 18)));
}

void CharacterListFullPictureItemRenderer::commitData()
{
    // The id must be one the content knows. The confirm popup sees to that by filling its list
    // from knownCardIds.
    const proto::CardTemplateTO& card = GameContent::instance().getCard(data());
    // A reused renderer still holds the picture of its previous card, which has to go before the
    // new one is added.
    if (_picture) {
        removeChild(*_picture);
        _picture->dispose();
    }
    // Index 0 puts the picture ahead of the name, which has been a child since initialize.
    // Appended instead, it would stand below the name in the vertical layout.
    _picture = addChildAt(make<CustomImageLoader>(DynamicAssets::getCardImagePath(card.graphicId)), 0);
    _picture->setScale(0.8);
    _name->setText(StringUtils::getMultilineString(Localization::getText(card.id)));
}

ShopBuyCharacterConfirmPopUp::ShopBuyCharacterConfirmPopUp(std::shared_ptr<const IShopProduct> product,
                                                           Callback<> onConfirm)
    : PopupBase(NEW_POP_UP_WIDTH, NEW_POP_UP_HEIGHT), _product(std::move(product)), _onConfirm(std::move(onConfirm))
{
    setBackground();
}

// Duplicates are kept, and the result is empty when the content knows none of the ids.
std::vector<std::string> ShopBuyCharacterConfirmPopUp::knownCardIds(const IShopProduct& product)
{
    std::vector<std::string> ids;
    std::ranges::copy_if(product.cardIds(), std::back_inserter(ids),
                         [](const std::string& id) { return GameContent::instance().hasCard(id); });
    return ids;
}

void ShopBuyCharacterConfirmPopUp::onInitialize()
{
    // The wording follows the number of ids in the product: one id gives the singular texts, two
    // or more the plural ones.
    const bool several = _product->cardIds().size() > 1;
    addTitle(*this, several ? "Buy characters?" : "Buy character?");

    const auto subtitle = createLabel(UITheme::bmFrontenacTwentyFourWhiteCenterTextRenderer);
    subtitle->setText(StringUtils::format(several ? "You will receive {0} of each character in this pack."
                                                  : "You will receive {0} of this character.",
                                          _product->itemAmount()));
    setLayoutData(*subtitle, AnchorLayoutData{.top = 110, .right = 60, .left = 60});

    const auto cards = addChild(make<List<std::string>>());
    cards->setLayout(HorizontalLayout{
        .gap = 14, .horizontalAlign = HorizontalAlign::Center, .verticalAlign = VerticalAlign::Middle});
    cards->setItemRendererType<CharacterListFullPictureItemRenderer>();
    cards->setSelectable(false);
    cards->setItems(knownCardIds(*_product));
    setLayoutData(*cards, AnchorLayoutData{.top = 150, .right = 40, .bottom = 100, .left = 40});

    const auto confirm = addChild(createButtonWithStyle(UITheme::BUTTON_BLUE_STYLE));
    confirm->setName("confirmButton");
    confirm->setLabel(Localization::getText("confirm"));
    // A further tap while the popup is closing is ignored, so _onConfirm cannot run twice for one
    // question. It runs before close(), while the popup is still open.
    confirm->onTriggered.add(*this, [this] {
        if (isClosing())
            return;
        _onConfirm();
        close();
    });
    setLayoutData(*confirm, AnchorLayoutData{.bottom = 28, .horizontalCenter = 0});
    addCloseButton(15);
}

} // namespace tarrowind
