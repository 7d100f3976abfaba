#pragma once

#include "game/ui/popups/ConfirmPopup.h"

namespace tarrowind {

class TextInput;

/// One field for a new name on a stone tablet. A name that is blank once trimmed cannot be confirmed.
class ChangeUserNamePopup : public ConfirmPopup {
public:
    static constexpr int MAX_NAME_LENGTH = 15;

    ChangeUserNamePopup() = default;

protected:
    void onInitialize() override;
    void onAddedToStage() override;
    void onAnimateInComplete() override;
    void onConfirmButtonClicked() override { confirm(); }
    void onDispose() override;

private:
    std::string chosenName() const;
    void updateConfirmButton();
    void confirm();

    std::shared_ptr<TextInput> _nameInput;
};

} // namespace tarrowind
