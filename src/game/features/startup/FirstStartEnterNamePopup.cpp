/*
 * Builds a popup that offers two ways to start, game services on the left and a typed name on the
 * right, and reports the choice through two signals without signing anyone in itself. Choosing a
 * name closes the popup after its signal. Choosing the services leaves it open, disables the
 * buttons and lets a timer give them back, so whoever listens must close it on success. Both
 * columns are placed by the same constants, mirrored by the sign of COLUMN_OFFSET.
 */
#include "game/features/startup/FirstStartEnterNamePopup.h"

#include "base/Unicode.h"
#include "engine/animation/Scheduler.h"
#include "engine/display/Image.h"
#include "engine/display/SlicedImage.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/controls/TextInput.h"
#include "game/model/content/Localization.h"
#include "game/ui/FontHelper.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/DynamicAssets.h"
#include "game/ui/controls/CustomImageLoader.h"
#include "game/ui/theme/UITheme.h"
#include "game/utils/DeviceHelper.h"
#include "game/utils/StringUtils.h"

#include <fmt/format.h>

namespace tarrowind {

namespace {

constexpr std::uint32_t FIRST_START_GOLD = 0xF0D78E;
constexpr std::uint32_t FIRST_START_PALE = 0xD5D8E0;

} // namespace

FirstStartEnterNamePopup::FirstStartEnterNamePopup() : PopupBase(NEW_POP_UP_WIDTH, NEW_POP_UP_HEIGHT)
{
    setModalAlpha(1);
}

// Children are drawn in the order they are added: the backdrop, the tablet on it, then the texts
// and controls. A new piece added before the tablet would be hidden behind it.
void FirstStartEnterNamePopup::onInitialize()
{
    // The overlay hides the loading screen; this gives the newcomer a sky rather than plain black.
    const auto backdrop =
        addChild(make<CustomImageLoader>(DynamicAssets::getPersistentDynamicImagePath("firstStartBackdrop")));
    backdrop->setName("firstStartBackdrop");
    backdrop->setTouchable(false);
    setLayoutData(*backdrop, centerInParent());

    const auto tablet = addChild(make<CustomImageLoader>(DynamicAssets::getPersistentDynamicImagePath("stoneTablet")));
    tablet->setName("stoneTablet");
    // The one file is made for dense screens, where the loader halves it already.
    if (!DeviceHelper::usesHD())
        tablet->setTextureScale(0.5);
    setLayoutData(*tablet, centerInParent());

    addTitle();
    addGameServicesColumn();
    const auto divider = addChild(
        make<Label>(TextRenderUtils::createCenteredRenderer(FontHelper::FRONTENAC_DESC(), 24, FIRST_START_PALE),
                    Localization::getText("loginPopupOrDivider")));
    // The divider, the badge and the name field all use CHOICE_CENTER, which keeps them in one
    // row.
    setLayoutData(*divider, centerInParent(0, CHOICE_CENTER));
    addLocalColumn();
}

void FirstStartEnterNamePopup::addTitle()
{
    // Writes one style rule for a class; the doubled braces come out as single ones. For "small"
    // and 28 it starts with ".small{" and sets font-size to 28.
    const auto rule = [](std::string_view name, int size) {
        return fmt::format(".{}{{font-family: {}; font-size: {}; color: #ffffff; text-align: center}}", name,
                           FontHelper::FRONTENAC(), size);
    };
    const auto title = createLabel(TextRenderUtils::createHtmlRenderer(rule("small", 28) + rule("large", 37)));
    // The translated title has places for the spans that switch between the two sizes. The class
    // names given here must match those of the rules above, or the spans find no style.
    title->setText(StringUtils::format(Localization::getText("loginPopupTitle"),
                                       StringUtils::generateClassSpanStrings({"small", "large"})));
    setLayoutData(*title, AnchorLayoutData{.top = 48, .right = 60, .left = 60});
}

void FirstStartEnterNamePopup::addGameServicesColumn()
{
    const bool isIOS = DeviceHelper::isIOS();
    addColumnTexts(-COLUMN_OFFSET, isIOS ? "loginPopupLoginTitleIOS" : "loginPopupLoginTitleAndroid",
                   isIOS ? "loginPopupGameServicesApple" : "loginPopupGameServicesAndroid");

    // The badge is a plain image without a listener; the button below it takes the press.
    const auto badge =
        addChild(EmbeddedAssets::manager().getImage(isIOS ? "button_connect" : "button_connect_android"));
    setLayoutData(*badge, centerInParent(-COLUMN_OFFSET, CHOICE_CENTER));

    _servicesButton = addStartButton(-COLUMN_OFFSET, "gameServicesStart");
    _servicesButton->onTriggered.add(*this, &FirstStartEnterNamePopup::connectToServices);
}

void FirstStartEnterNamePopup::addLocalColumn()
{
    addColumnTexts(COLUMN_OFFSET, "loginPopupLoginLocalTitle", "loginPopupLoginLocalExplanation");

    // The field is made before the button because updateLocalButton() reads the one and sets the
    // other. Both must exist before its first call below.
    _nameInput = addNameInput();
    _nameInput->changed.add(*this, &FirstStartEnterNamePopup::updateLocalButton);
    _nameInput->entered.add(*this, &FirstStartEnterNamePopup::useLocalUser);

    _localButton = addStartButton(COLUMN_OFFSET, "localStart");
    _localButton->onTriggered.add(*this, &FirstStartEnterNamePopup::useLocalUser);
    // Nothing has been typed yet, so this starts the button disabled.
    updateLocalButton();
}

// The offset is measured from the popup's centre to the text's centre. With 190 and a width of
// 290, the right column runs from 45 to 335 right of the centre and the left one mirrors it,
// leaving 90 between them for the divider.
void FirstStartEnterNamePopup::addColumnTexts(double offset, std::string_view headingId, std::string_view explanationId)
{
    const auto addText = [&](std::string_view id, TextRendererFactory look, double top) {
        const auto label = createLabel(std::move(look));
        label->setText(Localization::getText(id));
        label->setWidth(COLUMN_WIDTH);
        setLayoutData(*label, AnchorLayoutData{.top = top, .horizontalCenter = offset});
    };
    addText(headingId, TextRenderUtils::createCenteredRenderer(FontHelper::FRONTENAC_BOLD_DESC(), 19, FIRST_START_GOLD),
            HEADING_TOP);
    addText(explanationId, TextRenderUtils::createCenteredRenderer(FontHelper::ROBOTO_DESC(), 17, FIRST_START_PALE),
            EXPLANATION_TOP);
}

std::shared_ptr<Button> FirstStartEnterNamePopup::addStartButton(double offset, std::string name)
{
    // The theme's style table is empty until the main pack has loaded.
    auto button = make<Button>();
    UITheme::blueButtonInitializer(*button);
    button->setName(std::move(name));
    button->setLabel(Localization::getText("loginPopupStart"));
    setLayoutData(*button, AnchorLayoutData{.bottom = BUTTON_BOTTOM, .horizontalCenter = offset});
    return addChild(button);
}

std::shared_ptr<TextInput> FirstStartEnterNamePopup::addNameInput()
{
    auto input = make<TextInput>();
    input->setName("nameInput");
    // 20 narrower than the column, so the field stands in by 10 on each side of the texts above
    // and below it.
    input->setSize(COLUMN_WIDTH - 20, 56);
    input->setPadding(12);
    input->setBackgroundSkin(EmbeddedAssets::manager().getScale9Image("nameField", 12, 12, 6, 6));
    // The limit counts what is typed, before trimming, so the name that is passed on cannot be
    // longer either.
    input->setMaxChars(MAX_NAME_LENGTH);
    input->setTextEditorFactory(TextRenderUtils::createCenteredRenderer(FontHelper::uprightWorldFont(), 22));
    input->setPromptFactory(TextRenderUtils::createCenteredRenderer(FontHelper::uprightWorldFont(), 22, UITheme::GREY));
    input->setPrompt(Localization::getText("loginPopupNamePrompt"));
    setLayoutData(*input, centerInParent(COLUMN_OFFSET, CHOICE_CENTER));
    return addChild(input);
}

void FirstStartEnterNamePopup::onAnimateInComplete()
{
    // A phone's keyboard would cover the choice of the game services, so there the player taps the field.
    if (!DeviceHelper::isAndroid() && !DeviceHelper::isIOS())
        _nameInput->setFocus();
}

std::string FirstStartEnterNamePopup::chosenName() const
{
    // The button's state, the check before use and the name sent all come from here, so they
    // agree: "  Ann " counts as "Ann", and blanks alone count as no name.
    return trimmed(_nameInput->text());
}

void FirstStartEnterNamePopup::updateLocalButton()
{
    _localButton->setEnabled(!chosenName().empty());
}

void FirstStartEnterNamePopup::useLocalUser()
{
    // Enter in the field comes here too, whatever the state of the button, so an empty name has to
    // be turned away again.
    if (chosenName().empty())
        return;
    // The signal goes out before close(), so listeners run while the popup and its field still
    // exist.
    useLocalUserClickedSignal.dispatch(chosenName());
    close();
}

void FirstStartEnterNamePopup::connectToServices()
{
    connectToServicesClickedSignal.dispatch();

    // Drops a release still pending from an earlier press, so that it cannot end the new rest too
    // soon.
    _hold.reset();
    _servicesButton->setEnabled(false);
    _localButton->setEnabled(false);
    // The timer alone ends the rest, whatever the services answer. After a refusal the player can
    // therefore try again or type a name.
    mainScheduler().delayCall(_hold, HOLD_SECONDS, [this] {
        _servicesButton->setEnabled(true);
        // Not simply enabled: without a usable name the button has to stay off.
        updateLocalButton();
    });
}

} // namespace tarrowind
