/*
 * Opens a pack and deals its heroes into a horizontal list, and takes touches only when the
 * dealing is over. Control passes from the popup's own entrance to the pack's animation, then to
 * `onPackOpened`, which starts `addIds`. Each tile reports its appearance to `onTileAppeared`, and
 * the first report that counts as the end leads to `onCardsShown`, which unlocks the popup and
 * pans along the row.
 */
#include "game/features/draws/CallToArmsBulkWinPopUp.h"

#include "engine/animation/Scheduler.h"
#include "engine/display/Image.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/layout/LayoutData.h"
#include "engine/ui/scrolling/List.h"
#include "game/features/draws/BulkCards.h"
#include "game/features/draws/CTACharacterFullProfileItemRenderer.h"
#include "game/model/cards/CharacterCard.h"
#include "game/model/content/Localization.h"
#include "game/ui/DisplayUtil.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/audio/AudioHelper.h"
#include "game/ui/theme/UITheme.h"

namespace tarrowind {

CallToArmsBulkWinPopUp::CallToArmsBulkWinPopUp(Cards cards, bool useGems, Callback<> onConfirm)
    : PopupBase(NEW_POP_UP_WIDTH, NEW_POP_UP_HEIGHT), _cards(std::move(cards)), _useGems(useGems),
      _onConfirm(std::move(onConfirm))
{
    setTouchable(false);
    // It becomes touchable once the heroes are in.
    setIsTouchableOnAnimateInComplete(false);
}

void CallToArmsBulkWinPopUp::onInitialize()
{
    setBackground();

    const auto title = addChild(make<Label>(UITheme::bmFrontenacBoldFortyWhiteCenterTextRenderer,
                                            Localization::getText("callToArmsBulkWinPopUpTitle")));
    setLayoutData(*title, AnchorLayoutData{.top = 22, .horizontalCenter = 0});
    const auto divider = addChild(LobbyAssets::manager().getImage("title-divider"));
    setLayoutData(*divider, AnchorLayoutData{.top = 2, .horizontalCenter = 0, .topAnchorDisplayObject = title});

    _list = addChild(make<List<std::shared_ptr<CharacterCard>>>());
    _list->setName("ctaBulkCards");
    _list->setLayout(HorizontalLayout{.gap = 10, .horizontalAlign = HorizontalAlign::Left});
    _list->setItemRendererType<CTACharacterFullProfileItemRenderer>();
    _list->setSelectable(false);
    // Tiles are made by the list as needed, so each is hooked up when it is added. Its index is
    // read when it reports, not here.
    _list->rendererAdded.add(*this, [this](ItemRenderer<std::shared_ptr<CharacterCard>>& renderer) {
        auto& tile = static_cast<CTACharacterFullProfileItemRenderer&>(renderer);
        tile.onFadeInComplete = [this, &tile] { onTileAppeared(tile.index()); };
    });
    setLayoutData(*_list, AnchorLayoutData{.top = 8, .right = 10, .left = 10, .topAnchorDisplayObject = divider});
    _list->setHeight(CTACharacterFullProfileItemRenderer::HEIGHT);

    _pack = addChild(make<AnimatedBulkCard>(_useGems));
    setLayoutData(*_pack, centerInParent());

    const auto confirm = addChild(createButtonWithStyle(UITheme::BUTTON_BLUE_STYLE));
    confirm->setName("ctaBulkConfirm");
    confirm->setLabel(Localization::getText("confirm"));
    confirm->onTriggered.add(*this, [this] {
        AudioHelper::instance().playAudio(AudioHelper::SELECT);
        // The screen starts its way back while this closes.
        if (_onConfirm)
            _onConfirm();
        close();
    });
    setLayoutData(*confirm, AnchorLayoutData{.bottom = 20, .horizontalCenter = 0});
}

void CallToArmsBulkWinPopUp::onAddedToStage()
{
    PopupBase::onAddedToStage();
    // Everything stays hidden during the entrance; `onAnimateInComplete` then shows the pack
    // alone.
    setChildrenVisibility(false);
}

void CallToArmsBulkWinPopUp::onAnimateInComplete()
{
    _pack->setVisible(true);
    // Connected before the start, so that the end of the opening can't be missed.
    _pack->animationCompleteSignal.addOnce(*this, &CallToArmsBulkWinPopUp::onPackOpened);
    _pack->startAnimation();
}

void CallToArmsBulkWinPopUp::onPackOpened()
{
    DisplayUtil::screenFlash(*this, 0, 0.4);
    setChildrenVisibility(true);
    _pack->setVisible(false);
    // Without cards no tile would ever report, and the popup would stay untouchable.
    if (_cards.empty())
        onCardsShown();
    else
        addIds(0);
}

void CallToArmsBulkWinPopUp::addIds(std::size_t index)
{
    _list->addItem(_cards.at(index));
    // Ten cards take 9 × 0.15 = 1.35 seconds from the first to the last.
    if (index + 1 < _cards.size())
        mainScheduler().delayCall(*this, SECONDS_BETWEEN_CARDS, [this, index] { addIds(index + 1); });
}

void CallToArmsBulkWinPopUp::onTileAppeared(int index)
{
    // With ten cards this is 5, the last position that animates; with three cards it is 2.
    const int last =
        std::min(CTACharacterFullProfileItemRenderer::LAST_ANIMATED_POSITION, static_cast<int>(_cards.size()) - 1);
    // A tile needs at least 0.45 seconds to appear and the next card follows after 0.15, so a
    // missing next renderer means that the view ends here, not that the card is still to come.
    if (index >= last || !_list->rendererAt(index + 1))
        onCardsShown();
}

void CallToArmsBulkWinPopUp::onCardsShown()
{
    // Being touchable doubles as the mark that this has run, so later reports don't start the pan
    // again.
    if (touchable())
        return;
    setTouchable(true);
    // The scroll range is read next and has to include the cards added last.
    _list->validate();
    const double range = _list->maxHorizontalScrollPosition();
    // A row 200 points wider than its view pans for 10 seconds; one that fits doesn't move.
    if (range > 0)
        _list->scrollToPosition(range, NaN, range * PAN_SECONDS_PER_POINT);
}

} // namespace tarrowind
