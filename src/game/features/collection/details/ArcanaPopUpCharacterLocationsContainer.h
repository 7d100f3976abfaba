#pragma once

#include "game/model/content/ContentPtr.h"
#include "game/ui/SpriteBase.h"
#include "proto/Cards.h"

namespace tarrowind {

class LocationList;

/// The right column of a card's details: where the shown stage can be won.
class ArcanaPopUpCharacterLocationsContainer : public SpriteBase {
public:
    static constexpr double WIDTH = 238;

    explicit ArcanaPopUpCharacterLocationsContainer(const proto::CardTemplateTO& card);

    Signal<> switchToCallToArms;
    Signal<const std::string&> centerOnWorldMapLocation;

    void update(const proto::CardTemplateTO& card);

protected:
    void onInitialize() override;

private:
    ContentPtr<proto::CardTemplateTO> _card;
    std::shared_ptr<LocationList> _list;
};

} // namespace tarrowind
