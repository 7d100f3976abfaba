/*
 * Builds one location's page from three columns and a row of pay buttons, then decides whether
 * those buttons may be used. onInitialize creates the parts, and onActiveTeamChanged fills the
 * team tiles and enables or disables the buttons, at the start and after each change from the team
 * switcher. A tap on a button runs through enter, which either offers a stamina refill or
 * dispatches the location's id with the currency; no payment is taken here. Fixed facts come from
 * _location, the running state and the entries left from _timedLocation.
 */
#include "game/features/timed/TimedLocationDetails.h"

#include "engine/ui/PopUpManager.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/layout/LayoutData.h"
#include "engine/ui/scrolling/List.h"
#include "game/core/Debug.h"
#include "game/events/MapLocationEvent.h"
#include "game/events/MenuEvents.h"
#include "game/features/timed/EquippedTarotButton.h"
#include "game/features/timed/LocationStatusDetails.h"
#include "game/model/content/GameContent.h"
#include "game/model/content/Localization.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/GamePlayer.h"
#include "game/model/player/Stamina.h"
#include "game/model/shop/TimeProductPackage.h"
#include "game/model/timed/TimedLocationVO.h"
#include "game/ui/GlobalParticleLayer.h"
#include "game/ui/MenuParts.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/audio/AudioHelper.h"
#include "game/ui/controls/cards/TeamSwitcher.h"
#include "game/ui/controls/currency/SpendCurrencyButton.h"
#include "game/ui/popups/currency/RefillStaminaPopup.h"
#include "game/ui/rewards/BattleRewardsContainer.h"
#include "game/ui/tiles/CharacterProfileEditTeamItemRenderer.h"
#include "proto/Currency.h"
#include "proto/Locations.h"
#include "proto/Shop.h"

namespace tarrowind {

TimedLocationDetails::TimedLocationDetails(const proto::LocationTO& locationData,
                                           std::shared_ptr<TimedLocationVO> timedLocationData)
    : SpriteBase(true, 0, 0), _location(GameContent::instance().hold(locationData)),
      _timedLocation(std::move(timedLocationData))
{
    setLayout(AnchorLayout{});
}

// onActiveTeamChanged has to come last: it writes to _teamList and goes through _enterButtons, so
// addTeam and addEnterButtons must both have run. The columns span 0 to 200, 206 to 462 and 472 to
// 746.
void TimedLocationDetails::onInitialize()
{
    addEnterButtons();
    addStatus(*addColumn("locationPopupDetails", 0, LocationStatusDetails::WIDTH));
    addRewards(*addColumn("rewards", 206, 256));
    addTeam(*addColumn("team", 472, 274));
    onActiveTeamChanged();
}

// The content hangs between 40 from the top and 66 from the bottom, which leaves room for the
// title and the row of buttons. The title is a sibling of the returned group, not a child, so
// callers fill the column without touching it.
std::shared_ptr<LayoutGroup> TimedLocationDetails::addColumn(std::string_view titleId, double x, double width)
{
    const auto title = addChild(make<LayoutGroup>(AnchorLayout{}));
    title->setPosition(x, -10);
    title->setSize(width, MenuParts::CAPTION_HEIGHT);
    MenuParts::addCaption(*title, Localization::getText(titleId));

    auto content = addChild(make<LayoutGroup>(AnchorLayout{}));
    content->setWidth(width);
    setLayoutData(*content, AnchorLayoutData{.top = COLUMN_TITLE_HEIGHT, .bottom = BUTTONS_HEIGHT, .left = x});
    return content;
}

void TimedLocationDetails::addStatus(LayoutGroup& column) const
{
    std::shared_ptr<LocationStatusDetails> status;
    if (isLocked()) {
        status = make<LocationLockedDetails>(_location->unlockByLevel.value_or(0), lockingLocationNames());
    } else {
        status = make<LocationUnlockedDetails>(*_timedLocation, _timedLocation->getEntriesLeft(_location->id),
                                               static_cast<int>(_location->layers.size()));
    }
    setLayoutData(*column.addChild(status), centerInParent());
}

// A level lock opens on reaching the level: with unlockByLevel 12, level 11 is locked and level 12
// is not. A missing unlockByLevel counts as 0, which leaves the decision to the map lock.
bool TimedLocationDetails::isLocked() const
{
    return _location->unlockByLevel.value_or(0) > signedInProfile().level() ||
           signedInPlayer().isMapLocked(_location->id);
}

// All of them, beaten or not. A token that is no location's shows as it is.
std::string TimedLocationDetails::lockingLocationNames() const
{
    // A location that only the level closes gets no names, and LocationLockedDetails then leaves
    // out that row.
    if (!signedInPlayer().isMapLocked(_location->id))
        return {};

    const auto& locations = GameContent::instance().getAllNormalLocations();
    std::string names;
    for (const auto& token : _location->lockedByTokens) {
        const auto location = locations.find(token);
        // The comma goes in before a name and not after it, so two tokens give "A, B" with nothing
        // trailing.
        names += names.empty() ? "" : ", ";
        names += location == locations.end() ? token.str() : Localization::getText(location->second->name);
    }
    return names;
}

void TimedLocationDetails::addRewards(LayoutGroup& column) const
{
    const auto rewardsGroup = make<BattleRewardsContainer>();
    rewardsGroup->setLocationId(_location->id);
    rewardsGroup->setRewards(_location->rewardsDescription);
    setLayoutData(*column.addChild(rewardsGroup), fillParent());
}

void TimedLocationDetails::addTeam(LayoutGroup& column)
{
    constexpr double TILE_SCALE = 0.7;
    constexpr Size TAROT_PICTURE{104, 200};

    _teamList = column.addChild(make<List<CardListItem>>());
    _teamList->setItemRendererType<CharacterProfileEditTeamItemRenderer>();
    _teamList->setLayout(TiledRowsLayout{.gap = 4, .useVirtualLayout = false, .requestedColumnCount = 2});
    _teamList->setScale(TILE_SCALE);
    // With nothing selected the pointer is null and no menu opens. Otherwise the swap menu gets
    // the slot's card and this location's id.
    _teamList->changed.add(*this, [this] {
        if (const auto* slot = _teamList->selectedItem()) {
            dispatchEvent(GameMenuSceneSwitchEvent(GameMenuSceneSwitchEvent::SHOW, MenuId::TEAM_SWAP_CARDS,
                                                   {.locationId = _location->id, .card = slot->card}));
        }
    });

    setLayoutData(*column.addChild(make<EquippedTarotButton>(TAROT_PICTURE)), AnchorLayoutData{.top = 2, .right = 0});

    const auto teamSwitcher = column.addChild(make<TeamSwitcher>());
    teamSwitcher->setScale(1);
    teamSwitcher->changed.add(*this, &TimedLocationDetails::onActiveTeamChanged);
    setLayoutData(*teamSwitcher, AnchorLayoutData{.bottom = 8, .horizontalCenter = 0});
}

void TimedLocationDetails::addEnterButtons()
{
    using enum proto::Currency;
    const auto row = addChild(make<LayoutGroup>(HorizontalLayout{.gap = 16}));
    setLayoutData(*row, AnchorLayoutData{.bottom = 0, .horizontalCenter = 0});

    const auto addButton = [&](const char* name, proto::Currency currency, int amount) {
        auto button =
            row->addChild(make<SpendCurrencyButton>(currency, amount, Localization::getText("goToBattleFight")));
        button->setName(name);
        button->onTriggered.add(*this, &TimedLocationDetails::enter);
        _enterButtons.push_back(button);
        return button;
    };

    // A cost of 0 gets no button. With a stamina product the button starts at a price of 0 instead
    // of being left out, and timeUpSignal puts the normal cost on it once the product runs out.
    if (const int cost = _location->energyCost; cost > 0) {
        const auto package = signedInPlayer().getTimeProduct(proto::ProductType::ProductType_Stamina);
        // The reference stays valid after the returned pointer is gone because addButton has
        // stored the button in _enterButtons; the handler below relies on that.
        auto& button = *addButton("enterWithStamina", CurrencyStamina, package ? 0 : cost);
        if (package)
            package->timeUpSignal.addOnce(button, [&button, cost] { button.setAmount(cost); });
    }
    if (_location->coinsCost > 0)
        addButton("enterWithCoins", CurrencyCoins, _location->coinsCost);
    if (_location->gemsCost > 0)
        addButton("enterWithGems", CurrencyGems, _location->gemsCost);
}

void TimedLocationDetails::onActiveTeamChanged()
{
    _teamList->setItems(teamSlotsOf(signedInProfile()));

    // One failed condition disables all the buttons: with entries left but an empty team, none can
    // be used. The player's funds play no part here.
    const bool mayEnter = _timedLocation->isRunning() && _timedLocation->getEntriesLeft(_location->id) > 0 &&
                          !isLocked() && !signedInProfile().isTeamEmpty();
    for (const auto& button : _enterButtons)
        button->setEnabled(mayEnter);
}

// The button has made sure of coins and gems, but leaves stamina to its owner.
void TimedLocationDetails::enter(const SpendCurrencyButton& button, proto::Currency currency)
{
    AudioHelper::instance().playAudio(AudioHelper::SELECT);

    const char* shower = nullptr;
    switch (currency) {
    // Checked before the particles and the event, so a player short of stamina sees the refill
    // popup and no sign of an entry.
    case proto::Currency::CurrencyStamina:
        if (!canPayStamina(signedInPlayer(), _location->energyCost)) {
            offerStaminaRefill();
            return;
        }
        shower = "staminaShower";
        break;
    case proto::Currency::CurrencyGems: shower = "crystalShower"; break;
    case proto::Currency::CurrencyCoins: shower = "coinShower"; break;
    // Returning here also keeps a null shower from reaching addOneShotAnimation.
    default:
        Debug::logError("Timed location: Tried to enter with unknown currency " +
                        std::to_string(static_cast<int>(currency)));
        return;
    }

    GlobalParticleLayer::addOneShotAnimation(shower, LobbyAssets::manager(), button.boundsIn(nullptr).center());
    dispatchEvent(MapLocationEvent(_location->id, currency));
}

// The page is disabled until the popup closes and then enabled again, without asking whether
// stamina was gained. No entry follows by itself: the player has to tap again, which repeats the
// stamina check.
void TimedLocationDetails::offerStaminaRefill()
{
    setEnabled(false);
    PopUpManager::instance()
        .addPopUp(make<RefillStaminaPopup>())
        ->addEventListenerOnce(PopupBase::POP_UP_CLOSE, *this, [this] { setEnabled(true); });
}

} // namespace tarrowind
