/*
 * Builds one sheet with the menu theme's styled buttons, a bordered box and a scroller, and checks
 * that the buttons received their skins. Controls go through addStyled, which gives them the name
 * of their style. Two frames are then run before the picture is taken and the scroll bar is
 * measured, as both need a finished layout.
 */
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/ui/scrolling/ScrollContainer.h"
#include "game/ui/SpriteBase.h"
#include "game/ui/layout/LayoutWrappers.h"
#include "game/ui/theme/CustomScrollBar.h"
#include "game/ui/theme/UITheme.h"
#include "support/driver/Journey.h"

namespace tarrowind {
namespace {

// The style's name is set before the parent takes the control, so that it joins the tree with the
// name already on it.
template <class T>
std::shared_ptr<T> addStyled(Container& parent, const char* style)
{
    auto control = make<T>();
    control->addStyleName(style);
    return parent.addChild(control);
}

// A texture or text that a style lacks would be reported, and fail this.
TEST_F(Journey, EveryStyleOfTheMenusHasItsArt)
{
    game.start();
    const auto sheet = game.stage().addChild(make<SpriteBase>());
    sheet->setLayout(AnchorLayout{});
    sheet->setBackgroundSkin(make<Scale9Image>(UITheme::menuBackgroundFadeUpTextures()));

    const auto buttons = sheet->addChild(make<LayoutGroup>(TiledRowsLayout{.requestedColumnCount = 5}));
    for (const char* style :
         {UITheme::BUTTON_RED_STYLE, UITheme::BUTTON_BLUE_STYLE, UITheme::BUTTON_GRAY_STYLE,
          UITheme::BUTTON_CLOSE_STYLE, UITheme::BUTTON_BACK_STYLE, UITheme::BUTTON_ENCHANT_STYLE,
          UITheme::BUTTON_EVOLVE_STYLE, UITheme::BUTTON_REPEAT_BATTLE_STYLE, UITheme::BUTTON_HELP_STYLE,
          UITheme::BUTTON_GAME_SERVICES_STYLE, UITheme::BUTTON_LOCAL_ACCOUNT_STYLE, UITheme::BUTTON_QUICK_COMBAT_STYLE})
        EXPECT_TRUE(addStyled<Button>(*buttons, style)->defaultSkin()) << style;
    EXPECT_TRUE(addStyled<ToggleButton>(*buttons, UITheme::BUTTON_MULTI_TEAM_STYLE)->defaultSelectedSkin());
    EXPECT_TRUE(addStyled<AnchorButton>(*buttons, UITheme::BUTTON_BLUE_STYLE)->defaultSkin());
    // A style name counts per class of control: the red style gives a Button its skin, but an
    // AnchorButton none.
    EXPECT_FALSE(addStyled<AnchorButton>(*buttons, UITheme::BUTTON_RED_STYLE)->defaultSkin());
    // Child 0 is the red button, the first of the list above. A down skin that is no Image makes
    // the reference cast throw, which fails the test too.
    EXPECT_EQ(dynamic_cast<Image&>(*dynamic_cast<Button&>(*buttons->getChildAt(0)).downSkin()).color(), 0x763939u);

    const auto box = addStyled<AnchorLayoutGroup>(*sheet, UITheme::LAYOUT_GROUP_BORDER_STYLE);
    setLayoutData(*box, AnchorLayoutData{.top = 400});
    const auto scroller = box->addChild(make<ScrollContainer>());
    setLayoutData(*scroller, fillParent(10));
    scroller->setScrollBarDisplayMode(ScrollBarDisplayMode::Fixed);
    scroller->addChild(make<Scale9Image>(UITheme::bannerBorderTextures()))->setSize(300, 400);
    scroller->addChild(make<Scale3Image>(UITheme::levelFadeBoxBackgroundTextures()))->setPosition(400, 300);
    // Further than the content goes, so the position has to be held at the end of its range. The
    // thumb's bottom then meets the bar's, as checked below.
    scroller->setVerticalScrollPosition(1000);
    game.runFrames(2);
    game.screenshot("theme");

    const auto bar = game.find<CustomScrollBar>();
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->thumb().height(), 34);
    EXPECT_EQ(bar->thumb().bounds().bottom(), bar->height());
}

} // namespace
} // namespace tarrowind
