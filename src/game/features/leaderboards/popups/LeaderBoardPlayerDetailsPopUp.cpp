/*
 * Shows another player's team in a popup that opens behind a loading screen and is filled once the
 * player is known. onInitialize builds the title area, the divider and the details area but only
 * collects them in _parts; onAddedToStage adds them with the close button and lays the loading
 * screen on top. setData drops that screen, makes a fresh title from the board's row and has
 * showTeam read cards and totals from the player's profile, again on each switch of team. It
 * writes into pieces made by onInitialize, so the popup must be initialized before it is called.
 */
#include "game/features/leaderboards/popups/LeaderBoardPlayerDetailsPopUp.h"

#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/layout/LayoutData.h"
#include "engine/ui/scrolling/List.h"
#include "game/features/leaderboards/list/LeaderBoardList.h"
#include "game/model/content/Localization.h"
#include "game/model/player/GamePlayer.h"
#include "game/shell/MenuAssetsLoadingScreen.h"
#include "game/ui/FontHelper.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/controls/HonourPoints.h"
#include "game/ui/controls/cards/TeamSwitcher.h"
#include "game/ui/theme/UITheme.h"
#include "game/ui/tiles/CharacterProfileEditTeamItemRenderer.h"
#include "game/utils/StringUtils.h"

#include <fmt/format.h>

namespace tarrowind {

// The title.

LeaderBoardDetailsPopUpTitle::LeaderBoardDetailsPopUpTitle() : SpriteBase(false, WIDTH, HEIGHT) {}

// Before initialization there are no labels to write to, so the values are only stored and the
// refresh at the end of onInitialize picks them up. Later calls redraw at once.
void LeaderBoardDetailsPopUpTitle::setData(const LeaderBoardPlayer& row)
{
    _playerPosition = row.position();
    _rankPosition = static_cast<int>(row.slotIndex());
    _name = row.name();
    if (isInitialized())
        refresh();
}

void LeaderBoardDetailsPopUpTitle::onInitialize()
{
    setLayout(AnchorLayout{});
    // The holder is the first child, so a tile put into it by any later refresh still lies beneath
    // the badge, the crown and the name.
    _backgroundHolder = addChild(make<LayoutGroup>(AnchorLayout{}));
    setLayoutData(*_backgroundHolder, fillParent());
    _badge = addChild(make<LeaderBoardPositionNumberContainer>());
    _badge->setName("positionBadge");
    setLayoutData(*_badge, AnchorLayoutData{.left = 23, .verticalCenter = 0});
    _firstPlace = addChild(LobbyAssets::manager().getImage("firstPlace"));
    _firstPlace->setName("firstPlace");
    setLayoutData(*_firstPlace, AnchorLayoutData{.left = 27, .verticalCenter = 0});
    _nameLabel = addChild(make<Label>(TextRenderUtils::createRenderer(FontHelper::FRONTENAC_BOLD_DESC(), 24)));
    _nameLabel->setName("playerName");
    // The name has 233 - 65 - 12 = 156 of the title's width; a longer one wraps instead of running
    // over the edge.
    _nameLabel->setWordWrap(true);
    setLayoutData(*_nameLabel, AnchorLayoutData{.right = 12, .left = 65, .verticalCenter = 0});
    refresh();
}

void LeaderBoardDetailsPopUpTitle::refresh()
{
    // The old tile goes first, or each call of setData would stack another one on it.
    _backgroundHolder->removeChildren(true);
    // The slot index counts from 0 and the tiles' names from 1: the band at index 0 takes
    // "playerTile1".
    const auto tile = _backgroundHolder->addChild(
        LobbyAssets::manager().getScale9Image("playerTile" + std::to_string(_rankPosition + 1), 30, 30, 7, 5));
    setLayoutData(*tile, fillParent());
    _nameLabel->setText(StringUtils::getMultilineString(_name));
    // The first place alone wears the crown; every other place shows its number, as the ranking's rows do.
    const bool isFirstPlace = _playerPosition == 1;
    _badge->setPosition(_playerPosition);
    _badge->setVisible(!isFirstPlace);
    _firstPlace->setVisible(isFirstPlace);
}

// The popup.

LeaderBoardPlayerDetailsPopUp::LeaderBoardPlayerDetailsPopUp() : PopupBase(NEW_POP_UP_WIDTH, NEW_POP_UP_HEIGHT)
{
    setBackground();
    _loading = make<MenuAssetsLoadingScreen>();
    _loading->setSize(NEW_POP_UP_WIDTH, NEW_POP_UP_HEIGHT);
}

// Nothing built here is a direct child of the popup yet. The pieces wait in _parts, and their
// order there is the order in which they are later added.
void LeaderBoardPlayerDetailsPopUp::onInitialize()
{
    _titleArea = make<LayoutGroup>(AnchorLayout{});
    // The area is empty until setData puts a title into it, so it is given the title's size by
    // hand. It ends at 24 + 94 = 118, 8 above the divider.
    _titleArea->setSize(LeaderBoardDetailsPopUpTitle::WIDTH, LeaderBoardDetailsPopUpTitle::HEIGHT);
    setLayoutData(*_titleArea, AnchorLayoutData{.top = 24, .horizontalCenter = 0});

    const auto divider = LobbyAssets::manager().getImage("title-divider");
    setLayoutData(*divider, AnchorLayoutData{.top = 126, .horizontalCenter = 0});

    _detailsArea = make<LayoutGroup>(AnchorLayout{});
    setLayoutData(*_detailsArea, AnchorLayoutData{.top = 0, .right = 24, .bottom = 24, .left = 24});
    // Added before the cards and the totals' plate, so that the border is drawn beneath them. It
    // starts at 250, the cards at 268, both measured inside the details area.
    const auto box = _detailsArea->addChild(make<LayoutGroup>());
    box->addStyleName(UITheme::LAYOUT_GROUP_BORDER_STYLE);
    setLayoutData(*box, AnchorLayoutData{.top = 250, .right = 0, .bottom = 0, .left = 0});

    _honour = _detailsArea->addChild(make<HonourPoints>());
    _honour->setName("honour");
    setLayoutData(*_honour, AnchorLayoutData{.top = 146, .horizontalCenter = 0});

    _switcher = _detailsArea->addChild(make<TeamSwitcher>());
    _switcher->setName("teamSwitcher");
    _switcher->setSaveOnSwitch(false);
    setLayoutData(*_switcher, AnchorLayoutData{.top = 196, .horizontalCenter = 0});

    _cards = _detailsArea->addChild(make<CardList>());
    _cards->setName("teamCards");
    _cards->setLayout(HorizontalLayout{.gap = 10, .horizontalAlign = HorizontalAlign::Center});
    _cards->setSelectable(false);
    _cards->setItemRendererType<CharacterProfileEditTeamItemRenderer>();
    _cards->setHeight(144);
    setLayoutData(*_cards, AnchorLayoutData{.top = 268, .right = 20, .left = 20});

    const auto plate = _detailsArea->addChild(make<LayoutGroup>(AnchorLayout{}));
    plate->setHeight(60);
    setLayoutData(*plate, AnchorLayoutData{.right = 20, .bottom = 30, .left = 20});
    const auto plateBackground = plate->addChild(LobbyAssets::manager().getScale9Image("boxOutline", 10, 10, 28, 28));
    setLayoutData(*plateBackground, fillParent());
    _totals = plate->addChild(make<LayoutGroup>(HorizontalLayout{
        .gap = 10, .horizontalAlign = HorizontalAlign::Center, .verticalAlign = VerticalAlign::Middle}));
    _totals->setName("teamTotals");
    // buildTotals divides this same 526 among its entries; the two numbers have to change
    // together.
    _totals->setSize(526, 60);
    setLayoutData(*_totals, centerInParent());
    const auto leftEnd = plate->addChild(LobbyAssets::manager().getImage("side-divider"));
    setLayoutData(*leftEnd, AnchorLayoutData{.left = 8, .verticalCenter = 0});
    const auto rightEnd = plate->addChild(LobbyAssets::manager().getImage("side-divider"));
    // One texture serves both ends; the negative scale mirrors it for the right one.
    rightEnd->setScaleX(-1);
    setLayoutData(*rightEnd, AnchorLayoutData{.right = 8, .verticalCenter = 0});

    _parts = {_titleArea, divider, _detailsArea};
}

void LeaderBoardPlayerDetailsPopUp::onAddedToStage()
{
    PopupBase::onAddedToStage();
    for (const auto& part : _parts)
        addChild(part);
    addCloseButton(25, {});
    // The close button joins the parts so that it is hidden and shown with them. Should the lookup
    // by name give null, setPartsVisible passes over it.
    _parts.push_back(getChildByName("closeButton"));
    setPartsVisible(_player != nullptr);
    // Added last, to cover everything else. Once setData has run the member is null, and the parts
    // above are shown straight away instead.
    if (_loading)
        addChild(_loading);
}

void LeaderBoardPlayerDetailsPopUp::setPartsVisible(bool visible)
{
    for (const auto& part : _parts) {
        if (part)
            part->setVisible(visible);
    }
}

void LeaderBoardPlayerDetailsPopUp::setData(std::shared_ptr<GamePlayer> player, const LeaderBoardPlayer& row)
{
    // The member is cleared as the screen is taken out, so a second call, or being added to the
    // stage later, finds no screen to handle.
    if (_loading)
        std::exchange(_loading, nullptr)->removeFromParent(true);
    _player = std::move(player);

    _titleArea->removeChildren(true);
    const auto title = _titleArea->addChild(make<LeaderBoardDetailsPopUpTitle>());
    title->setData(row);
    _honour->setHonourPoints(row.honourPoints());
    // The first team is shown directly, so it doesn't depend on the switcher sending its changed
    // signal when it gets the player.
    showTeam();
    _switcher->changed.add(*this, [this] { showTeam(); });
    _switcher->setPlayer(_player);
    setPartsVisible(true);
}

// Reads the profile's current team afresh on each call, so a switch must have reached the profile
// by the time the switcher's signal arrives here.
void LeaderBoardPlayerDetailsPopUp::showTeam()
{
    if (!_player)
        return;
    std::vector<CardListItem> cards;
    for (const auto& card : _player->profile().currentTeamCharacterCards())
        cards.push_back({.card = card});
    _cards->setItems(std::move(cards));
    buildTotals();
}

// Rebuilds all four entries for the current team. It uses _player unchecked and relies on showTeam
// having returned early when there is none.
void LeaderBoardPlayerDetailsPopUp::buildTotals()
{
    _totals->removeChildren(true);
    const PlayerProfile& profile = _player->profile();
    // Each id is both the key of the localized caption and the name of the label with the value.
    // Speed is shown to one decimal: 12.34 reads 12.3.
    const std::pair<const char*, std::string> totals[] = {
        {"totalHP", std::to_string(profile.getTotalHeath())},
        {"totalAttack", std::to_string(profile.getTotalAttack())},
        {"totalDefence", std::to_string(profile.getTotalDefence())},
        {"totalSpeed", fmt::format("{:.1f}", profile.getTotalSpeed())},
    };
    // Four entries with three gaps of 10 between them: (526 - 30) / 4 = 124 each, and 4 * 124 + 30
    // fills the row again. Another entry changes both the 3 and the 4.
    const double share = (526 - 3 * 10) / 4.0;
    for (const auto& [textId, value] : totals) {
        const auto entry =
            _totals->addChild(make<LayoutGroup>(HorizontalLayout{.gap = 5, .verticalAlign = VerticalAlign::Middle}));
        entry->setWidth(share);
        entry->addChild(make<Label>(TextRenderUtils::createRenderer(FontHelper::ROBOTO_DESC(), 17),
                                    StringUtils::getMultilineString(Localization::getText(textId))));
        entry->addChild(make<Label>(TextRenderUtils::createRenderer(FontHelper::ROBOTO_BOLD_DESC(), 25), value))
            ->setName(textId);
    }
}

} // namespace tarrowind
