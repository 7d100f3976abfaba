/*
 * Provides the two tiles of the material picker: candidate cards that can be selected, and
 * required materials that count down. A candidate's look follows from commitData(), which finds
 * out whether the card is in a team, and from onSelectedChanged(), which shows the tick and the
 * border. A required material listens to its EvolutionCostVO and redraws its badge whenever the
 * picked amount changes. The two tiles do not refer to each other.
 */
#include "game/features/growth/evolve/EvolveSelectionRenderers.h"

#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/SlicedImage.h"
#include "engine/render/Filter.h"
#include "engine/ui/PopUpManager.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/layout/LayoutData.h"
#include "game/features/growth/evolve/EvoMaterialDetailsPopUp.h"
#include "game/model/cards/CharacterCard.h"
#include "game/model/content/Localization.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/PlayerProfile.h"
#include "game/ui/FontHelper.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/ExtendedAssetManager.h"
#include "game/ui/audio/AudioHelper.h"
#include "game/ui/tiles/CardFace.h"
#include "game/ui/tiles/SelectionBorder.h"
#include "game/ui/tiles/UICharacterIcon.h"
#include "proto/Cards.h"

namespace tarrowind {

namespace {

constexpr std::uint32_t NEEDED_BADGE = 0x72AADC;

} // namespace

CharacterMultiSelectRenderer::CharacterMultiSelectRenderer()
{
    const auto& lobby = LobbyAssets::manager();
    setScale(TILE_SCALE);
    // Anchored to all four sides, so the frame stretches with the tile.
    _inTeamFrame = addChild(lobby.getScale9Image("inTeamGrayFrame", 20, 20, 8, 8));
    _inTeamFrame->setTouchable(false);
    setLayoutData(*_inTeamFrame, AnchorLayoutData{.top = 0, .right = 0, .bottom = 0, .left = 0});

    _inTeamBand = addChild(make<LayoutGroup>(AnchorLayout{}));
    _inTeamBand->setBackgroundSkin(lobby.getScale9Image("coutdownBG", 10, 10, 40, 25));
    _inTeamBand->setHeight(45);
    _inTeamBand->setTouchable(false);
    const auto text =
        _inTeamBand->addChild(make<Label>(TextRenderUtils::createCenteredRenderer(FontHelper::ROBOTO_BOLD_DESC(), 19),
                                          Localization::getText("characterMultiSelectInTeamText")));
    setLayoutData(*text, centerInParent());
    setLayoutData(*_inTeamBand, AnchorLayoutData{.right = 0, .left = 0, .verticalCenter = 0});

    _tick = addChild(lobby.getImage("tickBox"));
    _tick->setTouchable(false);
    setLayoutData(*_tick, AnchorLayoutData{.top = -8, .right = -8});
}

void CharacterMultiSelectRenderer::commitData()
{
    CharacterProfileItemRenderer::commitData();
    // Each part is moved to the top in turn, after the base class has updated the tile, so that
    // nothing there covers them. The frame ends up highest, with the band and then the tick
    // beneath it.
    for (const auto& part : std::initializer_list<std::shared_ptr<DisplayObject>>{_tick, _inTeamBand, _inTeamFrame})
        setChildIndex(*part, numChildren() - 1);

    const auto& card = data().card;
    // Kept in a field because onTap() needs it too. A tile without a card counts as not in a team.
    _inTeam = card && signedInProfile().isCardIdInAnyTeam(card->id());
    setName(card ? "candidate" + std::to_string(card->id()) : "candidate");
    _inTeamFrame->setVisible(_inTeam);
    _inTeamBand->setVisible(_inTeam);
    if (_inTeam) {
        const auto grey = make<ColorMatrixFilter>();
        grey->adjustSaturation(-0.75);
        setFilter(grey);
    } else {
        // The tile may have shown a team card before, so the grey has to be taken off again.
        setFilter(nullptr);
    }
    // New data may come without a change of selection, so the tick and the border are brought up
    // to date here.
    onSelectedChanged();
}

void CharacterMultiSelectRenderer::onTap()
{
    if (_inTeam)
        return;
    // Putting a card back plays no sound and does not dispatch onTriggered.
    if (isSelected()) {
        setSelected(false);
        return;
    }
    AudioHelper::instance().playAudio(AudioHelper::SELECT);
    setSelected(true);
    // Asked again because the selection may have been undone while setSelected() ran; onTriggered
    // then stays silent.
    if (isSelected())
        onTriggered.dispatch();
}

void CharacterMultiSelectRenderer::onSelectedChanged()
{
    _tick->setVisible(isSelected());
    // A border that is still flashing would go on changing its look, so the flashing ends before
    // the visibility is set.
    _border->stopFlashing();
    _border->setVisible(isSelected());
}

RequiredCharacterForEnchantRenderer::RequiredCharacterForEnchantRenderer()
{
    setLayout(AnchorLayout{});
    setSize(SIZE, SIZE);
    const auto& lobby = LobbyAssets::manager();

    const auto hitArea = addChild(make<Quad>(SIZE, SIZE));
    hitArea->setAlpha(0);

    _border = addChild(EmbeddedAssets::manager().getImage("roundBorder"));
    _border->setTouchable(false);
    // Both the border and the portrait turn on their centres, so showPressed() can scale them
    // without moving them.
    _border->setPivot(_border->width() / 2, _border->height() / 2);
    _border->setPosition(SIZE / 2, SIZE / 2);

    _portrait = addChild(make<UICharacterIcon>());
    _portrait->setShowBackgroundImage(false);
    _portrait->setTouchable(false);
    _portrait->setPivot(UICharacterIcon::DIAMETER / 2, UICharacterIcon::DIAMETER / 2);
    _portrait->setPosition(SIZE / 2, SIZE / 2);

    const auto badge = lobby.getScale3Image("amount-bg", 18, 4);
    badge->setColor(NEEDED_BADGE);
    _badge = addChild(make<Label>(TextRenderUtils::createCenteredRenderer(FontHelper::ROBOTO_BOLD_DESC(), 28)));
    _badge->setBackgroundSkin(badge);
    _badge->setVerticalAlign(VerticalAlign::Middle);
    _badge->setPadding({.right = 8, .left = 8});
    _badge->setMinWidth(48);
    _badge->setTouchable(false);
    setLayoutData(*_badge, AnchorLayoutData{.top = 0, .right = 0});

    _tick = addChild(lobby.getImage("tickBox"));
    _tick->setTouchable(false);
    // In the same corner as the badge; showCount() shows one of the two at a time.
    setLayoutData(*_tick, AnchorLayoutData{.top = 0, .right = 0});

    // Sets the resting scales, 0.8 for the portrait and 2 for the border, which nothing above has
    // set.
    showPressed(false);
    _taps.pressedChanged.add(*this, [this] { showPressed(_taps.isPressed()); });
    _taps.tapped.add(*this, [this] {
        // A tile that has no material yet ignores the tap, as there is no card to show.
        if (!hasData())
            return;
        onTriggered.dispatch();
        PopUpManager::instance().addPopUp(make<EvoMaterialDetailsPopUp>()->setData(*data()->characterCard));
    });
}

void RequiredCharacterForEnchantRenderer::commitData()
{
    // Drops the listener on the previous material. Without this, a reused tile would still be
    // redrawn by a material that it no longer shows.
    _material.reset();
    const auto& material = *data();
    setName(material.characterCard->id + "Required");
    _portrait->setIcon(material.characterCard->graphicId);
    // Tied to _material and not to the tile, so that the reset above can end it. The direct
    // showCount() call after it is needed because the signal tells only of later changes.
    data()->changed.add(_material, [this] { showCount(); });
    showCount();
}

void RequiredCharacterForEnchantRenderer::showCount()
{
    const auto& material = *data();
    // With 3 needed and 1 picked, 2 are left. With 4 picked the unsigned subtraction would wrap
    // round to a huge number, so a complete material gives 0 without subtracting.
    const unsigned left = material.isComplete() ? 0 : material.neededAmount - material.currentAmount();
    _badge->setText(std::to_string(left));
    _badge->setVisible(left > 0);
    _tick->setVisible(left == 0);
    _border->setVisible(left == 0);
}

void RequiredCharacterForEnchantRenderer::showPressed(bool pressed)
{
    _portrait->setScale(pressed ? PRESSED_PORTRAIT_SCALE : PORTRAIT_SCALE);
    _border->setScale(pressed ? PRESSED_BORDER_SCALE : BORDER_SCALE);
}

} // namespace tarrowind
