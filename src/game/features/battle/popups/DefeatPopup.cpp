/*
 * Builds the popup that offers to continue a lost battle for gems or to retreat. The constructor
 * lays out everything except the numbers, which setValues writes into the description and the
 * price box, so it has to be called before the popup makes sense to a player. Both choices leave
 * as signals, and the owner decides what they lead to.
 */
#include "game/features/battle/popups/DefeatPopup.h"

#include "engine/display/Image.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Label.h"
#include "game/model/content/Localization.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/theme/UITheme.h"
#include "game/utils/StringUtils.h"

namespace tarrowind {

namespace {

constexpr std::uint32_t CONTINUE_TINT = 0x3FD6C2;

} // namespace

DefeatPopup::DefeatPopup()
{
    addHeading();
    // Added before the buttons, so that the continue button covers the foot of the gradient: that
    // ends at 325 + 125 = 450, while the button starts at 420.
    addPrice();
    addButton("defeatPopupContinueButton", CONTINUE_TINT, 420)->onTriggered.add(*this, [this] {
        // The popup stays open here, so closing it is up to the listener; retreating below closes
        // it first and reports afterwards.
        onContinueClicked.dispatch();
    });
    addButton("defeatPopupRetreatButton", Tint::WHITE, 510)->onTriggered.add(*this, [this] {
        close([this] { onRetreatClicked.dispatch(); });
    });
}

void DefeatPopup::setValues(double price)
{
    _description->setText(StringUtils::format(Localization::getText("defeatPopupDescription"), price));
    _cost->setText("X" + numberText(price));
}

void DefeatPopup::addHeading()
{
    const auto title = addChild(
        make<Label>(UITheme::bmFrontenacBoldFortyWhiteCenterTextRenderer, Localization::getText("defeatPopupTitle")));
    setLayoutData(*title, AnchorLayoutData{.top = 60, .horizontalCenter = 0});
    setLayoutData(*addChild(LobbyAssets::manager().getImage("divider")),
                  AnchorLayoutData{.top = 118, .horizontalCenter = 0});

    _description = createLabel(UITheme::bmFrontenacTwentyFourWhiteCenterTextRenderer);
    _description->setWidth(600);
    setLayoutData(*_description, AnchorLayoutData{.top = 148, .horizontalCenter = 0});
}

void DefeatPopup::addPrice()
{
    // Rises from the continue button to the middle of the price box.
    const auto gradient = addChild(make<Quad>(BUTTON_WIDTH - 8, 125, CONTINUE_TINT));
    for (const auto corner : {Quad::TopLeft, Quad::TopRight})
        gradient->setVertexAlpha(corner, 0);
    for (const auto corner : {Quad::BottomLeft, Quad::BottomRight})
        gradient->setVertexAlpha(corner, 0.6);
    // The box spans 250 to 400, so its middle is 325, where the gradient fades out completely.
    setLayoutData(*gradient, AnchorLayoutData{.top = 325, .horizontalCenter = 0});

    // Added after the gradient, so that the box is drawn over the upper part of it.
    const auto box = addChild(make<LayoutGroup>(
        VerticalLayout{.horizontalAlign = HorizontalAlign::Center, .verticalAlign = VerticalAlign::Middle}));
    box->setSize(160, 150);
    box->setBackgroundSkin(make<Scale9Image>(UITheme::boxBorderTextures()));
    box->addChild(LobbyAssets::manager().getImage("gems"));
    _cost = box->addChild(make<Label>(UITheme::bmRobotoTwentyFourWhiteCenterTextRenderer));
    setLayoutData(*box, AnchorLayoutData{.top = 250, .horizontalCenter = 0});
}

std::shared_ptr<Button> DefeatPopup::addButton(const std::string& textId, std::uint32_t tint, double top)
{
    // Each call fetches an image of its own to colour, one for each button state.
    const auto skin = [tint](std::string_view name) {
        auto image = EmbeddedAssets::manager().getImage(name);
        image->setColor(tint);
        return image;
    };
    auto button = addChild(make<Button>());
    // The text id doubles as the button's name, so renaming the text key also changes the name
    // that the button is found by.
    button->setName(textId);
    button->setWidth(BUTTON_WIDTH);
    // The common style goes first, because the tinted skins set next have to replace its own.
    UITheme::grayButtonInitializer(*button);
    button->setDefaultSkin(skin("button"));
    button->setDownSkin(skin("button-pressed"));
    button->setLabel(Localization::getText(textId));
    setLayoutData(*button, AnchorLayoutData{.top = top, .horizontalCenter = 0});
    return button;
}

} // namespace tarrowind
