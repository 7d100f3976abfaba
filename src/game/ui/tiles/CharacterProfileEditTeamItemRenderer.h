#pragma once

#include "engine/ui/scrolling/ItemRenderer.h"
#include "game/ui/tiles/CardListItem.h"

namespace tarrowind {

class CardFace;

/// One of a team's four slots. The first, whoever's team it is, carries the leader's banner.
class CharacterProfileEditTeamItemRenderer : public ItemRenderer<CardListItem> {
public:
    CharacterProfileEditTeamItemRenderer();

protected:
    void commitData() override;
    void onTap() override;

private:
    std::shared_ptr<CardFace> _face;
};

} // namespace tarrowind
