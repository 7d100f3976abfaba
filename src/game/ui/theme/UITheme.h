#pragma once

#include "engine/display/SlicedImage.h"
#include "engine/ui/Theme.h"
#include "engine/ui/controls/TextRenderer.h"

namespace tarrowind {

class Button;
class ExtendedAssetManager;
class LayoutGroup;
class StyleSheet;

/// The look of the game's controls, and the fonts, frames and filter that many screens share.
///
/// Style names work on a `Button` or `LayoutGroup` itself, not on a subclass: that calls the initializer.
/// Each `...TextRenderer` is a factory as it stands: `createLabel(UITheme::statsTextRenderer)`.
class UITheme final : public Theme {
public:
    using Renderer = std::shared_ptr<TextRenderer>;

    static constexpr char BUTTON_RED_STYLE[] = "buttonRedStyle";
    static constexpr char BUTTON_BLUE_STYLE[] = "buttonBlueStyle";
    static constexpr char BUTTON_GRAY_STYLE[] = "buttonGrayStyle";
    static constexpr char BUTTON_CLOSE_STYLE[] = "buttonCloseStyle";
    static constexpr char BUTTON_BACK_STYLE[] = "buttonBackStyle";
    static constexpr char BUTTON_EXIT_STYLE[] = "buttonExitStyle";
    static constexpr char BUTTON_PROTECT_STYLE[] = "buttonProtectStyle";
    static constexpr char BUTTON_ENCHANT_STYLE[] = "buttonEnchantStyle";
    static constexpr char BUTTON_EVOLVE_STYLE[] = "buttonEvolveStyle";
    static constexpr char BUTTON_REPEAT_BATTLE_STYLE[] = "buttonRepeatBattleStyle";
    static constexpr char BUTTON_HELP_STYLE[] = "buttonHelpStyle";
    static constexpr char BUTTON_GAME_SERVICES_STYLE[] = "buttonGameCenterStyle";
    static constexpr char BUTTON_LOCAL_ACCOUNT_STYLE[] = "buttonLocalAccountStyle";
    static constexpr char BUTTON_QUICK_COMBAT_STYLE[] = "buttonQuickCombatStyle";
    /// For a `ToggleButton`.
    static constexpr char BUTTON_MULTI_TEAM_STYLE[] = "buttonMultiTeamStyle";
    static constexpr char LAYOUT_GROUP_BORDER_STYLE[] = "layoutGroupBorderStyle";

    static constexpr std::uint32_t GREY = 0x868686;
    /// The tint of a disabled skin.
    static constexpr std::uint32_t MID_GREY = 0x808080;

    /// Made on first use.
    static UITheme& instance();

    /// Builds the style sheets with the present fonts.
    void preLoaderInit();
    /// Builds them again, and fills the style table. The lobby pack must be loaded.
    void mainAssetsInit();

    /// The darkened look of what is disabled.
    static std::shared_ptr<Filter> HALF_BRIGHTNESS_FILTER();

    static Scale9Textures boxBorderTextures();
    static Scale9Textures menuBackgroundFadeUpTextures();
    static Scale9Textures bannerBorderTextures();
    static Scale3Textures levelFadeBoxBackgroundTextures();

    static Renderer bmFrontenacBoldFortyWhiteCenterTextRenderer();
    static Renderer bmFrontenacTwentyWhiteCenterTextRenderer();
    static Renderer bmRobotoFifteenWhiteLeftTextRenderer();
    static Renderer bmRobotoTwentyGoldBoldLeftTextRenderer();
    static Renderer bmRobotoTwentyGreenBoldLeftTextRenderer();
    static Renderer bmRobotoFifteenPinkLeftTextRenderer();
    static Renderer bmRobotoFifteenBlueLeftTextRenderer();
    static Renderer bmFrontenacTwentyNineWhiteLeftTextRenderer();
    static Renderer bmFrontenacEighteenWhiteLeftTextRenderer();
    static Renderer bmFrontenacTwentyFourWhiteCenterTextRenderer();
    static Renderer bmRobotoTwentyFourWhiteCenterTextRenderer();
    static Renderer bmFrontenacTwentyFiveWhiteBoldLeftTextRenderer();
    static Renderer bmFrontenacFifteenWhiteCenterTextRenderer();
    static Renderer bmFrontenacTwentyWhiteBoldLeftTextRenderer();

    // Styled text. The classes are in `UIThemeTexts.cpp`.
    static Renderer levelMultiLineTextRenderer();
    static Renderer levelUpPopUpTextRenderer();
    static Renderer statsTextRenderer();
    static Renderer mailTextRenderer();
    static Renderer lightDarkRobotoTextRenderer();
    static Renderer lightDarkFrontenacTextRenderer();

    // These need only the embedded pack.
    static void redButtonInitializer(Button& button);
    static void blueButtonInitializer(Button& button);
    static void grayButtonInitializer(Button& button);
    static void closeButtonInitializer(Button& button);
    /// The close button's skins, without its sound.
    static void setCloseButtonSkins(Button& button);

    /// The image, its "-pressed" form and its greyed form, from the lobby pack or from another.
    static void setButtonCommonSkins(Button& button, const std::string& image);
    static void setButtonCommonSkins(Button& button, const std::string& image, ExtendedAssetManager& pack);

    /// Makes the group a bordered box with those margins in its parent's anchor layout.
    static void customBorderInitializer(LayoutGroup& group, double left = 21, double right = 21, double top = 250,
                                        double bottom = 25);

private:
    struct StyleSheets {
        std::shared_ptr<const StyleSheet> levelBanner;
        std::shared_ptr<const StyleSheet> levelUpPopUp;
        std::shared_ptr<const StyleSheet> stats;
        std::shared_ptr<const StyleSheet> mail;
        std::shared_ptr<const StyleSheet> lightDarkRoboto;
        std::shared_ptr<const StyleSheet> lightDarkFrontenac;
    };

    static StyleSheets buildStyleSheets();
    void fillStyleTable();

    StyleSheets _sheets = buildStyleSheets();
    std::shared_ptr<Filter> _halfBrightnessFilter;
};

} // namespace tarrowind
