#pragma once

#include "game/ui/popups/ConfirmPopup.h"

namespace tarrowind {

/// Tells the player that a feature is not there yet.
class UnbuiltPopup : public ConfirmPopup {
public:
    explicit UnbuiltPopup(std::string titleId) : _titleId(std::move(titleId)) {}

protected:
    void onInitialize() override;
    void onConfirmButtonClicked() override { close(); }

private:
    std::string _titleId;
};

// Each of these gets a file of its own when it is built.
struct UnbuiltSettingsPopup : UnbuiltPopup {
    UnbuiltSettingsPopup() : UnbuiltPopup("unbuiltSettings") {}
};

} // namespace tarrowind
