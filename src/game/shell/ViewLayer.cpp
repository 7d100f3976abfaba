/*
 * Builds the stack of layers and carries scene switches through. A request ends in showScene,
 * which makes the scene and hands it to transferTo; that blocks touches on the whole view, puts
 * the new scene beneath the old one and fades the old one out. When the fade ends,
 * announceTransfer restores touches and dispatches the event that the mediator relays. The
 * start-up screen fills the time before the first scene, and the current scene's name is kept in
 * GameMonitor, so that it can be read without the view.
 */
#include "game/shell/ViewLayer.h"

#include "engine/animation/Scheduler.h"
#include "engine/ui/controls/Label.h"
#include "game/core/Debug.h"
#include "game/core/GameMonitor.h"
#include "game/dialogue/DialogueView.h"
#include "game/events/SceneTransferCompleteEvent.h"
#include "game/model/content/Localization.h"
#include "game/shell/Scenes.h"
#include "game/shell/banner/Notification.h"
#include "game/shell/tutorial/Tutorial.h"
#include "game/ui/GlobalParticleLayer.h"
#include "game/ui/SceneBase.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/DynamicAssets.h"
#include "game/ui/audio/AudioHelper.h"
#include "game/ui/controls/CustomImageLoader.h"
#include "game/ui/popups/ErrorPopup.h"
#include "game/ui/popups/VersionUpgradePopup.h"
#include "platform/Timers.h"

#include <algorithm>

namespace tarrowind {

// Children draw in the order they are added, so a later layer covers the earlier ones: popups lie
// over the scene, notifications over the tutorial.
ViewLayer::ViewLayer()
{
    _sceneLayer = addLayer<Container>("sceneLayer");
    _popUpLayer = addLayer<Container>("popUpLayer");
    addLayer<GlobalParticleLayer>("particleLayer");
    _tutorialLayer = addLayer<Tutorial>("tutorialLayer");
    _notificationLayer = addLayer<Container>("notificationLayer");

    PopUpManager::instance().setRoot(_popUpLayer);
    _popUpLayer->addEventListener(PopupBase::POP_UP_OPEN, *this, &ViewLayer::updateTutorialVisibility);
    _popUpLayer->addEventListener(PopupBase::POP_UP_CLOSE, *this, &ViewLayer::updateTutorialVisibility);
    addEventListenerOnce(Event::ADDED_TO_STAGE, *this, &ViewLayer::showStartUpScreen);
}

const std::optional<std::string>& ViewLayer::currentSceneName()
{
    return GameMonitor::currentSceneName();
}

bool ViewLayer::isInBattle() const
{
    return _currentScene && _currentScene->sceneName() == SceneBase::BATTLE;
}

void ViewLayer::showStartUpScreen()
{
    const auto screen = make<SpriteBase>(false);
    screen->setLayout(AnchorLayout{});

    const auto logo = screen->addChild(make<CustomImageLoader>(DynamicAssets::getPersistentDynamicImagePath("logo")));
    setLayoutData(*logo, centerInParent());

    _connectingLabel = screen->addChild(make<Label>(TextRenderUtils::createRenderer(FontHelper::uprightWorldFont(), 18),
                                                    Localization::getText("preloaderConnecting")));
    setLayoutData(*_connectingLabel, AnchorLayoutData{.bottom = 36, .horizontalCenter = 0});

    // Index 0 puts it behind every layer, so the first scene can cover it before it is removed.
    _startUpScreen = addChildAt(screen, 0);
}

void ViewLayer::transToPreloaderScene()
{
    showScene(SceneBase::PRELOADER);
}

void ViewLayer::transToGameMenuScene()
{
    showScene(SceneBase::GAME_MENU);
}

void ViewLayer::transToBattleLoaderScene()
{
    showScene(SceneBase::BATTLE_LOADER);
}

void ViewLayer::transToBattleScene()
{
    showScene(SceneBase::BATTLE);
}

void ViewLayer::transToBattleCompleteScene()
{
    showScene(SceneBase::BATTLE_COMPLETE);
}

void ViewLayer::onTransferToBattlePvPComplete()
{
    showScene(SceneBase::BATTLE_PVP_COMPLETE);
}

void ViewLayer::transToBattleDefeatScene()
{
    showScene(SceneBase::BATTLE_DEFEAT);
}

void ViewLayer::transToPVPBattleConflictScene(const std::string& locationId)
{
    showScene(SceneBase::BATTLE_PVP_CONFLICT, locationId);
}

void ViewLayer::showScene(const std::string& sceneName, const std::string& locationId)
{
    // Only the first preloader finds a label here; on a later one the member is null, and no
    // second timer is set for the start-up screen.
    if (sceneName == SceneBase::PRELOADER && _connectingLabel) {
        std::exchange(_connectingLabel, nullptr)->removeFromParent(true);
        // The preloader's own logo fades in over this one meanwhile.
        setTimeout(*this, START_UP_LOGO_MILLISECONDS,
                   [this] { std::exchange(_startUpScreen, nullptr)->removeFromParent(true); });
    }
    transferTo(Scenes::create(sceneName, locationId));

    const auto& rows = Scenes::instance().rows;
    if (const auto row = rows.find(sceneName); row != rows.end() && !row->second.sound.empty())
        AudioHelper::instance().playAudio(row->second.sound, MUSIC_FADE_SECONDS);
}

void ViewLayer::transferTo(std::shared_ptr<SceneBase> scene)
{
    setTouchable(false);
    if (_currentScene && _currentScene->sceneName() == scene->sceneName()) {
        Debug::logWarning("Switch to the same scene as the current one (" + getClassName(*_currentScene) +
                          "). This should only happen during reactivation");
    }

    // The first scene has nothing to fade, and its announcement has to wait: _currentScene is
    // still null here, and announceTransfer reads its name.
    if (_currentScene)
        fadeOut(*_currentScene);
    else
        setTimeout(*this, FIRST_SWITCH_MILLISECONDS, [this] { announceTransfer(std::nullopt); });

    _currentScene = scene;
    GameMonitor::currentSceneName() = scene->sceneName();
    // At index 0 the new scene lies under the old one, which reveals it while fading. The layer
    // still holds the old one, now that _currentScene has let go of it.
    _sceneLayer->addChildAt(std::move(scene), 0);
}

void ViewLayer::fadeOut(SceneBase& scene)
{
    const auto finish = [this, &scene] {
        scene.removeFromParent(true);
        announceTransfer(scene.sceneName());
    };
    mainScheduler().tween(scene, SCENE_FADE_SECONDS,
                          {.alpha = 0, .easing = Easing::EaseOut, .onComplete = {*this, finish}});
}

void ViewLayer::announceTransfer(std::optional<std::string> oldSceneName)
{
    setTouchable(true);
    dispatchEvent(SceneTransferCompleteEvent(std::move(oldSceneName), _currentScene->sceneName()));
}

void ViewLayer::disableCurrentScene()
{
    if (_currentScene) {
        _currentScene->setTouchable(false);
        _currentScene->setEnabled(false);
    }
}

void ViewLayer::onSceneInit()
{
    if (_dialogueView)
        _dialogueView->removeFromParent(true);
    // The old view is gone before the index is read. With only the five layers present the popups
    // are at 1: the dialogue takes 1 and pushes them to 2, so it lies over the scene and under the
    // popups.
    _dialogueView = addChildAt(make<DialogueView>(), getChildIndex(*_popUpLayer));
}

void ViewLayer::showNotification(ProcessableNotification& notification)
{
    // Disposing of the banner on show stops its countdown too, so a replaced banner does not claim
    // its notification later.
    removeAllNotifications();
    _notificationLayer->addChild(make<Notification>(notification));
}

void ViewLayer::removeAllNotifications()
{
    _notificationLayer->removeChildren(true);
}

// Runs whenever a popup opens or closes and looks through the whole list, so the tutorial stays
// hidden while either kind of halting popup is in it.
void ViewLayer::updateTutorialVisibility()
{
    const auto haltsTheGame = [](const std::shared_ptr<Control>& popUp) {
        return dynamic_cast<ErrorPopup*>(popUp.get()) || dynamic_cast<VersionUpgradePopup*>(popUp.get());
    };
    _tutorialLayer->setVisible(std::ranges::none_of(PopUpManager::instance().popUps(), haltsTheGame));
}

} // namespace tarrowind
