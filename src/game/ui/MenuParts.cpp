/*
 * Builds the shared parts of menu screens by putting layouts, skins and anchor data on containers
 * and buttons. The fill functions replace the container's layout and return the label, so the
 * caller can change its text later. `addCaption()` is `fillCaption()` on a new child, both corner
 * buttons come from one helper, and the one-argument `scaleToFit()` works out the room and leaves
 * the rest to the other.
 */
#include "game/ui/MenuParts.h"

#include "engine/display/Image.h"
#include "engine/display/SlicedImage.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/controls/ToggleButton.h"
#include "engine/ui/layout/LayoutData.h"
#include "game/ui/FontHelper.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/ExtendedAssetManager.h"
#include "game/ui/theme/UITheme.h"
#include "game/utils/DeviceHelper.h"

#include <algorithm>

namespace tarrowind {

namespace {

constexpr double SCREEN_SIDE_MARGIN = 8;
constexpr double CORNER_BUTTON_SIZE = 56;
constexpr double CORNER_BUTTON_MARGIN = 12;

std::shared_ptr<Button> createCornerButton(const char* name, const char* style, int place)
{
    auto button = make<Button>();
    button->setName(name);
    button->addStyleName(style);
    button->setSize(CORNER_BUTTON_SIZE, CORNER_BUTTON_SIZE);
    // Place 0 is the nearest to the right edge, at 12. Place 1 gives 12 + 1 * (56 + 12) = 80,
    // which leaves a gap of 12 between the two buttons.
    const double right = CORNER_BUTTON_MARGIN + place * (CORNER_BUTTON_SIZE + CORNER_BUTTON_MARGIN);
    setLayoutData(*button, AnchorLayoutData{.top = CORNER_BUTTON_MARGIN, .right = right});
    return button;
}

} // namespace

std::shared_ptr<Label> MenuParts::fillTitle(LayoutGroup& container, std::string text)
{
    // The label is added before the divider and so comes first in the vertical layout; the
    // negative gap draws the two together by 2.
    container.setLayout(VerticalLayout{.gap = -2, .paddingTop = 2, .horizontalAlign = HorizontalAlign::Center});
    auto label = container.addChild(make<Label>(UITheme::bmFrontenacBoldFortyWhiteCenterTextRenderer, std::move(text)));
    container.addChild(LobbyAssets::manager().getImage("title-divider"));
    setLayoutData(container, AnchorLayoutData{.top = 0, .horizontalCenter = 0});
    return label;
}

std::shared_ptr<Label> MenuParts::fillCaption(LayoutGroup& container, std::string text)
{
    container.setLayout(AnchorLayout{});
    container.setHeight(CAPTION_HEIGHT);
    setLayoutData(container, AnchorLayoutData{.right = 0, .bottom = 0, .left = 0});

    const auto divider = container.addChild(LobbyAssets::manager().getImage("divider"));
    setLayoutData(*divider, AnchorLayoutData{.right = 16, .bottom = 6, .left = 16});
    auto label = container.addChild(make<Label>(captionStyle(), std::move(text)));
    // The divider sits 6 above the foot, so 17 puts the text over it, within the fixed caption
    // height.
    setLayoutData(*label, AnchorLayoutData{.bottom = 17, .horizontalCenter = 0});
    return label;
}

std::shared_ptr<Label> MenuParts::addCaption(LayoutGroup& box, std::string text)
{
    return fillCaption(*box.addChild(make<LayoutGroup>()), std::move(text));
}

void MenuParts::makePanel(LayoutGroup& panel)
{
    panel.setLayout(AnchorLayout{});
    panel.setBackgroundSkin(make<Scale9Image>(UITheme::menuBackgroundFadeUpTextures()));

    // Index 0 puts the frame behind children that the panel has already, so this can be called
    // before or after the panel is filled.
    setLayoutData(*panel.addChildAt(make<Scale9Image>(UITheme::boxBorderTextures()), 0), fillParent());
}

void MenuParts::makeOrnatePanel(LayoutGroup& panel)
{
    panel.setLayout(AnchorLayout{});
    panel.setBackgroundSkin(make<Scale9Image>(UITheme::menuBackgroundFadeUpTextures()));
    UITheme::customBorderInitializer(*panel.addChildAt(make<LayoutGroup>(), 0), 0, 0, 0, 0);
}

void MenuParts::skinTab(ToggleButton& tab)
{
    // Each call makes a new image, because the two states need different alphas and the alpha
    // belongs to the image.
    const auto skin = [](double alpha) {
        auto image = LobbyAssets::manager().getScale3Image("tabs-allheroes", 20, 20);
        image->setAlpha(alpha);
        return image;
    };
    tab.setDefaultSelectedSkin(skin(1));
    tab.setDefaultSkin(skin(0.3));
}

std::shared_ptr<Button> MenuParts::createCloseButton()
{
    return createCornerButton("close", UITheme::BUTTON_CLOSE_STYLE, 0);
}

std::shared_ptr<Button> MenuParts::createBackButton()
{
    // Takes the second place from the right, so a screen can have this and the close button
    // without overlap.
    return createCornerButton("back", UITheme::BUTTON_BACK_STYLE, 1);
}

double MenuParts::scaleToFit(double width)
{
    // The margin counts once for each side: a game width of 1000 leaves 984, so something 1230
    // wide gets a scale of 0.8.
    return scaleToFit(width, DeviceHelper::gameWidth() - 2 * SCREEN_SIDE_MARGIN);
}

double MenuParts::scaleToFit(double width, double room)
{
    // The test keeps a zero width out of the division. A room of 300 for a width of 400 gives
    // 0.75; a room of 500 would give 1.25 and is cut to 1, and a negative room gives 0.
    return width > 0 ? std::clamp(room / width, 0.0, 1.0) : 1.0;
}

TextRendererFactory MenuParts::captionStyle()
{
    return TextRenderUtils::createCenteredRenderer(FontHelper::FRONTENAC_BOLD_DESC(), 20, 0xF0D78E);
}

} // namespace tarrowind
