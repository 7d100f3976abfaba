/*
 * Supplies the text renderers of the UI theme, either driven by a style sheet or fixed to one
 * font, size, colour and alignment. `buildStyleSheets` turns the CSS templates below into sheets
 * by putting font families in for their numbered placeholders. The sheet-based factories take the
 * matching sheet from the shared instance's `_sheets`, so those must be filled before a renderer
 * is asked for. Each factory makes a new renderer per call and takes no arguments, which lets a
 * control be given the factory itself, as `CardFace` does with its labels.
 */
#include "game/ui/FontHelper.h"
#include "game/ui/theme/HTMLTextBlockRenderer.h"
#include "game/ui/theme/UITheme.h"
#include "game/utils/StringUtils.h"

namespace tarrowind {

namespace {

// The families are filled in when the sheets are built, as they depend on the player's language.

constexpr char LEVEL_BANNER_TEXT_STYLE[] = R"(
    .title { font-family: {0}; color: #ffffff; font-size: 24; text-align: center; leading: -3 }
    .level { font-family: {0}; color: #ffffff; font-size: 46; text-align: center }
    .titleSmall { font-family: {0}; color: #ffffff; font-size: 14; text-align: center; leading: -3 }
    .levelSmall { font-family: {1}; color: #ffffff; font-size: 18; text-align: center }
    .titleSmallTwo { font-family: {0}; color: #ffffff; font-size: 12; text-align: center; leading: -3 }
    .levelSmallTwo { font-family: {1}; color: #ffffff; font-size: 20; text-align: center }
    .enchantTitle { font-family: {0}; color: #306891; font-size: 20; text-align: center; leading: -3 }
    .enchantLevel { font-family: {0}; color: #306891; font-size: 42; text-align: center }
    .darkTitle { font-family: {0}; color: #838487; font-size: 24; text-align: center; leading: -3 }
    .darkLevel { font-family: {0}; color: #838487; font-size: 46; text-align: center })";

// The tag rule `p` sets white 24-point text, while the classes pick out single parts of the
// message in bold at 20. Gems and coins have the same colours here as the rewards in the mail
// sheet, so a change to one belongs in both.
constexpr char LEVEL_UP_POP_UP_TEXT_STYLE[] = R"(
    p { font-family: {0}; color: #ffffff; font-size: 24; text-align: center }
    .staminaText { font-family: {1}; color: #6ca3d8; font-size: 20; text-align: center }
    .newStaminaValueText { font-family: {1}; color: #ffffff; font-size: 20; text-align: center }
    .gemsText { font-family: {1}; color: #7dc7b2; font-size: 20; text-align: center }
    .coinsText { font-family: {1}; color: #ebdc96; font-size: 20; text-align: center })";

// Values are set in bold and titles in the regular face. The leading of -4 draws the lines of
// `.value` and `.title` closer together; `.enchantValue` sets no leading of its own.
constexpr char STAT_TEXT_CSS[] = R"(
    .value { font-family: {1}; color: #ffffff; font-size: 26; text-align: center; leading: -4 }
    .enchantValue { font-family: {1}; color: #51ff91; font-size: 22; text-align: center; letter-spacing: 0 }
    .title { font-family: {0}; color: #ffffff; font-size: 20; text-align: center; leading: -4 })";

// Frontenac is used for all but the time stamp, which is in Roboto italic and grey. Rewards are
// aligned left, the other classes centred.
constexpr char MAIL_TEXT_CSS[] = R"(
    .title { font-family: {3}; color: #ffffff; font-size: 20; text-align: center }
    .mailItemTitle { font-family: {3}; color: #ffffff; font-size: 18; text-align: center }
    .timeStamp { font-family: {2}; color: #838487; font-size: 15; text-align: center }
    .messageText { font-family: {3}; color: #ffffff; font-size: 18; text-align: center }
    .rewardGemText { font-family: {3}; color: #7dc7b2; font-size: 20; text-align: left }
    .rewardCoinText { font-family: {3}; color: #ebdc96; font-size: 20; text-align: left })";

// `.dark` gives a colour alone and the italic classes a family and a colour, so size and alignment
// have to come from the enclosing `p`. Text that uses these classes outside a `p` gets neither
// from this sheet.
constexpr char LIGHT_DARK_ROBOTO_REGULAR_TEXT_CSS[] = R"(
    p { font-family: {0}; color: #ffffff; font-size: 21; text-align: center }
    .dark { color: #838487 }
    .lightItalic { font-family: {2}; color: #ffffff }
    .darkItalic { font-family: {2}; color: #838487 })";

// Light and dark differ in typeface as well as colour: `.light` is bold and `.dark` italic, both
// at 15. `.lightNormal` is the regular face at 21. The `Left` classes repeat `.light` and `.dark`
// with only the alignment changed, so each pair has to be edited together.
constexpr char LIGHT_DARK_FRONTENAC_REGULAR_TEXT_CSS[] = R"(
    .light { font-family: {4}; color: #ffffff; font-size: 15; text-align: center }
    .lightNormal { font-family: {3}; color: #ffffff; font-size: 21; text-align: center }
    .dark { font-family: {5}; color: #838487; font-size: 15; text-align: center }
    .lightLeft { font-family: {4}; color: #ffffff; font-size: 15; text-align: left }
    .darkLeft { font-family: {5}; color: #838487; font-size: 15; text-align: left })";

// Fills a template with the families that `FontHelper` gives at this moment; a sheet already built
// doesn't follow a later change of language.
std::shared_ptr<const StyleSheet> sheetInPresentFonts(std::string_view css)
{
    // The order of the arguments is the numbering all templates rely on: 0 to 2 are Roboto
    // regular, bold and italic, 3 to 5 the same for Frontenac. Thus `{2}` in the mail sheet
    // becomes Roboto italic. A new family goes at the end, or the existing numbers shift. A
    // template may leave some numbers unused, and its CSS braces must come through the formatting
    // untouched.
    return std::make_shared<StyleSheet>(
        StringUtils::format(css, FontHelper::ROBOTO(), FontHelper::ROBOTO_BOLD(), FontHelper::ROBOTO_ITALIC(),
                            FontHelper::FRONTENAC(), FontHelper::FRONTENAC_BOLD(), FontHelper::FRONTENAC_ITALIC()));
}

// Common path of the `bm` factories, for text in a single format without markup. The colour is
// written 0xRRGGBB, without alpha.
UITheme::Renderer plainRenderer(FontDescription font, double size, std::uint32_t color, TextAlign align)
{
    return make<TextRenderer>(TextFormat{std::move(font), size, color}, align);
}

} // namespace

UITheme::StyleSheets UITheme::buildStyleSheets()
{
    // Designated initialisers must keep the order in which `StyleSheets` declares its fields, so a
    // new sheet goes in at the same place in both.
    return {.levelBanner = sheetInPresentFonts(LEVEL_BANNER_TEXT_STYLE),
            .levelUpPopUp = sheetInPresentFonts(LEVEL_UP_POP_UP_TEXT_STYLE),
            .stats = sheetInPresentFonts(STAT_TEXT_CSS),
            .mail = sheetInPresentFonts(MAIL_TEXT_CSS),
            .lightDarkRoboto = sheetInPresentFonts(LIGHT_DARK_ROBOTO_REGULAR_TEXT_CSS),
            .lightDarkFrontenac = sheetInPresentFonts(LIGHT_DARK_FRONTENAC_REGULAR_TEXT_CSS)};
}

UITheme::Renderer UITheme::levelMultiLineTextRenderer()
{
    // The classes of this sheet are named in strings elsewhere: `CardFace` uses `titleSmallTwo`
    // and `levelSmallTwo` for its level label. Renaming one here compiles, but leaves that text
    // without its style.
    return make<HTMLTextBlockRenderer>(instance()._sheets.levelBanner);
}

UITheme::Renderer UITheme::levelUpPopUpTextRenderer()
{
    return make<HTMLTextBlockRenderer>(instance()._sheets.levelUpPopUp);
}

UITheme::Renderer UITheme::statsTextRenderer()
{
    return make<HTMLTextBlockRenderer>(instance()._sheets.stats);
}

UITheme::Renderer UITheme::mailTextRenderer()
{
    return make<HTMLTextBlockRenderer>(instance()._sheets.mail);
}

UITheme::Renderer UITheme::lightDarkRobotoTextRenderer()
{
    return make<HTMLTextBlockRenderer>(instance()._sheets.lightDarkRoboto);
}

UITheme::Renderer UITheme::lightDarkFrontenacTextRenderer()
{
    return make<HTMLTextBlockRenderer>(instance()._sheets.lightDarkFrontenac);
}

UITheme::Renderer UITheme::bmFrontenacBoldFortyWhiteCenterTextRenderer()
{
    // Bold is a font description of its own, not a flag on the format, so the weight is chosen
    // here by the `FontHelper` call.
    return plainRenderer(FontHelper::FRONTENAC_BOLD_DESC(), 40, Tint::WHITE, TextAlign::Center);
}

UITheme::Renderer UITheme::bmFrontenacTwentyWhiteCenterTextRenderer()
{
    return plainRenderer(FontHelper::FRONTENAC_DESC(), 20, Tint::WHITE, TextAlign::Center);
}

UITheme::Renderer UITheme::bmRobotoFifteenWhiteLeftTextRenderer()
{
    return plainRenderer(FontHelper::ROBOTO_DESC(), 15, Tint::WHITE, TextAlign::Left);
}

UITheme::Renderer UITheme::bmRobotoTwentyGoldBoldLeftTextRenderer()
{
    return plainRenderer(FontHelper::ROBOTO_BOLD_DESC(), 20, 0xF0D78E, TextAlign::Left);
}

UITheme::Renderer UITheme::bmRobotoTwentyGreenBoldLeftTextRenderer()
{
    return plainRenderer(FontHelper::ROBOTO_BOLD_DESC(), 20, 0x9BD5D2, TextAlign::Left);
}

UITheme::Renderer UITheme::bmRobotoFifteenPinkLeftTextRenderer()
{
    return plainRenderer(FontHelper::ROBOTO_DESC(), 15, 0xCA90C0, TextAlign::Left);
}

UITheme::Renderer UITheme::bmRobotoFifteenBlueLeftTextRenderer()
{
    // One step of blue away from the `#6ca3d8` of the stamina text in the level-up sheet, so a
    // search for either value misses the other.
    return plainRenderer(FontHelper::ROBOTO_DESC(), 15, 0x6CA3D7, TextAlign::Left);
}

UITheme::Renderer UITheme::bmFrontenacTwentyNineWhiteLeftTextRenderer()
{
    return plainRenderer(FontHelper::FRONTENAC_DESC(), 29, Tint::WHITE, TextAlign::Left);
}

UITheme::Renderer UITheme::bmFrontenacEighteenWhiteLeftTextRenderer()
{
    return plainRenderer(FontHelper::FRONTENAC_DESC(), 18, Tint::WHITE, TextAlign::Left);
}

UITheme::Renderer UITheme::bmFrontenacTwentyFourWhiteCenterTextRenderer()
{
    return plainRenderer(FontHelper::FRONTENAC_DESC(), 24, Tint::WHITE, TextAlign::Center);
}

UITheme::Renderer UITheme::bmRobotoTwentyFourWhiteCenterTextRenderer()
{
    return plainRenderer(FontHelper::ROBOTO_DESC(), 24, Tint::WHITE, TextAlign::Center);
}

UITheme::Renderer UITheme::bmFrontenacTwentyFiveWhiteBoldLeftTextRenderer()
{
    return plainRenderer(FontHelper::FRONTENAC_BOLD_DESC(), 25, Tint::WHITE, TextAlign::Left);
}

UITheme::Renderer UITheme::bmFrontenacFifteenWhiteCenterTextRenderer()
{
    return plainRenderer(FontHelper::FRONTENAC_DESC(), 15, Tint::WHITE, TextAlign::Center);
}

UITheme::Renderer UITheme::bmFrontenacTwentyWhiteBoldLeftTextRenderer()
{
    return plainRenderer(FontHelper::FRONTENAC_BOLD_DESC(), 20, Tint::WHITE, TextAlign::Left);
}

} // namespace tarrowind
