#pragma once

#include "game/events/MenuEvents.h"
#include "game/model/content/ContentPtr.h"
#include "game/ui/popups/PopupBase.h"
#include "proto/Cards.h"

namespace tarrowind {

class ArcanaPopUpCharacterContainer;
class ArcanaPopUpCharacterLocationsContainer;
class ArcanaPopUpCharacterStatsContainer;

/// A card of the book in detail: its picture and character with its stages, its stats and skills, and where it
/// can be won. A tap on a held stage shows that stage; a place leads to the map, or to the call to arms.
class ArcanaDetailsPopUp : public PopupBase {
public:
    explicit ArcanaDetailsPopUp(std::string_view cardTemplateId);

    const proto::CardTemplateTO& openedCard() const { return *_card; }
    ArcanaPopUpCharacterContainer& characterColumn() const { return *_character; }
    ArcanaPopUpCharacterStatsContainer& statsColumn() const { return *_stats; }

protected:
    void onInitialize() override;

private:
    static constexpr double TITLE_HEIGHT = 75;
    static constexpr double COLUMN_GAP = 8;

    void leaveFor(MenuId menu, std::optional<std::string> locationId = {});

    ContentPtr<proto::CardTemplateTO> _card;
    std::shared_ptr<ArcanaPopUpCharacterContainer> _character;
    std::shared_ptr<ArcanaPopUpCharacterStatsContainer> _stats;
    std::shared_ptr<ArcanaPopUpCharacterLocationsContainer> _locations;
};

} // namespace tarrowind
