/*
 * Builds the picture of a card once and then switches it between a full card and a bare image. The
 * portrait is a direct child, while the stat band, stars, name, level and leader banner sit
 * together in `_details`. `showCard` fills and shows that group, and `showBlank` only hides it, so
 * old values stay in the hidden labels until the next `showCard`.
 */
#include "game/ui/tiles/CardFace.h"

#include "engine/display/Image.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/layout/LayoutData.h"
#include "game/model/cards/CharacterCard.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/ExtendedAssetManager.h"
#include "game/ui/controls/cards/RarityContainer.h"
#include "game/ui/theme/UITheme.h"
#include "game/utils/StringUtils.h"

namespace tarrowind {

CardFace::CardFace() : LayoutGroup(AnchorLayout{})
{
    const auto& lobby = LobbyAssets::manager();
    setSize(SIZE.width, SIZE.height);
    // The face takes no touches itself, leaving them to the tile that holds it.
    setTouchable(false);

    _portrait = addChild(make<Image>());
    _details = addChild(make<LayoutGroup>(AnchorLayout{}));
    setLayoutData(*_details, fillParent());

    const auto band = _details->addChild(lobby.getImage("thumb-stats"));
    setLayoutData(*band, AnchorLayoutData{.bottom = 0, .left = 0});
    _rarity = _details->addChild(make<RarityContainer>());
    _rarity->setScale(0.85);
    setLayoutData(*_rarity, AnchorLayoutData{.right = 4, .bottom = 24});
    _nameLabel = _details->addChild(make<Label>(UITheme::bmFrontenacFifteenWhiteCenterTextRenderer));
    // The offset is 144 / 2 - 12 = 60, which puts the middle of the name 12 units inside the edge.
    setLayoutData(*_nameLabel, centerInParent(0, SIZE.height / 2 - 12));
    _levelLabel = _details->addChild(make<Label>(UITheme::levelMultiLineTextRenderer));
    _levelLabel->setWidth(32);
    setLayoutData(*_levelLabel, AnchorLayoutData{.bottom = 22, .left = 2});

    _leaderBanner = _details->addChild(lobby.getImage("leader-banner"));
    _leaderBanner->setName("leaderBanner");
    setLayoutData(*_leaderBanner, AnchorLayoutData{.top = 0, .left = 4});
}

void CardFace::showCard(const CharacterCard& card, bool isLeader)
{
    _portrait->setTexture(LobbyAssets::manager().getTexture(card.graphicId() + "-thumb"));
    _details->setVisible(true);
    _leaderBanner->setVisible(isLeader);
    _rarity->setFromCardTemplateTO(card.cardTemplate());
    showName(card.name());
    // `{1}` and `{2}` open the two class spans, `{0}` closes either, and `{3}` is the level. Level
    // 12 gives a small "LVL" with a larger "12" on the line below.
    _levelLabel->setText(StringUtils::format(
        "{1}LVL{0}\n{2}{3}{0}",
        StringUtils::generateClassSpanStrings({"titleSmallTwo", "levelSmallTwo"}, {card.getLevel()})));
}

void CardFace::showName(std::string name)
{
    _nameLabel->setText(std::move(name));
    // The new text must be measured before its width is read, or the scale would be worked out
    // from the previous name.
    _nameLabel->validate();
    // The limit is 117 - 8 = 109, so a name 218 wide is drawn at 0.5, and one of 109 or less stays
    // at full size.
    _nameLabel->setScale(std::min(1.0, MAX_NAME_WIDTH / _nameLabel->actualWidth()));
    _details->invalidate();
}

void CardFace::showBlank(std::string_view portrait)
{
    _portrait->setTexture(LobbyAssets::manager().getTexture(portrait));
    _details->setVisible(false);
}

} // namespace tarrowind
