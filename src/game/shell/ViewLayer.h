#pragma once

#include "engine/display/Container.h"

#include <optional>

namespace tarrowind {

class ProcessableNotification;
class SceneBase;

/// The root view: the stack of layers that everything is drawn on. It switches scenes, at its mediator's
/// request only. The popup manager must be installed before it is made.
class ViewLayer : public Container {
public:
    ViewLayer();

    /// It changes when a switch starts. Absent before the first.
    static const std::optional<std::string>& currentSceneName();
    const std::shared_ptr<SceneBase>& currentScene() const { return _currentScene; }
    bool isInBattle() const;

    void transToPreloaderScene();
    void transToGameMenuScene();
    void transToBattleLoaderScene();
    void transToBattleScene();
    void transToBattleCompleteScene();
    void onTransferToBattlePvPComplete();
    void transToBattleDefeatScene();
    void transToPVPBattleConflictScene(const std::string& locationId);
    /// Switches to the scene of that name, with the sound of its row.
    void showScene(const std::string& sceneName, const std::string& locationId = {});
    void disableCurrentScene();

    /// The main assets have been loaded, or loaded again: the dialogue view is made anew.
    void onSceneInit();

    void showNotification(ProcessableNotification& notification);
    void removeAllNotifications();

private:
    static constexpr double SCENE_FADE_SECONDS = 1;
    static constexpr double MUSIC_FADE_SECONDS = 0.5;
    static constexpr double FIRST_SWITCH_MILLISECONDS = 10;
    static constexpr double START_UP_LOGO_MILLISECONDS = 1000;

    template <class T>
    std::shared_ptr<T> addLayer(std::string name)
    {
        auto layer = make<T>();
        layer->setName(std::move(name));
        return addChild(std::move(layer));
    }

    void showStartUpScreen();
    void transferTo(std::shared_ptr<SceneBase> scene);
    void fadeOut(SceneBase& scene);
    void announceTransfer(std::optional<std::string> oldSceneName);
    void updateTutorialVisibility();

    std::shared_ptr<Container> _startUpScreen;
    std::shared_ptr<DisplayObject> _connectingLabel;
    std::shared_ptr<Container> _sceneLayer;
    std::shared_ptr<DisplayObject> _dialogueView;
    std::shared_ptr<Container> _popUpLayer;
    std::shared_ptr<DisplayObject> _tutorialLayer;
    std::shared_ptr<Container> _notificationLayer;
    std::shared_ptr<SceneBase> _currentScene;
};

} // namespace tarrowind
