/*
 * Draws one evolution material as a round portrait with a count badge, and turns a tap into a
 * signal and a details popup. The constructor stores the template and the amount, and
 * onInitialize() builds the children from them. After that the press state in _taps drives the
 * portrait's scale.
 */
#include "game/features/growth/enchant/EvolveResourceItemView.h"

#include "engine/display/Quad.h"
#include "engine/display/SlicedImage.h"
#include "engine/render/Filter.h"
#include "engine/ui/PopUpManager.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/layout/LayoutData.h"
#include "game/features/growth/evolve/EvoMaterialDetailsPopUp.h"
#include "game/model/content/GameContent.h"
#include "game/ui/FontHelper.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/ExtendedAssetManager.h"
#include "game/ui/tiles/UICharacterIcon.h"
#include "proto/Cards.h"

namespace tarrowind {

EvolveResourceItemView::EvolveResourceItemView(const proto::CardTemplateTO& cardTemplate, int amount, double scale)
    : SpriteBase(true, SIZE.width, SIZE.height), _template(GameContent::instance().hold(cardTemplate)), _amount(amount)
{
    setLayout(AnchorLayout{});
    setScale(scale);
    setName(cardTemplate.id + "Material");
}

void EvolveResourceItemView::onInitialize()
{
    // Invisible, but it gives the view a full 120 by 100 area to touch, since the portrait and the
    // badge are both set not touchable.
    const auto hitArea = addChild(make<Quad>(SIZE.width, SIZE.height));
    hitArea->setAlpha(0);

    _portrait = addChild(make<UICharacterIcon>());
    _portrait->setShowBackgroundImage(false);
    _portrait->setIcon(_template->graphicId);
    _portrait->setTouchable(false);
    _portrait->setScale(SIZE.height / UICharacterIcon::DIAMETER);
    // The pivot is the portrait's centre, so the press effect shrinks it in place instead of
    // towards its top left corner.
    _portrait->setPivot(UICharacterIcon::DIAMETER / 2, UICharacterIcon::DIAMETER / 2);
    _portrait->setPosition(SIZE.width / 2, SIZE.height / 2);
    // The resting scale, taken once after setScale(). Each press multiplies this value by 0.8 and
    // each release restores it, so repeated presses do not add up.
    const double portraitScale = _portrait->scaleX();

    const auto badge = LobbyAssets::manager().getScale3Image("amount-bg", 18, 4);
    badge->setColor(_amount == 0 ? EMPTY_BADGE_COLOR : BADGE_COLOR);
    const auto amount = addChild(make<Label>(
        TextRenderUtils::createCenteredRenderer(FontHelper::ROBOTO_BOLD_DESC(), 24), std::to_string(_amount)));
    amount->setBackgroundSkin(badge);
    amount->setVerticalAlign(VerticalAlign::Middle);
    amount->setPadding({.right = 8, .left = 8});
    amount->setMinWidth(48);
    amount->setTouchable(false);
    setLayoutData(*amount, AnchorLayoutData{.top = 0, .right = -10});

    if (_amount == 0) {
        const auto grey = make<ColorMatrixFilter>();
        grey->adjustSaturation(-1);
        _portrait->setFilter(grey);
    }

    _taps.pressedChanged.add(*this, [this, portraitScale] {
        _portrait->setScale(_taps.isPressed() ? portraitScale * PRESSED_SCALE : portraitScale);
    });
    // Listeners of onTriggered run before the popup is added.
    _taps.tapped.add(*this, [this] {
        onTriggered.dispatch();
        PopUpManager::instance().addPopUp(make<EvoMaterialDetailsPopUp>()->setData(*_template));
    });
}

} // namespace tarrowind
