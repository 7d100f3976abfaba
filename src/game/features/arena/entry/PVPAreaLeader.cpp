/*
 * Shows who holds a PvP location, in one of three states: no master, another player with level and
 * team, or the player himself under a crown. The box keeps just the location's id and looks up the
 * match at each filling, so its owner has to call populateLeaderTeam after every answer. That call
 * also settles playerIsMaster, on which the attack buttons depend.
 */
#include "game/features/arena/entry/PVPAreaLeader.h"

#include "engine/display/Image.h"
#include "engine/ui/controls/Label.h"
#include "game/model/content/Localization.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/GamePlayer.h"
#include "game/model/pvp/PvPMapMatch.h"
#include "game/ui/MenuParts.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/ExtendedAssetManager.h"
#include "game/ui/controls/LightRays.h"
#include "game/ui/theme/UITheme.h"
#include "game/ui/tiles/CharacterProfileItemRenderer.h"
#include "game/utils/StringUtils.h"

namespace tarrowind {

namespace {

// Fills the two by two grid of the team list.
constexpr std::size_t TEAM_SLOTS = 4;

} // namespace

PVPAreaLeader::PVPAreaLeader(std::string locationId) : SpriteBase(true, 0, 0), _locationId(std::move(locationId))
{
    setLayout(AnchorLayout{});
}

// Makes the labels and the list that populateLeaderTeam writes to, so it has to run first.
void PVPAreaLeader::onInitialize()
{
    _nameAndLevel = addChild(make<LayoutGroup>(HorizontalLayout{.gap = 10, .verticalAlign = VerticalAlign::Middle}));
    _nameAndLevel->setName("masterNameAndLevel");
    _levelLabel = createLabel(UITheme::levelMultiLineTextRenderer, _nameAndLevel.get());
    _nameLabel = createLabel(UITheme::bmFrontenacTwentyWhiteCenterTextRenderer, _nameAndLevel.get());
    _nameLabel->setName("masterName");
    setLayoutData(*_nameAndLevel, AnchorLayoutData{.top = 0, .horizontalCenter = 0});
    _noLeaderLabel = createLabel(UITheme::bmFrontenacTwentyWhiteCenterTextRenderer);
    _noLeaderLabel->setText(Localization::getText("pvpNoLeader"));
    _noLeaderLabel->setVisible(false);
    setLayoutData(*_noLeaderLabel, AnchorLayoutData{.top = 10, .horizontalCenter = 0});

    _team = addChild(make<List<CardListItem>>());
    _team->setName("masterTeam");
    _team->setItemRendererType<CharacterProfileItemRenderer>();
    _team->setLayout(TiledRowsLayout{.gap = 12, .requestedColumnCount = 2, .requestedRowCount = 2});
    _team->setScale(0.7);
    _team->setTouchable(false);
    setLayoutData(*_team, AnchorLayoutData{.top = 56, .horizontalCenter = 0});
}

// Sets _playerIsMaster on every path, so the flag doesn't keep the result of an earlier match.
void PVPAreaLeader::populateLeaderTeam()
{
    GamePlayer& player = signedInPlayer();
    const auto match = player.getPvPLocationMatch(_locationId);
    const PvPMapLayer* master = match ? match->getMasterLayer() : nullptr;
    if (!master) {
        _playerIsMaster = false;
        // Comes before the next two lines because it shows the name row and hides the no-leader
        // label, which they then reverse.
        showMaster(false);
        _nameAndLevel->setVisible(false);
        _noLeaderLabel->setVisible(true);
        _team->setItems({});
        return;
    }

    // The occupation is read afresh: match making may have given it up since the screen opened.
    const auto* occupation = player.profile().getOccupiedLocation(_locationId);
    // Holding some layer here isn't enough: it must be the master's own. A player on layer 0 isn't
    // master while the master holds layer 2.
    _playerIsMaster = occupation && occupation->layerNumber == master->layerNumber;
    showMaster(_playerIsMaster);
    // The name, level and team keep their old contents, which showMaster has just hidden.
    if (_playerIsMaster)
        return;

    // Placeholder 0 closes a span, 1 and 2 open the two classes, and 3 is the level. Level 12
    // gives LVL in the first style and 12 below it in the second; level 0 shows a dash.
    _levelLabel->setText(
        StringUtils::format("{1}LVL\n{0}{2}{3}{0}",
                            StringUtils::generateClassSpanStrings(
                                {"titleSmall", "levelSmall"},
                                {master->playerLevel == 0 ? std::string("-") : std::to_string(master->playerLevel)})));
    _nameLabel->setText(master->playerName);
    std::vector<CardListItem> slots;
    for (const auto& card : master->characterCards)
        slots.push_back({.card = card});
    // Empty items fill up the grid, so a master with three cards still shows four slots.
    while (slots.size() < TEAM_SLOTS)
        slots.push_back({});
    _team->setItems(std::move(slots));
}

void PVPAreaLeader::showMaster(bool isPlayer)
{
    _nameAndLevel->setVisible(!isPlayer);
    _noLeaderLabel->setVisible(false);
    _team->setVisible(!isPlayer);
    // The crown is built the first time that the player is master and is afterwards just shown or
    // hidden, so repeated refreshes don't add another.
    if (isPlayer && !_crown) {
        _crown = addChild(make<LayoutGroup>(VerticalLayout{.gap = 8, .horizontalAlign = HorizontalAlign::Center}));
        _crown->setName("masterCrown");
        const auto emblem = _crown->addChild(make<LayoutGroup>(AnchorLayout{}));
        emblem->setSize(220, 160);
        const auto rays = emblem->addChild(make<LightRays>());
        rays->setScale(0.5);
        setLayoutData(*rays, centerInParent());
        if (const auto crown = LobbyAssets::manager().getImage("crownpvp-master")) {
            crown->setScale(0.7);
            setLayoutData(*emblem->addChild(crown), centerInParent());
        }
        const auto text = createLabel(UITheme::bmFrontenacTwentyWhiteCenterTextRenderer, _crown.get());
        text->setText(Localization::getText("pvpAreaLeaderPlayerMasterText"));
        text->setWidth(260);
        setLayoutData(*_crown, AnchorLayoutData{.top = 40, .horizontalCenter = 0});
    }
    if (_crown)
        _crown->setVisible(isPlayer);
}

} // namespace tarrowind
