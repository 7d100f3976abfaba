/*
 * Draws the loading screen and runs its fades. onInitialize builds the children, with symbol, logo
 * and tips transparent. Once on the stage the logo pulses once, and its end leads into
 * showNextSymbol, which then calls itself back for as long as the scene's callbacks live.
 * onGameDataSync starts a second, independent loop of the same kind for the tips.
 */
#include "game/features/startup/PreloaderScene.h"

#include "engine/animation/Scheduler.h"
#include "engine/ui/controls/ToggleButton.h"
#include "game/model/content/Localization.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/GamePlayer.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/audio/AudioHelper.h"
#include "game/ui/controls/RandomTextSwappingComponent.h"

#include <cmath>

namespace tarrowind {

namespace {

} // namespace

PreloaderScene::PreloaderScene() : SceneBase(PRELOADER)
{
    setLayout(AnchorLayout{});
}

void PreloaderScene::onInitialize()
{
    auto& assets = PreloaderAssets::manager();
    _symbols = assets.getTextures("symbol-");
    // at throws if no texture was found, so past this line _symbols is not empty and the modulo in
    // showNextSymbol cannot divide by zero.
    _symbol = addChild(make<Image>(_symbols.at(0)));
    _logo = addChild(assets.getImage("logo-qz"));
    // Both share the centre of the scene; they do not overlap because the symbol's first pulse
    // starts only when the logo's has ended.
    for (const auto& image : {_symbol, _logo}) {
        image->setAlpha(0);
        setLayoutData(*image, centerInParent());
    }

    addStatusLine();
    addTips();
}

void PreloaderScene::addStatusLine()
{
    _status =
        addChild(make<Label>(TextRenderUtils::createCenteredRenderer(FontHelper::uprightWorldFont(), STATUS_TEXT_SIZE),
                             Localization::getText("initGameMessage")));
    _status->setName("status");
    setLayoutData(*_status, AnchorLayoutData{.bottom = 36, .horizontalCenter = 0});

    const auto holder = addChild(make<LayoutGroup>());
    holder->setBackgroundSkin(make<Quad>(PROGRESS_LINE.width, PROGRESS_LINE.height, TRACK_COLOR));
    setLayoutData(*holder, AnchorLayoutData{.top = 6, .horizontalCenter = 0, .topAnchorDisplayObject = _status});

    _progressLine = holder->addChild(make<Quad>(PROGRESS_LINE.width, PROGRESS_LINE.height));
    _progressLine->setName("progressLine");
    // The line is built at full width, so without this it would look complete until the first
    // progress event.
    updateProgress(0);
}

void PreloaderScene::addTips()
{
    _tips = addChild(make<RandomTextSwappingComponent>());
    _tips->setName("tips");
    _tips->setLastShownHistoryCount(TIP_HISTORY);
    _tips->setWordWrap(true);
    // Stays transparent until onGameDataSync gives it a text and showNextTip fades it in.
    _tips->setAlpha(0);
    setLayoutData(*_tips,
                  AnchorLayoutData{.right = 80, .bottom = 24, .left = 80, .bottomAnchorDisplayObject = _status});
}

void PreloaderScene::onAddedToStage()
{
    SceneBase::onAddedToStage();
    pulse(*_logo, LOGO_SECONDS, {*this, &PreloaderScene::showNextSymbol});
}

void PreloaderScene::updateProgress(double progress)
{
    // The unscaled line is 80 wide, so the progress serves as the scale: 0.25 draws 20. NaN or
    // infinity, as a division by a zero total gives, draws as 0.
    _progressLine->setScaleX(std::isfinite(progress) ? progress : 0);
}

void PreloaderScene::setText(std::string text)
{
    _status->setText(std::move(text));
}

void PreloaderScene::onGameDataSync()
{
    _status->setTextRendererFactory(
        TextRenderUtils::createCenteredRenderer(FontHelper::ROBOTO_ITALIC_DESC(), STATUS_TEXT_SIZE));
    _tips->setTextRendererFactory(
        TextRenderUtils::createCenteredRenderer(FontHelper::ROBOTO_BOLD_DESC(), TIP_TEXT_SIZE));
    _tips->setText(Localization::getText("gameLoadingScreenTips"), "|");

    // The toggle also marks that the first sync has been here. A later sync renews fonts and tips
    // only; a second showNextTip would start another chain of fades on the same label.
    if (!_soundToggle) {
        addSoundToggle();
        showNextTip();
    }
}

void PreloaderScene::addSoundToggle()
{
    const auto& assets = PreloaderAssets::manager();
    _soundToggle = addChild(make<ToggleButton>());
    _soundToggle->setName("soundToggle");
    _soundToggle->setDefaultSkin(assets.getImage("button_soundOff"));
    _soundToggle->setDownSkin(assets.getImage("button_soundOff-pressed"));
    _soundToggle->setDefaultSelectedSkin(assets.getImage("button_sound"));
    _soundToggle->setSelectedDownSkin(assets.getImage("button_sound-pressed"));
    // Reads the signed-in player, so the account must be set before the sync event goes out. The
    // state is set before the listener is added, so that it cannot run onSoundToggled.
    _soundToggle->setSelected(signedInPlayer().playerTokens().setting().musicOnOrDefault());
    _soundToggle->changed.add(*this, &PreloaderScene::onSoundToggled);
    setLayoutData(*_soundToggle, AnchorLayoutData{.right = 15, .bottom = 15});
}

void PreloaderScene::onSoundToggled()
{
    const bool on = _soundToggle->isSelected();
    auto& audio = AudioHelper::instance();
    // Requested before the settings change, so the click goes out under those that held when the
    // button was pressed.
    audio.playAudio(AudioHelper::SELECT);
    audio.setMusicOn(on);
    audio.setSoundOn(on);

    // Entering the first scene reports these.
    auto& setting = signedInPlayer().playerTokens().setting();
    setting.musicOn = on;
    setting.soundOn = on;
}

// A tip takes 1 + 1.5 + 1 = 3.5 seconds, a symbol 2. The object is captured by reference, so it
// has to outlive both tweens; the scene's members hold those used here.
void PreloaderScene::pulse(DisplayObject& object, double staySeconds, Callback<> onGone)
{
    const auto fadeOut = [&object, staySeconds, onGone] {
        mainScheduler().tween(object, FADE_SECONDS, {.alpha = 0, .delay = staySeconds, .onComplete = onGone});
    };
    mainScheduler().tween(object, FADE_SECONDS, {.alpha = 1, .onComplete = {*this, fadeOut}});
}

void PreloaderScene::showNextSymbol()
{
    // Steps on before showing, so the first symbol after the logo is the one at index 1. Three
    // symbols come as 1, 2, 0, 1.
    _symbolIndex = (_symbolIndex + 1) % _symbols.size();
    _symbol->setTexture(_symbols[_symbolIndex]);
    // The textures may differ in size: the image takes the new one's, and invalidate has the
    // layout centre it again.
    _symbol->readjustSize();
    invalidate();
    pulse(*_symbol, 0, {*this, &PreloaderScene::showNextSymbol});
}

void PreloaderScene::showNextTip()
{
    // The text changes while the label is transparent, either before its first pulse or after the
    // last one has faded out.
    _tips->setNewTip();
    pulse(*_tips, TIP_SECONDS, {*this, &PreloaderScene::showNextTip});
}

} // namespace tarrowind
