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
    _list = _content->addChild(make<TarotCardList>());
    _info = _content->addChild(make<TarotCardInfo>());
    _list->addEventListener(TarotCardList::TAROT_BUTTON_CLICKED, *this,
                            [this](const TarotCardList::ButtonClickedEvent& event) { _info->setInfo(event.card); });

    addChild(MenuParts::createCloseButton())->onTriggered.add(*this, [this] { goToMainMenu(); });
    addChild(MenuParts::createBackButton())->onTriggered.add(*this, [this] {
        requestMenuSwitch(*this, MenuId::PREVIOUS, {}, true, false);
    });
}

void SwapTarotCardView::onAddedToStage()
{
    MenuContent::onAddedToStage();
    MenuParts::fillTitle(*_titleGroup, Localization::getText("activeCard"));
    _list->setUpList();

    const auto& profile = signedInProfile();
    auto shown = profile.equippedTarotCard();
    if (!shown && !profile.tarotCards().empty())
        shown = profile.tarotCards().front();
    if (shown)
        _info->setInfo(shown);
}

void SwapTarotCardView::setUpLayout()
{
    // The content is as wide as it may be, but never wider than the screen leaves it.
    const double available = DeviceHelper::gameWidth() - 60;
    const double width = std::min(MAX_CONTENT_WIDTH, available);
    _info->setWidth(std::min(TarotCardInfo::MAX_WIDTH, width - TarotCardList::WIDTH - GAP));
    setLayoutData(*_content, AnchorLayoutData{
                                 .top = 5, .bottom = 25, .horizontalCenter = 0, .topAnchorDisplayObject = _titleGroup});
}

} // namespace tarrowind
