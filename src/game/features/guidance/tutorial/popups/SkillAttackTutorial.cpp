/*
 * Runs in two stages over the whole game area. At first an invisible quad covers everything above
 * the bottom strip, and a text with an arrow floats near that strip. The first call of
 * onSkillButtonClicked ends this stage: the panel with the explanations appears at once, the quad
 * grows over the strip and darkens, and addConfirmButton follows after a delay. That button then
 * leads to closeAndComplete, since the touch handler is empty.
 */
#include "game/features/guidance/tutorial/popups/SkillAttackTutorial.h"

#include "engine/animation/Scheduler.h"
#include "engine/display/Quad.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Label.h"
#include "game/features/guidance/tutorial/TutorialBackground.h"
#include "game/features/guidance/tutorial/TutorialTextWithArrow.h"
#include "game/model/content/Localization.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/controls/AnimationMovieLoader.h"
#include "game/ui/theme/UITheme.h"
#include "game/utils/DeviceHelper.h"

namespace tarrowind {

namespace {

constexpr double PANEL_INSET = 30;
constexpr double ARROW_TEXT_SHIFT = 21;
constexpr double ARROW_TEXT_BOTTOM = 123;

} // namespace

SkillAttackTutorial::SkillAttackTutorial()
{
    const double width = DeviceHelper::gameWidth();
    const double height = DeviceHelper::gameHeight();

    // Unseen, it keeps every touch but those of the skill bar.
    _blocker = make<Quad>(width, height - BAR_ROOM, TutorialBackground::COLOR);
    _blocker->setAlpha(0);

    _arrowText = make<TutorialTextWithArrow>(TutorialStepRecord::TOP, "tutorialSkillButton");
    // Centred, then moved 21 to the left, with its lower edge 123 above the bottom. In a game area
    // of 1000 by 1000, a text of 300 by 100 stands at x 329 and y 777.
    _arrowText->setPosition((width - _arrowText->width()) / 2 - ARROW_TEXT_SHIFT,
                            height - ARROW_TEXT_BOTTOM - _arrowText->height());
    _arrowText->setAlpha(0);
}

void SkillAttackTutorial::onInitialize()
{
    addChild(_blocker);
    addChild(_arrowText);
    mainScheduler().tween(*_arrowText, FADE_TIME,
                          {.alpha = 1, .onComplete = {*this, [this] { startVerticalAnimation(*_arrowText, *this); }}});
}

void SkillAttackTutorial::onSkillButtonClicked()
{
    // The mediator calls this for each skill used, so the flag is read and set in one step and
    // later calls return here.
    if (std::exchange(_hasExplained, true))
        return;
    addExplanations();
    // A skill used within the first half second finds the fade-in still running, which would work
    // against the fade-out on the same alpha. Later it is the float that has to stop.
    mainScheduler().removeTweens(*_arrowText);
    mainScheduler().tween(*_arrowText, FADE_TIME, {.alpha = 0});
    // Grows by the 200 of BAR_ROOM at once, so the skill bar is covered before the dim has faded
    // in.
    _blocker->setHeight(DeviceHelper::gameHeight());
    mainScheduler().tween(*_blocker, FADE_TIME, {.alpha = 0.6});
    mainScheduler().delayCall(*this, CONFIRM_DELAY, [this] { addConfirmButton(); });
}

void SkillAttackTutorial::addExplanations()
{
    const double width = DeviceHelper::gameWidth();
    const double height = DeviceHelper::gameHeight();
    // The text starts 90 inside the panel and ends 30 before its right edge, which makes up the
    // 120.
    const double textWidth = width - 2 * PANEL_INSET - 120;

    const auto panel = addChild(EmbeddedAssets::manager().getScale9Image("popup", 30, 30, 10, 10));
    panel->setPosition(PANEL_INSET, PANEL_INSET);
    panel->setSize(width - 2 * PANEL_INSET, height - 2 * PANEL_INSET);

    // Below the skip button.
    double y = PANEL_INSET + 90;
    // Adds a digit and its text, then moves y, captured by reference, down to the next row. The
    // first row starts at 120; if its text is 60 high, the second starts at 200.
    const auto numbered = [&](const char* number, const char* textId) {
        const auto digit = addChild(
            make<Label>(TextRenderUtils::createRenderer(FontHelper::FRONTENAC_BOLD_DESC(), 40, 0xF9EA67), number));
        digit->setPosition(PANEL_INSET + 40, y - 6);
        const auto text = addChild(make<Label>(TextRenderUtils::createRenderer(FontHelper::FRONTENAC_DESC(), 22),
                                               Localization::getText(textId)));
        text->setWidth(textWidth);
        text->setWordWrap(true);
        text->setPosition(PANEL_INSET + 90, y);
        // The height depends on how the text wraps, so the label is laid out before it is
        // measured.
        text->validate();
        y += text->height() + 20;
    };
    numbered("1", "tutorialSkillExplanation1");
    numbered("2", "tutorialSkillExplanation2");

    const auto note =
        addChild(make<Label>(TextRenderUtils::createRenderer(FontHelper::FRONTENAC_ITALIC_DESC(), 17, 0x9A9A9A),
                             Localization::getText("tutorialSkillExplanation3")));
    note->setWidth(textWidth);
    note->setWordWrap(true);
    note->setPosition(PANEL_INSET + 90, y);

    const auto animation =
        addChild(make<AnimationMovieLoader>("skillTutorial", AnimationMovieLoader::Symbols{"targetingEnemies"}));
    animation->setTouchable(false);
    animation->setPosition(width / 2, height / 2 + 60);
}

void SkillAttackTutorial::addConfirmButton()
{
    _confirmButton = addChild(createButtonWithStyle(UITheme::BUTTON_BLUE_STYLE));
    _confirmButton->setName("confirmButton");
    _confirmButton->setLabel(Localization::getText("confirm"));
    // The listener can stay, because closeAndComplete ignores repeated calls.
    _confirmButton->onTriggered.add(*this, [this] { closeAndComplete(); });
    // The position below is worked out from the button's size, which has to be settled first.
    _confirmButton->validate();
    _confirmButton->setPosition((DeviceHelper::gameWidth() - _confirmButton->width()) / 2,
                                DeviceHelper::gameHeight() - 10 - _confirmButton->height());
    _confirmButton->setAlpha(0);
    mainScheduler().tween(*_confirmButton, FADE_TIME, {.alpha = 1});
}

} // namespace tarrowind
