/*
 * Builds the two scenes that can close a PvP battle: one shows the layer won, the other a refund
 * after a conflict. Both stack their parts in an AnchorLayout, most of them hung below the part
 * before, with the main button held at the bottom edge. The first gets its location and layer
 * through setData after it is built, while the second reads its location and currency in the
 * constructor. Each switches its touch off before it reports a click, and leaves the change of
 * scene to whoever listens.
 */
#include "game/features/arena/endscenes/PvPEndScenes.h"

#include "engine/display/Image.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Label.h"
#include "game/model/content/GameContent.h"
#include "game/model/content/Localization.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/GamePlayer.h"
#include "game/ui/DisplayUtil.h"
#include "game/ui/FontHelper.h"
#include "game/ui/MenuParts.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/DynamicAssets.h"
#include "game/ui/assets/ExtendedAssetManager.h"
#include "game/ui/controls/CustomImageLoader.h"
#include "game/ui/controls/HonourPoints.h"
#include "game/ui/controls/currency/CurrencyDisplay.h"
#include "game/ui/theme/UITheme.h"
#include "game/ui/tiles/CharacterProfileItemRenderer.h"
#include "game/utils/StringUtils.h"

#include <algorithm>

namespace tarrowind {

namespace {

// The {0} stands for the font name, so the text has to pass through StringUtils::format before it
// serves as a stylesheet. The class names must match those given to generateClassSpanStrings in
// PVPConflictScene::onInitialize.
constexpr char BODY_CSS[] = R"(
    .lightItalic { font-family: {0}; color: #ffffff; font-size: 21; text-align: center }
    .darkItalic { font-family: {0}; color: #838487; font-size: 21; text-align: center })";

// Both scenes call this before they add anything else, so that the picture lies behind the rest.
void addBackdrop(SpriteBase& scene)
{
    const auto backdrop =
        scene.addChild(make<CustomImageLoader>(DynamicAssets::getDynamicImagePath("battle-victory-background")));
    setLayoutData(*backdrop, centerInParent());
}

// Returns the group because the caller has to place it, and anchors the next part to it if need
// be.
std::shared_ptr<LayoutGroup> addTitle(SpriteBase& scene, const std::string& textId)
{
    const auto title = scene.addChild(make<LayoutGroup>());
    MenuParts::fillTitle(*title, Localization::getText(textId));
    return title;
}

} // namespace

// The AnchorLayoutData given to the children in onInitialize takes effect through this layout.
BattlePvPCompleteScene::BattlePvPCompleteScene() : SceneBase(BATTLE_PVP_COMPLETE)
{
    setLayout(AnchorLayout{});
}

// Makes the label and the honour display that setData writes to, so it has to run before setData.
// From the protector down to the player's name, each part is anchored to the one above, so a
// change of height moves all that follows.
void BattlePvPCompleteScene::onInitialize()
{
    addBackdrop(*this);
    const auto title = addTitle(*this, "pvpProtectTitle");
    setLayoutData(*title, AnchorLayoutData{.top = 16, .horizontalCenter = 0});

    const auto protector = addChild(make<LayoutGroup>(AnchorLayout{}));
    if (const auto image = LobbyAssets::manager().getImage("protector"))
        setLayoutData(*protector->addChild(image), centerInParent());
    // Added to the protector group after the image and centred like it, so the text lies over the
    // picture.
    _locationAndLayer = createLabel(UITheme::bmFrontenacTwentyWhiteCenterTextRenderer, protector.get());
    _locationAndLayer->setName("locationAndLayer");
    setLayoutData(*_locationAndLayer, centerInParent());
    setLayoutData(*protector, AnchorLayoutData{.top = 80, .horizontalCenter = 0});

    _honourPoints = addChild(make<HonourPoints>());
    _honourPoints->setHonourPointsLabelPrefix("X");
    _honourPoints->setScale(1.2);
    setLayoutData(*_honourPoints,
                  AnchorLayoutData{.top = 8, .horizontalCenter = 0, .topAnchorDisplayObject = protector});

    const auto divider = addChild(LobbyAssets::manager().getImage("divider"));
    // The divider may be missing. The team row further down is then anchored to the honour points
    // instead, so the chain doesn't break.
    if (divider)
        setLayoutData(*divider,
                      AnchorLayoutData{.top = 8, .horizontalCenter = 0, .topAnchorDisplayObject = _honourPoints});

    const PlayerProfile& profile = signedInProfile();
    const auto team = addChild(make<LayoutGroup>(HorizontalLayout{.gap = 10, .verticalAlign = VerticalAlign::Middle}));
    team->setName("team");
    team->setScale(0.8);
    // An id without a card in the profile gets no tile, so the row can be shorter than the team's
    // list of ids.
    for (const int id : profile.currentTeamCharacterIds()) {
        if (const auto card = profile.getCharacterById(id)) {
            const auto tile = team->addChild(make<CharacterProfileItemRenderer>());
            tile->setData({.card = card});
            // The tiles are for show here and shouldn't react to taps.
            tile->setTouchable(false);
        }
    }
    setLayoutData(*team, AnchorLayoutData{.top = 10,
                                          .horizontalCenter = 0,
                                          .topAnchorDisplayObject =
                                              divider ? std::shared_ptr<DisplayObject>(divider) : _honourPoints});

    const auto name = createLabel(UITheme::bmFrontenacTwentyFourWhiteCenterTextRenderer);
    name->setName("playerName");
    name->setText(profile.name());
    setLayoutData(*name, AnchorLayoutData{.top = 6, .horizontalCenter = 0, .topAnchorDisplayObject = team});

    _confirmButton = addChild(createButtonWithStyle(UITheme::BUTTON_BLUE_STYLE));
    _confirmButton->setName("confirm");
    _confirmButton->setLabel(Localization::getText("confirm"));
    _confirmButton->onTriggered.addOnce(*this, &BattlePvPCompleteScene::confirm);
    setLayoutData(*_confirmButton, AnchorLayoutData{.bottom = 20, .horizontalCenter = 0});
}

// Needs the label and honour display from onInitialize. The layer number counts from 0 but is
// shown from 1: layer 2 appears as III.
void BattlePvPCompleteScene::setData(const proto::LocationTO& location, int layerNumber)
{
    _locationAndLayer->setText(StringUtils::format("LAYER\n{0}\n{1}", DisplayUtil::arabicToRoman(layerNumber + 1),
                                                   Localization::getText(location.name)));
    // The layer is searched by its number, not taken by its position, so the order of the list
    // doesn't matter. A number that the location lacks shows 0 honour points.
    const auto layer = std::ranges::find(location.layers, layerNumber, &proto::LayerTemplateTO::layerNumber);
    _honourPoints->setHonourPoints(layer == location.layers.end() ? 0 : layer->honourPoints);
}

void BattlePvPCompleteScene::confirm()
{
    // Touch goes off before the event, so no further tap gets in while the listeners change the
    // scene.
    setTouchable(false);
    dispatchEvent(Event(CONFIRM_CLICKED));
}

// Keeps its own copy of the location, which refund() and TryAgainEvent use later. With an unknown
// id the copy stays default-constructed, and without a stored conflict the currency stays 0.
PVPConflictScene::PVPConflictScene(const std::string& locationId) : SceneBase(BATTLE_PVP_CONFLICT)
{
    setLayout(AnchorLayout{});
    if (const auto* location = GameContent::instance().getMapLocation(locationId))
        _location = *location;
    if (const auto& conflict = signedInPlayer().pvpConflict)
        _currency = static_cast<unsigned>(conflict->currency);
}

// Every value other than the gems one counts as coins. For a location that costs 300 coins or 5
// gems, a conflict in gems gives 5 and anything else 300.
int PVPConflictScene::refund() const
{
    return _currency == static_cast<unsigned>(proto::Currency::CurrencyGems) ? _location.gemsCost : _location.coinsCost;
}

// Uses the location and currency that the constructor stored. Heading, body and refund row hang
// below one another, while the try-again group and the close button are tied to the scene's edges.
void PVPConflictScene::onInitialize()
{
    addBackdrop(*this);

    const auto heading =
        addChild(make<LayoutGroup>(HorizontalLayout{.gap = 16, .verticalAlign = VerticalAlign::Middle}));
    // The order of adding is the order from left to right: one eye, the title, the other eye. A
    // missing picture leaves its place out of the row.
    if (const auto eye = LobbyAssets::manager().getImage("crying-eye"))
        heading->addChild(eye);
    const auto title = heading->addChild(make<LayoutGroup>());
    MenuParts::fillTitle(*title, Localization::getText("pvpConflictSorry"));
    if (const auto eye = LobbyAssets::manager().getImage("noncrying-eye"))
        heading->addChild(eye);
    setLayoutData(*heading, AnchorLayoutData{.top = 20, .horizontalCenter = 0});

    // The styled text takes one level of spans, so the paragraph's look is given to each of them.
    const auto body =
        createLabel(TextRenderUtils::createHtmlRenderer(StringUtils::format(BODY_CSS, FontHelper::ROBOTO_ITALIC())));
    body->setName("conflictBody");
    // The translated text carries the placeholders for the span tags, and the order of the two
    // class names decides which number stands for which look.
    body->setText(StringUtils::format(Localization::getText("pvpConflictSceneBodyText"),
                                      StringUtils::generateClassSpanStrings({"lightItalic", "darkItalic"})));
    // The fixed height keeps the refund row, which is anchored to this label, in place whatever
    // the length of the translation.
    body->setSize(600, 200);
    body->setTouchable(false);
    setLayoutData(*body, AnchorLayoutData{.top = 24, .horizontalCenter = 0, .topAnchorDisplayObject = heading});

    const auto refundRow =
        addChild(make<LayoutGroup>(HorizontalLayout{.gap = 12, .verticalAlign = VerticalAlign::Middle}));
    refundRow->setName("refund");
    const auto refundLabel = createLabel(UITheme::bmFrontenacTwentyFourWhiteCenterTextRenderer, refundRow.get());
    refundLabel->setText(Localization::getText("pvpConflictRefund"));
    // The same test as in refund(). The two must stay alike, or the amount would appear under the
    // wrong currency.
    const bool inGems = _currency == static_cast<unsigned>(proto::Currency::CurrencyGems);
    const auto amount =
        refundRow->addChild(make<CurrencyDisplay>(inGems ? CurrencyDisplay::GEMS : CurrencyDisplay::COINS, false, 75));
    amount->setAmount(refund());
    setLayoutData(*refundRow, AnchorLayoutData{.top = 4, .horizontalCenter = 0, .topAnchorDisplayObject = body});

    const auto tryAgain =
        addChild(make<LayoutGroup>(VerticalLayout{.gap = 4, .horizontalAlign = HorizontalAlign::Center}));
    const auto button = tryAgain->addChild(make<Button>());
    button->setName("tryAgain");
    if (const auto up = LobbyAssets::manager().getImage("button_pvp-fight"))
        button->setDefaultSkin(up);
    if (const auto down = LobbyAssets::manager().getImage("button_fight-pvp-pressed"))
        button->setDownSkin(down);
    // addOnce limits this button to one call, but the close button has its own, so leave() has to
    // guard against one tap on each.
    button->onTriggered.addOnce(*this, [this] { leave(true); });
    const auto tryAgainText = createLabel(UITheme::bmFrontenacTwentyWhiteCenterTextRenderer, tryAgain.get());
    tryAgainText->setText(Localization::getText("pvpConflictTryAgain"));
    setLayoutData(*tryAgain, AnchorLayoutData{.bottom = 20, .horizontalCenter = 0});

    const auto close = addChild(createButtonWithStyle(UITheme::BUTTON_CLOSE_STYLE));
    close->setName("closeButton");
    close->onTriggered.addOnce(*this, [this] { leave(false); });
    setLayoutData(*close, AnchorLayoutData{.top = 16, .right = 16});
}

// Both buttons end here, and the first call wins. If try-again is followed by close, the second
// call finds _hasLeft already true and returns, so one event goes out.
void PVPConflictScene::leave(bool tryAgain)
{
    if (std::exchange(_hasLeft, true))
        return;
    setTouchable(false);
    if (tryAgain)
        dispatchEvent(TryAgainEvent(TRY_AGAIN_CLICKED, _location));
    else
        dispatchEvent(Event(CLOSE_CLICKED));
}

} // namespace tarrowind
