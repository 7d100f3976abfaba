/*
 * Explains the harvest in a pop-up with a title, two texts and a sample bar. The upper parts hang
 * one below another from the title, while the divider and the second text are built up from the
 * bottom edge, so the space between the two groups takes up differences in text length.
 */
#include "game/features/arena/harvest/HarvestInfoPopUp.h"

#include "engine/display/Image.h"
#include "engine/ui/controls/Label.h"
#include "game/model/content/Localization.h"
#include "game/ui/FontHelper.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/ExtendedAssetManager.h"
#include "game/ui/controls/ProgressBarPlus.h"
#include "game/ui/theme/UITheme.h"
#include "game/utils/StringUtils.h"

namespace tarrowind {

namespace {

// The {0} takes the font name through StringUtils::format, and the class name must match the one
// given to generateClassSpanStrings below.
constexpr char NOTE_CSS[] = ".darkItalic { font-family: {0}; color: #a0a1a4; font-size: 22; text-align: center }";

} // namespace

HarvestInfoPopUp::HarvestInfoPopUp() : PopupBase(NEW_POP_UP_WIDTH, NEW_POP_UP_HEIGHT)
{
    setBackground();
}

void HarvestInfoPopUp::onInitialize()
{
    constexpr double TEXT_MARGIN = 70;
    constexpr Size BAR{220, 16};

    const auto title = createLabel(UITheme::bmFrontenacBoldFortyWhiteCenterTextRenderer);
    title->setText(Localization::getText("harvestInfoPopUpTitle"));
    setLayoutData(*title, AnchorLayoutData{.top = 28, .horizontalCenter = 0});

    const auto harvest = addChild(LobbyAssets::manager().getImage("button_harvest"));
    setLayoutData(*harvest, AnchorLayoutData{.top = 16, .horizontalCenter = 0, .topAnchorDisplayObject = title});

    const auto first = createLabel(UITheme::bmFrontenacTwentyFourWhiteCenterTextRenderer);
    first->setName("harvestInfoOne");
    first->setText(Localization::getText("harvestInfoPopUpMessageOne"));
    // Set on both sides, the margin fixes the text's width at the pop-up's width less 140.
    setLayoutData(*first, AnchorLayoutData{
                              .top = 16, .right = TEXT_MARGIN, .left = TEXT_MARGIN, .topAnchorDisplayObject = harvest});

    const auto bar = addChild(make<ProgressBarPlus>());
    bar->setName("harvestInfoBar");
    bar->setBackgroundSkin(LobbyAssets::manager().getScale9Image("harvestBar", 4, 4, 8, 8));
    bar->setFillSkin(LobbyAssets::manager().getScale9Image("harvestBarFilling", 2, 2, 7, 7));
    bar->setPadding(2);
    bar->setSize(BAR.width, BAR.height);
    // A fixed sample value, as the bar illustrates the explanation and isn't tied to a real
    // harvest.
    bar->setValue(0.7);
    setLayoutData(*bar, AnchorLayoutData{.top = 28, .horizontalCenter = 0, .topAnchorDisplayObject = first});

    const auto divider = addChild(LobbyAssets::manager().getImage("divider"));
    setLayoutData(*divider, AnchorLayoutData{.bottom = 40, .horizontalCenter = 0});

    const auto second =
        createLabel(TextRenderUtils::createHtmlRenderer(StringUtils::format(NOTE_CSS, FontHelper::ROBOTO_ITALIC())));
    second->setText(StringUtils::format(
        "{1}{2}{0}",
        StringUtils::generateClassSpanStrings({"darkItalic"}, {Localization::getText("harvestInfoPopUpMessageTwo")})));
    // Anchored by its bottom, 24 above the divider, so a longer text grows upwards and doesn't run
    // over the line.
    setLayoutData(*second,
                  AnchorLayoutData{
                      .right = TEXT_MARGIN, .bottom = 24, .left = TEXT_MARGIN, .bottomAnchorDisplayObject = divider});

    addCloseButton(15);
}

} // namespace tarrowind
