/*
 * Gives controls their skins, labels and tap sounds through initializer functions registered under
 * style names, and keeps the style sheets and a shared filter in one instance. Start-up has two
 * stages: the first builds only the sheets, the second rebuilds them and registers the
 * initializers. The initializers lean on a few helpers that find images by name in an asset pack
 * and derive the disabled look by tinting.
 */
#include "game/ui/theme/UITheme.h"

#include "engine/render/Filter.h"
#include "engine/ui/scrolling/ListBase.h"
#include "engine/ui/scrolling/ScrollContainer.h"
#include "game/core/Globals.h"
#include "game/model/content/Localization.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/audio/AudioHelper.h"
#include "game/ui/layout/LayoutWrappers.h"
#include "game/ui/theme/CustomScrollBar.h"
#include "game/utils/DeviceHelper.h"

namespace tarrowind {

namespace {

// The tint is set on the image itself, so this relies on getImage giving a separate image each
// time: genericButtonInitializer asks for "button" twice, with two different tints.
std::shared_ptr<Image> tintedImage(ExtendedAssetManager& pack, std::string_view name, std::uint32_t tint)
{
    auto image = pack.getImage(name);
    image->setColor(tint);
    return image;
}

// The pack needs a second picture named after the first: "button_fightAgain" goes with
// "button_fightAgain-pressed". No disabled skin is set here; setButtonCommonSkins adds one.
void setPlainSkins(Button& button, const std::string& image, ExtendedAssetManager& pack)
{
    button.setDefaultSkin(pack.getImage(image));
    button.setDownSkin(pack.getImage(image + "-pressed"));
}

// The listener keeps a view, not a copy, of the sound's name, so the characters must live as long
// as the button. The callers pass AudioHelper constants.
void playOnTap(Button& button, std::string_view sound)
{
    button.onTriggered.add(button, [sound] { AudioHelper::instance().playAudio(sound); });
}

void genericButtonInitializer(Button& button, std::uint32_t tint)
{
    // Halves the three colour channels in one step. The mask clears the bit that each channel's
    // shift pushes into the next one: 0xED7272 shifts to 0x76B939 and is masked to 0x763939.
    // Without it, the green channel would come out as 0xB9 instead of 0x39.
    const std::uint32_t halfTint = tint >> 1 & 0x7F7F7F;
    auto& pack = EmbeddedAssets::manager();
    button.setDefaultSkin(tintedImage(pack, "button", tint));
    button.setDownSkin(tintedImage(pack, "button-pressed", halfTint));
    // The same grey whatever the tint, so disabled red and blue buttons look alike.
    button.setDisabledSkin(tintedImage(pack, "button", UITheme::MID_GREY));
    button.setLabelFactory(TextRenderUtils::createRenderer(FontHelper::FRONTENAC_BOLD_DESC(), 24));
    button.setLabelOffset(0, -1);
    button.setLabelFilter(BlurFilter::createDropShadow(2));
    playOnTap(button, AudioHelper::SELECT);
}

void enchantButtonInitializer(Button& button)
{
    UITheme::setButtonCommonSkins(button, "button-enchant");
    playOnTap(button, AudioHelper::SELECT);
}

void evolveButtonInitializer(Button& button)
{
    UITheme::setButtonCommonSkins(button, "button_evolve");
    playOnTap(button, AudioHelper::SELECT);
}

// Takes its pictures from the battle pack instead of the default lobby pack, and adds no tap
// sound.
void exitButtonInitializer(Button& button)
{
    UITheme::setButtonCommonSkins(button, "button_exit", BattleAssets::manager());
}

void protectButtonInitializer(Button& button)
{
    UITheme::setButtonCommonSkins(button, "button_protect", BattleAssets::manager());
}

void backButtonInitializer(Button& button)
{
    UITheme::setButtonCommonSkins(button, "button-back");
    playOnTap(button, AudioHelper::BACK);
}

void repeatBattleButtonInitializer(Button& button)
{
    // Only the plain skins are set, so this style brings no greyed picture for a disabled button.
    setPlainSkins(button, "button_fightAgain", LobbyAssets::manager());
    button.setLabelFactory(TextRenderUtils::createCenteredRenderer(FontHelper::ROBOTO_BOLD_DESC(), 20));
    button.setLabelOffset(0, 43);
    playOnTap(button, AudioHelper::SELECT);
}

void helpButtonInitializer(Button& button)
{
    UITheme::setButtonCommonSkins(button, "button_help");
}

void gameCenterButtonInitializer(Button& button)
{
    // Each platform has its own picture, and the embedded pack must hold the "-pressed" form of
    // both.
    setPlainSkins(button, DeviceHelper::isIOS() ? "button_connect" : "button_connect_android",
                  EmbeddedAssets::manager());
}

void localAccountButtonInitializer(Button& button)
{
    UITheme::setButtonCommonSkins(button, "button_localAccount");
}

void quickCombatButtonInitializer(Button& button)
{
    UITheme::setButtonCommonSkins(button, "button_quickCombat");
    button.setLabelFactory(TextRenderUtils::createRenderer(FontHelper::FRONTENAC_BOLD_DESC(), 15, 0x777361));
    // The text is looked up when the style is applied; a button that already exists does not
    // follow a later change of language.
    button.setLabel(Localization::getText("quickCombatButtonText"));
    button.setLabelOffset(-28, -1);
}

// The picture keeps its own colours only while selected. Unselected and disabled buttons share the
// same grey tint, so they cannot be told apart by their skin.
void multiTeamButtonInitializer(ToggleButton& button)
{
    auto& pack = LobbyAssets::manager();
    button.setDefaultSelectedSkin(pack.getImage("button_multiTeam"));
    button.setDefaultSkin(tintedImage(pack, "button_multiTeam", UITheme::MID_GREY));
    button.setDisabledSkin(tintedImage(pack, "button_multiTeam", UITheme::MID_GREY));
    button.setLabelFactory(TextRenderUtils::createRenderer(FontHelper::FRONTENAC_BOLD_DESC(), 15, 0x000000));
    button.setLabelOffset(0, -1);
}

// Serves as a factory, so each scroller gets a bar of its own.
std::shared_ptr<ScrollBar> customScrollBar()
{
    auto bar = make<CustomScrollBar>();
    bar->track().setDefaultSkin(LobbyAssets::manager().getScale9Image("scroll-bar", 1, 4, 2, 40));
    bar->thumb().setDefaultSkin(LobbyAssets::manager().getImage("scroll-icon"));
    return bar;
}

void verticalScrollBarInitializer(Scroller& scroller)
{
    scroller.setVerticalScrollBarFactory(customScrollBar);
}

// The style table calls an initializer with the control alone, and default arguments do not belong
// to a function's type. This wrapper supplies the call that brings in the default margins of
// customBorderInitializer.
void layoutGroupBorderInitializer(LayoutGroup& group)
{
    UITheme::customBorderInitializer(group);
}

} // namespace

UITheme& UITheme::instance()
{
    return global<UITheme>();
}

// Leaves the style table alone. Until mainAssetsInit has run, a button can still be dressed by
// calling one of the public static initializers directly.
void UITheme::preLoaderInit()
{
    _sheets = buildStyleSheets();
}

void UITheme::mainAssetsInit()
{
    // Replaces the pointers, not the sheets behind them: a text renderer made earlier holds its
    // own shared pointer and keeps its old look.
    _sheets = buildStyleSheets();
    fillStyleTable();
}

void UITheme::fillStyleTable()
{
    setInitializerForClass<Button>(redButtonInitializer, BUTTON_RED_STYLE);
    setInitializerForClass<Button>(blueButtonInitializer, BUTTON_BLUE_STYLE);
    setInitializerForClass<Button>(grayButtonInitializer, BUTTON_GRAY_STYLE);
    setInitializerForClass<Button>(closeButtonInitializer, BUTTON_CLOSE_STYLE);
    setInitializerForClass<Button>(enchantButtonInitializer, BUTTON_ENCHANT_STYLE);
    setInitializerForClass<Button>(evolveButtonInitializer, BUTTON_EVOLVE_STYLE);
    setInitializerForClass<Button>(exitButtonInitializer, BUTTON_EXIT_STYLE);
    setInitializerForClass<Button>(protectButtonInitializer, BUTTON_PROTECT_STYLE);
    setInitializerForClass<Button>(backButtonInitializer, BUTTON_BACK_STYLE);
    setInitializerForClass<Button>(repeatBattleButtonInitializer, BUTTON_REPEAT_BATTLE_STYLE);
    setInitializerForClass<Button>(helpButtonInitializer, BUTTON_HELP_STYLE);
    setInitializerForClass<Button>(gameCenterButtonInitializer, BUTTON_GAME_SERVICES_STYLE);
    setInitializerForClass<Button>(localAccountButtonInitializer, BUTTON_LOCAL_ACCOUNT_STYLE);
    // Registered without a style name, so lists and scroll containers need not ask for this scroll
    // bar.
    setInitializerForClass<ListBase>(verticalScrollBarInitializer);
    setInitializerForClass<ScrollContainer>(verticalScrollBarInitializer);
    setInitializerForClass<LayoutGroup>(layoutGroupBorderInitializer, LAYOUT_GROUP_BORDER_STYLE);
    setInitializerForClass<Button>(quickCombatButtonInitializer, BUTTON_QUICK_COMBAT_STYLE);
    setInitializerForClass<ToggleButton>(multiTeamButtonInitializer, BUTTON_MULTI_TEAM_STYLE);
    // The entries for Button do not reach its subclass, so AnchorButton needs its own. Only the
    // styles repeated here work on it; another one must be added before use.
    setInitializerForClass<AnchorButton>(blueButtonInitializer, BUTTON_BLUE_STYLE);
    setInitializerForClass<AnchorButton>(closeButtonInitializer, BUTTON_CLOSE_STYLE);
    setInitializerForClass<AnchorButton>(backButtonInitializer, BUTTON_BACK_STYLE);
    setInitializerForClass<AnchorLayoutGroup>(layoutGroupBorderInitializer, LAYOUT_GROUP_BORDER_STYLE);
}

// One filter is made on the first call and handed to all callers, so adjusting the returned object
// would change the look of everything that wears it.
std::shared_ptr<Filter> UITheme::HALF_BRIGHTNESS_FILTER()
{
    // A reference to the member, so that the assignment below is kept for the next call.
    auto& shared = instance()._halfBrightnessFilter;
    if (!shared) {
        const auto filter = make<ColorMatrixFilter>();
        filter->adjustBrightness(-0.5);
        shared = filter;
    }
    return shared;
}

// Also the frame behind customBorderInitializer, so a change here reaches the groups with that
// border.
Scale9Textures UITheme::boxBorderTextures()
{
    return LobbyAssets::manager().getScale9Textures("box-stats", 5, 7.5, 26, 21.5);
}

Scale9Textures UITheme::menuBackgroundFadeUpTextures()
{
    return LobbyAssets::manager().getScale9Textures("menu-BG", 12.5, 19, 35, 21);
}

Scale9Textures UITheme::bannerBorderTextures()
{
    return LobbyAssets::manager().getScale9Textures("bannerBorder", 20, 20, 10, 10);
}

Scale3Textures UITheme::levelFadeBoxBackgroundTextures()
{
    return LobbyAssets::manager().getScale3Textures("lvl-BG-layers", 3, 34);
}

void UITheme::redButtonInitializer(Button& button)
{
    genericButtonInitializer(button, 0xED7272);
}

void UITheme::blueButtonInitializer(Button& button)
{
    genericButtonInitializer(button, 0x72AADC);
}

void UITheme::grayButtonInitializer(Button& button)
{
    genericButtonInitializer(button, 0x595A5A);
}

// The skins are set by a separate method so that a caller can have the look without the sound.
void UITheme::closeButtonInitializer(Button& button)
{
    setCloseButtonSkins(button);
    playOnTap(button, AudioHelper::BACK);
}

void UITheme::setCloseButtonSkins(Button& button)
{
    auto& pack = EmbeddedAssets::manager();
    // The two names differ in the case of the B, so setPlainSkins, which appends "-pressed" to a
    // single name, cannot be used here.
    button.setDefaultSkin(pack.getImage("close-Button"));
    button.setDownSkin(pack.getImage("close-button-pressed"));
    button.setDisabledSkin(tintedImage(pack, "close-Button", MID_GREY));
}

void UITheme::setButtonCommonSkins(Button& button, const std::string& image)
{
    setButtonCommonSkins(button, image, LobbyAssets::manager());
}

void UITheme::setButtonCommonSkins(Button& button, const std::string& image, ExtendedAssetManager& pack)
{
    setPlainSkins(button, image, pack);
    // The disabled look is the normal picture tinted grey, so the pack needs no third picture.
    button.setDisabledSkin(tintedImage(pack, image, MID_GREY));
}

// Meant to run once per group: each call adds another ornament, and it replaces the group's
// layout, background and its own layout data.
void UITheme::customBorderInitializer(LayoutGroup& group, double left, double right, double top, double bottom)
{
    group.setLayout(AnchorLayout{});
    group.setBackgroundSkin(ExtendedAssetManager::getScale9ImageByTextures(boxBorderTextures()));
    const auto ornament = group.addChild(LobbyAssets::manager().getImage("border-deco"));
    // The negative distance lets the ornament hang 5 below the group's bottom edge.
    setLayoutData(*ornament, AnchorLayoutData{.bottom = -5, .horizontalCenter = 0});
    // Designated initializers must follow the order of the struct's members, which is not the
    // order of this method's parameters.
    setLayoutData(group, AnchorLayoutData{.top = top, .right = right, .bottom = bottom, .left = left});
}

} // namespace tarrowind
