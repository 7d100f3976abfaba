#pragma once

#include "game/shell/menu/IMenuContent.h"
#include "game/shell/menu/MenuSwitch.h"
#include "game/shell/menu/SaveObject.h"
#include "game/ui/SpriteBase.h"

namespace tarrowind {

/// Base of the game menu's screens, each of which has a row in `configuration/MenuScreens.cpp`.
/// A screen that starts transparent fades in, and then takes touches.
class MenuContent : public SpriteBase, public IMenuContent {
public:
    explicit MenuContent(bool touchable = false, double width = NaN, double height = NaN);

    void removeMenuContent() final;
    void loadSavedProperties(bool load) override { _shouldLoadSavedProperties = load; }

    /// What a close button does: back to the map, unless a switch is under way.
    virtual void goToMainMenu();

protected:
    /// The fade-out starts; it has ended.
    virtual void onBeginRemove() {}
    virtual void onContentRemove() {}

    /// A screen that keeps state turns this on in its constructor, reads the record once its controls exist
    /// if `shouldLoadSavedProperties()`, and writes it in `onDispose()` before calling the base.
    void setShouldSavePropertiesOnDispose(bool save) { _shouldSavePropertiesOnDispose = save; }
    bool shouldSavePropertiesOnDispose() const { return _shouldSavePropertiesOnDispose; }
    bool shouldLoadSavedProperties() const { return _shouldLoadSavedProperties; }
    /// One for each screen class.
    CommonUIPropertiesSaveObject& savedPropertiesObject();

    void onDispose() override;

private:
    void finishRemoval();

    std::optional<CommonUIPropertiesSaveObject> _savedProperties;
    bool _shouldLoadSavedProperties = false;
    bool _shouldSavePropertiesOnDispose = false;
    /// The target of the fade-out; null until that starts.
    std::shared_ptr<Object> _removal;
};

} // namespace tarrowind
