#pragma once

#include "game/model/cards/Resource.h"
#include "game/ui/popups/PopupBase.h"

#include <vector>

namespace tarrowind {

/// Asks whether to send a hero home for these resources. Either function runs when the popup has animated out.
class SellHeroPopUp : public PopupBase {
public:
    explicit SellHeroPopUp(std::vector<Resource> resources, Callback<> onConfirm = {}, Callback<> onCancel = {});

protected:
    void onInitialize() override;

private:
    static constexpr Size BOX_SIZE{500, 166};
    static constexpr char MESSAGE_CSS[] =
        ".lightItalic { font-family: {0}; color: #ffffff; font-size: 20; text-align: center }";

    std::shared_ptr<LayoutGroup> addResourceBox();
    void addButtons();

    std::vector<Resource> _resources;
    Callback<> _onConfirm;
    Callback<> _onCancel;
};

} // namespace tarrowind
