/*
 * Builds the pause strip and slides it between its resting place at the top edge and a hidden
 * place just above it. Showing and hiding both cancel whatever animation still runs on the bar, so
 * the latest call wins. The two outer buttons change no battle state themselves: they report
 * through signals, and leaving must first be confirmed in a popup. The two switches act directly,
 * applying the choice to the audio helper and then storing it in the signed-in player's settings.
 * They read those settings once, while the bar is being constructed.
 */
#include "game/features/battle/hud/BattlePauseBar.h"

#include "base/Unicode.h"
#include "engine/ui/PopUpManager.h"
#include "game/features/battle/hud/HudButton.h"
#include "game/model/content/Localization.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/GamePlayer.h"
#include "game/ui/FontHelper.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/audio/AudioHelper.h"
#include "game/ui/controls/ToggleSwitchWithLabel.h"
#include "game/ui/popups/ConfirmOrCancelPopup.h"
#include "game/utils/AnimationClockController.h"
#include "game/utils/DeviceHelper.h"

namespace tarrowind {

BattlePauseBar::BattlePauseBar()
{
    constexpr double STRIP_ALPHA = 0.94;
    constexpr double MIDDLE = HEIGHT / 2.0;
    constexpr double SWITCH_SPACING = 44;
    const double width = DeviceHelper::gameWidth();

    addChild(make<Quad>(width, HEIGHT, 0x000000))->setAlpha(STRIP_ALPHA);

    const auto exitButton = addChild(make<HudButton>("exitBattle", "button_exit", "button_exit-pressed"));
    exitButton->centerOn({BUTTON_INSET, MIDDLE});
    exitButton->onTriggered.add(*this, &BattlePauseBar::onExitClicked);

    const auto title = addChild(BattleAssets::manager().getImage("pause-title"));
    title->alignPivot();
    title->setPosition(width / 2, MIDDLE);

    const auto& setting = signedInPlayer().playerTokens().setting();
    // With a height of 100 and a spacing of 44, the sound row is centred at 28 and the music row
    // at 72.
    addSwitch("sound", setting.soundOnOrDefault(), MIDDLE - SWITCH_SPACING / 2,
              {*this, [](bool on) { onSoundChanged(on); }});
    addSwitch("music", setting.musicOnOrDefault(), MIDDLE + SWITCH_SPACING / 2,
              {*this, [](bool on) { onMusicChanged(on); }});

    const auto playButton = addChild(make<HudButton>("resume", "button_play", "button_play-pressed"));
    playButton->centerOn({width - BUTTON_INSET, MIDDLE});
    playButton->onTriggered.add(*this, &BattlePauseBar::onPlayClicked);

    // This is the state in which hide() leaves the bar, so the first show() slides down from -100
    // like later ones.
    setAlpha(0);
    setY(HIDDEN_Y);
    setVisible(false);
}

void BattlePauseBar::addSwitch(const std::string& textId, bool on, double centerY, Callback<bool> onChange)
{
    constexpr double LABEL_SIZE = 18;
    constexpr double RIGHT_MARGIN = 2 * BUTTON_INSET + 12;

    const auto font = TextRenderUtils::createRenderer(FontHelper::ROBOTO_BOLD_DESC(), LABEL_SIZE);
    const auto row = addChild(
        make<ToggleSwitchWithLabel>(toUpperCase(Localization::getText(textId)), font, on, std::move(onChange)));
    row->toggle().setName(textId + "Switch");
    // The row is laid out here because the next line needs its width and height. With an inset of
    // 56 the margin is 124, so on a screen 960 wide a row of 150 starts at 686 and ends at 836.
    row->validate();
    row->setPosition(DeviceHelper::gameWidth() - RIGHT_MARGIN - row->width(), centerY - row->height() / 2);
}

void BattlePauseBar::show()
{
    setVisible(true);
    setTouchable(true);
    // A hide() still under way would otherwise finish by making the bar invisible again.
    AnimationClockController::removeAnimations(*this);
    AnimationClockController::animate(*this, SLIDE_TIME, {.y = 0, .alpha = 1});
}

void BattlePauseBar::hide()
{
    // A tap on the leaving bar would resume a battle that has gone on to another state.
    setTouchable(false);
    AnimationClockController::removeAnimations(*this);
    AnimationClockController::animate(
        *this, SLIDE_TIME, {.y = HIDDEN_Y, .alpha = 0, .onComplete = {*this, [this] { setVisible(false); }}});
}

void BattlePauseBar::onPlayClicked()
{
    AudioHelper::instance().playAudio(AudioHelper::SELECT);
    resumeClickedSignal.dispatch();
    hide();
}

void BattlePauseBar::onExitClicked()
{
    AudioHelper::instance().playAudio(AudioHelper::SELECT);
    const Callback<> exit{*this, [this] { exitClickedSignal.dispatch(); }};
    // The bar stays up behind the popup. Declining has an empty callback, so the battle remains
    // paused with the strip in place.
    PopUpManager::instance().addPopUp(make<ConfirmOrCancelPopup>(Localization::getText("confirmExitBattleTitle"), exit,
                                                                 Callback<>{},
                                                                 Localization::getText("confirmExitBattleBody")));
}

void BattlePauseBar::onSoundChanged(bool on)
{
    // The click is requested before the new setting is applied, so switching the sound off still
    // asks for one.
    AudioHelper::instance().playAudio(AudioHelper::SELECT);
    AudioHelper::instance().setSoundOn(on);
    signedInPlayer().playerTokens().setting().soundOn = on;
    signedInPlayer().saveSettings();
}

void BattlePauseBar::onMusicChanged(bool on)
{
    AudioHelper::instance().playAudio(AudioHelper::SELECT);
    AudioHelper::instance().setMusicOn(on);
    signedInPlayer().playerTokens().setting().musicOn = on;
    signedInPlayer().saveSettings();
}

} // namespace tarrowind
