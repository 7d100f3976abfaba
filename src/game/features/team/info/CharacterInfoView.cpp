/*
 * Lays out a card's screen: the title at the top, and below it the card's window and a column of
 * tabs, side by side and scaled together. Choosing a tab shows the panel registered under the same
 * id, so tab ids and screen ids must match. The requests to enchant, go back or close are all sent
 * from handlers set here. Once the screen is complete it may start a tutorial, which the window
 * then carries on.
 */
#include "game/features/team/info/CharacterInfoView.h"

#include "engine/display/Image.h"
#include "engine/display/SlicedImage.h"
#include "engine/ui/ScreenNavigator.h"
#include "engine/ui/controls/TabBar.h"
#include "engine/ui/controls/ToggleButton.h"
#include "engine/ui/layout/LayoutData.h"
#include "game/core/Constants.h"
#include "game/features/team/info/CharacterInfoDetails.h"
#include "game/features/team/info/CharacterInfoWindow.h"
#include "game/model/cards/CharacterCard.h"
#include "game/model/cards/LeaderSkillVO.h"
#include "game/model/cards/Skill.h"
#include "game/shell/menu/MenuSwitch.h"
#include "game/shell/tutorial/Tutorial.h"
#include "game/ui/MenuParts.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/ExtendedAssetManager.h"
#include "game/ui/controls/cards/SkillButtons.h"
#include "game/ui/theme/UITheme.h"

namespace tarrowind {

CharacterInfoView::CharacterInfoView(std::shared_ptr<CharacterCard> card) : MenuContent(true), _card(std::move(card))
{
    setAlpha(0);
    setLayout(AnchorLayout{});
}

void CharacterInfoView::onInitialize()
{
    MenuParts::fillTitle(*addChild(make<LayoutGroup>()), _card->name());

    const auto content =
        addChild(make<LayoutGroup>(HorizontalLayout{.gap = GAP, .verticalAlign = VerticalAlign::Justify}));
    // The full width is 540 + 10 + 340 = 890. A further column would have to be added to this sum,
    // or the scale would be worked out for too narrow a content.
    content->setScale(MenuParts::scaleToFit(WINDOW_WIDTH + GAP + DETAILS_WIDTH));
    setLayoutData(*content, AnchorLayoutData{.top = MenuParts::TITLE_HEIGHT, .bottom = 14, .horizontalCenter = 0});

    _window = content->addChild(make<CharacterInfoWindow>(_card));
    _window->setWidth(WINDOW_WIDTH);
    // The window only reports the click. The menu switch is requested here, with the card passed
    // along.
    _window->enchantButtonClickedSignal.add(*this,
                                            [this] { requestMenuSwitch(*this, MenuId::ENCHANT, {.card = _card}); });
    content->addChild(createDetailsColumn());

    addChild(MenuParts::createCloseButton())->onTriggered.add(*this, [this] { goToMainMenu(); });
    addChild(MenuParts::createBackButton())->onTriggered.add(*this, [this] {
        requestMenuSwitch(*this, MenuId::PREVIOUS, {}, true);
    });
}

std::shared_ptr<LayoutGroup> CharacterInfoView::createDetailsColumn()
{
    using Details = CharacterInfoDetails;
    auto column = make<LayoutGroup>(VerticalLayout{.horizontalAlign = HorizontalAlign::Justify});
    column->setBackgroundSkin(make<Scale9Image>(UITheme::menuBackgroundFadeUpTextures()));
    column->setWidth(DETAILS_WIDTH);

    _tabBar = column->addChild(make<TabBar>());
    _panels = column->addChild(make<ScreenNavigator>());
    setLayoutData(*_panels, VerticalLayoutData{.percentHeight = 100});
    // All three panels are registered, even one whose tab is left out below; without a tab,
    // nothing here shows it.
    for (const char* id : {Details::SKILL_DETAILS, Details::LEADER_SKILL_DETAILS, Details::STORY_DETAILS})
        _panels->addScreen(id, make<Details>(_card, id, 0, 0));

    std::vector<TabItem> tabs;
    // createTabIcon() reads the skill without a null test, so a skill's tab may be offered only if
    // the card has that skill. A card with neither gets the story tab alone.
    if (_card->skill())
        tabs.push_back({Details::SKILL_DETAILS, ""});
    if (_card->hasLeaderSkill())
        tabs.push_back({Details::LEADER_SKILL_DETAILS, ""});
    tabs.push_back({Details::STORY_DETAILS, ""});

    // The initializer and the handler are set before the items, so that they are in place for the
    // first tabs and for any selection that setItems() makes.
    _tabBar->setTabInitializer([this](ToggleButton& tab, int) {
        MenuParts::skinTab(tab);
        tab.setDefaultIcon(createTabIcon(tab.name()));
    });
    _tabBar->changed.add(*this, [this] { _panels->showScreen(_tabBar->selectedItem()->id); });
    _tabBar->setItems(std::move(tabs));
    return column;
}

std::shared_ptr<DisplayObject> CharacterInfoView::createTabIcon(const std::string& id) const
{
    if (id == CharacterInfoDetails::STORY_DETAILS)
        return LobbyAssets::manager().getImage("button_bio");

    // The two kinds of skill button share a base, so the scaling and the touch lock below serve
    // both. The icon takes no touches, which leaves them to the tab around it.
    std::shared_ptr<SkillButtonImageBase> icon;
    if (id == CharacterInfoDetails::SKILL_DETAILS) {
        icon = make<SkillImageButton>();
        icon->setSkill(_card->skill()->id());
    } else {
        icon = make<LeaderSkillImageButton>();
        icon->setSkill(_card->leaderSkill()->id());
    }
    icon->setScale(TAB_ICON_SCALE);
    icon->setTouchable(false);
    return icon;
}

void CharacterInfoView::onCreationComplete()
{
    // The order matters: the step is shown only if the tutorial was activated, and the window's
    // part is hooked up only if the step was shown.
    if (Tutorial::activateTutorial(Constants::TUTORIAL_ACTIVATE_CHARACTER_INFO) &&
        Tutorial::showStep(Constants::TUTORIAL_STEP_CHARACTER_INFO_START_DIALOGUE))
        Tutorial::onStepComplete({*_window, &CharacterInfoWindow::showTutorial});
}

} // namespace tarrowind
