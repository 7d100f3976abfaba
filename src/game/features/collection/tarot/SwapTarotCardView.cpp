/*
 * Joins a list of tarot cards to a panel that shows one of them. A card picked in the list arrives
 * as an event and is handed on to the panel's setInfo. The parts are built in onInitialize, while
 * arriving on the stage fills the title and the list from the profile and settles which card is
 * shown first. setUpLayout shares the width between the two halves.
 */
#include "game/features/collection/tarot/SwapTarotCardView.h"

#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/LayoutData.h"
#include "game/features/collection/tarot/TarotCardInfo.h"
#include "game/features/collection/tarot/TarotCardList.h"
#include "game/model/content/Localization.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/PlayerProfile.h"
#include "game/ui/MenuParts.h"
#include "game/utils/DeviceHelper.h"

#include <algorithm>
#include <cmath>

namespace tarrowind {

SwapTarotCardView::SwapTarotCardView() : MenuContent(true)
{
    setAlpha(0);
    setLayout(AnchorLayout{});
}

void SwapTarotCardView::onInitialize()
{
    _titleGroup = addChild(make<LayoutGroup>());
    setLayoutData(*_titleGroup, AnchorLayoutData{.top = 30, .horizontalCenter = 0});

    _content = addChild(make<LayoutGroup>(HorizontalLayout{.gap = GAP}));
    _content->setName("tarotContent");
    _list = _content->addChild(make<TarotCardList>());
    _info = _content->addChild(make<TarotCardInfo>());
    _list->addEventListener(TarotCardList::TAROT_BUTTON_CLICKED, *this,
                            [this](const TarotCardList::ButtonClickedEvent& event) { _info->setInfo(event.card); });

    _closeButton = addChild(MenuParts::createCloseButton());
    _closeButton->onTriggered.add(*this, [this] { goToMainMenu(); });
    setLayoutData(*_closeButton, AnchorLayoutData{.top = CORNER_MARGIN, .right = CORNER_MARGIN});
    _backButton = addChild(MenuParts::createBackButton());
    _backButton->onTriggered.add(*this, [this] { requestMenuSwitch(*this, MenuId::PREVIOUS, {}, true, false); });
    setLayoutData(*_backButton, AnchorLayoutData{.right = BACK_GAP,
                                                 .verticalCenter = 0,
                                                 .rightAnchorDisplayObject = _closeButton,
                                                 .verticalCenterAnchorDisplayObject = _closeButton});
}

void SwapTarotCardView::onAddedToStage()
{
    MenuContent::onAddedToStage();
    MenuParts::fillTitle(*_titleGroup, Localization::getText("activeCard"));
    _list->setUpList();

    const auto& profile = signedInProfile();
    // The equipped card comes first, or else the first of the profile's cards. With neither, the
    // panel is left alone, because its setInfo reads the card's id at once and needs a real card.
    auto shown = profile.equippedTarotCard();
    if (!shown && !profile.tarotCards().empty())
        shown = profile.tarotCards().front();
    if (shown)
        _info->setInfo(shown);
}

void SwapTarotCardView::setUpLayout()
{
    // As wide as it may be; narrowed only when that would fill the whole view.
    const double viewWidth = std::isnan(width()) ? DeviceHelper::gameWidth() : width();
    const double content = MAX_CONTENT_WIDTH >= viewWidth ? viewWidth - NARROWED_MARGIN : MAX_CONTENT_WIDTH;
    // The list keeps its fixed width and the panel takes what is left. A view 1000 wide gives 865
    // - 315 - 10 = 540 for the panel; one 800 wide is narrowed to 740 first, which leaves 415.
    _info->setWidth(std::min(TarotCardInfo::MAX_WIDTH, content - TarotCardList::WIDTH - GAP));
    setLayoutData(*_content, AnchorLayoutData{
                                 .top = 5, .bottom = 25, .horizontalCenter = 0, .topAnchorDisplayObject = _titleGroup});
}

} // namespace tarrowind
