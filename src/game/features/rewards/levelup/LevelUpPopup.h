#pragma once

#include "game/model/content/ContentPtr.h"
#include "game/ui/popups/PopupBase.h"
#include "proto/Forward.h"

namespace tarrowind {

/// Celebrates a new level. It cannot be closed until its animation has played.
class LevelUpPopup final : public PopupBase {
public:
    /// The template belongs to the game's content.
    explicit LevelUpPopup(const proto::PlayerLevelTemplateTO& level);

protected:
    void onAddedToStage() override;

private:
    const proto::PlayerLevelTemplateTO& previousLevel() const;
    void showMain();
    void addConfirmButton();

    ContentPtr<proto::PlayerLevelTemplateTO> _level;
    std::shared_ptr<DisplayObject> _intro;
};

} // namespace tarrowind
