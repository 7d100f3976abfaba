#pragma once

#include "game/model/content/ContentPtr.h"
#include "game/ui/popups/PopupBase.h"
#include "proto/Forward.h"

namespace tarrowind {

class LocationList;

/// A card that an evolution takes: its picture, stars, race and class, and the places where it is won. A place leads
/// to the map centred on it, or to the call to arms.
class EvoMaterialDetailsPopUp : public PopupBase {
public:
    static constexpr double HEIGHT = 425;

    EvoMaterialDetailsPopUp();

    /// Fills the popup, and gives it back for the opener to add.
    std::shared_ptr<EvoMaterialDetailsPopUp> setData(const proto::CardTemplateTO& cardTemplate);

protected:
    void onInitialize() override;

private:
    void show();

    ContentPtr<proto::CardTemplateTO> _template;
    std::shared_ptr<LocationList> _locationList;
};

} // namespace tarrowind
