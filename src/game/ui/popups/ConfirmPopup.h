#pragma once

#include "game/ui/popups/PopupBase.h"

namespace tarrowind {

/// A standard dialog with one button, which subclasses label. It needs only the embedded pack.
class ConfirmPopup : public PopupBase {
public:
    ConfirmPopup();

protected:
    virtual void onConfirmButtonClicked() {}

    /// Adds the embedded pack's divider.
    std::shared_ptr<DisplayObject> addDivider();

    void onInitialize() override;
    void onAddedToStage() override;

    std::shared_ptr<Button> _confirmButton;
};

} // namespace tarrowind
