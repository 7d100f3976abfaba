/*
 * Lays out the entry screen of a PvP location and keeps its matches fresh while it is open. Once
 * on the stage it sends a request, and the answer comes back through onPVPDataReceived, which
 * fills the master's box, sets the buttons and starts the countdown to the next request. Requests
 * and answers thus take turns until an attack or the disposal cancels the countdown. An attack is
 * checked against the player's funds first and then leaves as a MapLocationEvent.
 */
#include "game/features/arena/entry/GoToPvPContent.h"

#include "engine/display/Image.h"
#include "engine/ui/PopUpManager.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Label.h"
#include "game/events/MapLocationEvent.h"
#include "game/events/MenuEvents.h"
#include "game/features/arena/entry/PVPAreaLeader.h"
#include "game/features/arena/harvest/HarvestInfoPopUp.h"
#include "game/model/content/Localization.h"
#include "game/model/player/GamePlayer.h"
#include "game/shell/menu/MenuSwitch.h"
#include "game/ui/DisplayUtil.h"
#include "game/ui/GlobalParticleLayer.h"
#include "game/ui/MenuParts.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/ExtendedAssetManager.h"
#include "game/ui/audio/AudioHelper.h"
#include "game/ui/controls/HonourPoints.h"
#include "game/ui/controls/cards/BigTarotCard.h"
#include "game/ui/controls/cards/TeamSwitcher.h"
#include "game/ui/controls/currency/SpendCurrencyButton.h"
#include "game/ui/popups/currency/Shortfall.h"
#include "game/ui/theme/UITheme.h"
#include "game/utils/DeviceHelper.h"

#include <algorithm>
#include <cmath>

namespace tarrowind {

GoToPvPContent::GoToPvPContent(const std::optional<std::string>& locationId)
    : LocationEntryContent(locationId, "PvP entry screen")
{
}

// Makes the master's box and the buttons that setUpContainers and addButtons later put on the
// screen, so it has to run before them.
void GoToPvPContent::onInitialize()
{
    LocationEntryContent::onInitialize();
    _areaLeader = make<PVPAreaLeader>(_locationInfo->id.str());

    const std::string fight = Localization::getText("goToBattleFight");
    _coinsButton = make<SpendCurrencyButton>(proto::Currency::CurrencyCoins, _locationInfo->coinsCost, fight);
    _coinsButton->setName("attackForCoins");
    _gemsButton = make<SpendCurrencyButton>(proto::Currency::CurrencyGems, _locationInfo->gemsCost, fight);
    _gemsButton->setName("attackForGems");
    // A gems cost of 0 means that gems aren't offered. addButtons reads this visibility and leaves
    // the button out of the row, so no gap remains.
    _gemsButton->setVisible(_locationInfo->gemsCost != 0);
    for (const auto& button : {_coinsButton, _gemsButton}) {
        // Both start disabled, and from then on updateAttackButtons decides.
        button->setEnabled(false);
        button->onTriggered.add(
            *this, [this](SpendCurrencyButton& tapped, proto::Currency currency) { attack(tapped, currency); });
    }

    _layersButton = make<Button>();
    _layersButton->setName("layers");
    _layersButton->setDefaultSkin(LobbyAssets::manager().getImage("button_layer"));
    _layersButton->setDownSkin(LobbyAssets::manager().getImage("button_layer-pressed"));
    _layersButton->setEnabled(false);
    // Dimmed to match its disabled state. onPVPDataReceived lifts both together.
    _layersButton->setAlpha(0.5);
    _layersButton->onTriggered.add(*this, [this] {
        dispatchEvent(GameMenuSceneSwitchEvent(GameMenuSceneSwitchEvent::SHOW, MenuId::PVP_LAYERS,
                                               {.locationId = _locationInfo->id}));
    });
}

// The team and master boxes share what the tarot box and four gaps leave, two gaps between the
// boxes and one at each side. A game width of 800 gives (800 - 206 - 48) / 2 = 273, and 1024 gives
// 385, which is cut to 320.
double GoToPvPContent::boxWidth()
{
    constexpr double WIDEST = 320;
    return std::min(WIDEST, std::floor((DeviceHelper::gameWidth() - TAROT_BOX_WIDTH - 4 * BOX_GAP) / 2));
}

void GoToPvPContent::setUpContainers()
{
    LocationEntryContent::setUpContainers();

    // From the left: the tarot card, the team, the master.
    _tarotBox = make<LayoutGroup>(AnchorLayout{});
    const auto leaderBox = make<LayoutGroup>(AnchorLayout{});
    leaderBox->setName("areaLeaderBox");
    // Offsets are measured from the screen's middle and centre the whole row, not the team box.
    // With boxes 320 wide the team sits at -57, the tarot card at -332 and the master at 275, so
    // the row reaches from -435 to 435.
    const double teamCentre = (TAROT_BOX_WIDTH - boxWidth()) / 2;
    frameBox(*_tarotBox, TAROT_BOX_WIDTH, BOX_HEIGHT, BOX_TOP,
             teamCentre - BOX_GAP - (TAROT_BOX_WIDTH + boxWidth()) / 2);
    frameBox(*_teamContainer, boxWidth(), BOX_HEIGHT, BOX_TOP, teamCentre);
    frameBox(*leaderBox, boxWidth(), BOX_HEIGHT, BOX_TOP, teamCentre + BOX_GAP + boxWidth());
    _tarotBox->addChild(make<BigTarotCard>());
    // Raised by half the caption's height, so the card is centred in the space that the caption
    // leaves free.
    setLayoutData(*_tarotBox->children().back(), centerInParent(0, -MenuParts::CAPTION_HEIGHT / 2));
    setLayoutData(*leaderBox->addChild(_areaLeader), AnchorLayoutData{.top = 14, .horizontalCenter = 0});
    MenuParts::addCaption(*leaderBox, Localization::getText("pvpAreaLeaderLabel"));
    _areaLeaderBox = leaderBox;
    fillTeamBox();
}

// The top offsets are fixed within BOX_HEIGHT and leave room for a team list of two rows at
// TEAM_SCALE. A change to the scale or the gap means moving the switcher, divider and skill row
// too.
void GoToPvPContent::fillTeamBox()
{
    _team->setLayout(TiledRowsLayout{.gap = 12, .requestedColumnCount = 2, .requestedRowCount = 2});
    _team->setScale(TEAM_SCALE);
    setLayoutData(*_teamContainer->addChild(_team), AnchorLayoutData{.top = 14, .horizontalCenter = 0});
    setLayoutData(*_teamContainer->addChild(_teamSwitcher), AnchorLayoutData{.top = 246, .horizontalCenter = 0});
    setLayoutData(*_teamContainer->addChild(LobbyAssets::manager().getImage("divider")),
                  AnchorLayoutData{.top = 292, .horizontalCenter = 0});
    _leaderSkillContainer = _teamContainer->addChild(make<LayoutGroup>());
    // The row starts 115 left of the box's middle, so it follows the box's width: at 320 it starts
    // at 45.
    setLayoutData(*_leaderSkillContainer, AnchorLayoutData{.top = 306, .left = boxWidth() / 2 - 115});
}

// Puts a caption on _tarotBox, so setUpContainers must have run.
void GoToPvPContent::setUpLabels()
{
    LocationEntryContent::setUpLabels();
    _titleLabel->setText(Localization::getText(_locationInfo->name));
    _partyLabel->setText(Localization::getText("team"));
    MenuParts::addCaption(*_tarotBox, Localization::getText(tarotCaptionId()));
    fillLeaderSkillRow();
}

void GoToPvPContent::onAddedToStage()
{
    LocationEntryContent::onAddedToStage();
    addChild(_titleContainer);
    addChild(_tarotBox);
    addChild(_teamContainer);
    addChild(_areaLeaderBox);
    addButtons();
    addChild(_closeButton);

    const std::vector<std::string> ids{_locationInfo->id};
    // A match that the player already holds just needs a refresh. Without one, match making has to
    // be asked for first.
    if (_player->isPvPLocationMatchAvailable(_locationInfo->id))
        dispatchEvent(MatchRequestEvent(REQUEST_MATCH_REFRESH, ids));
    else
        dispatchEvent(MatchRequestEvent(REQUEST_PVP_MATCH_DATA, ids));
}

void GoToPvPContent::addButtons()
{
    constexpr double GAP = 24;
    const auto row = addChild(make<LayoutGroup>(HorizontalLayout{.gap = GAP, .verticalAlign = VerticalAlign::Middle}));
    row->setName("attackRow");
    const auto honourPoints = row->addChild(make<HonourPoints>());
    honourPoints->setHonourPointsLabelPrefix(Localization::getText("honourPointsMaxLabelPrefix") + " ");
    // The last layer supplies the maximum, which relies on the list ending with the highest
    // honour. A location without layers shows 0.
    honourPoints->setHonourPoints(_locationInfo->layers.empty() ? 0 : _locationInfo->layers.back().honourPoints);
    row->addChild(_coinsButton);
    if (_gemsButton->visible())
        row->addChild(_gemsButton);
    setLayoutData(*row, AnchorLayoutData{.bottom = 20, .horizontalCenter = 0});

    setLayoutData(*addChild(_layersButton), AnchorLayoutData{.top = 14, .right = 96});

    const auto help = addChild(createButtonWithStyle(UITheme::BUTTON_HELP_STYLE));
    help->setName("help");
    help->onTriggered.add(*this, [] { PopUpManager::instance().addPopUp(make<HarvestInfoPopUp>()); });
    setLayoutData(*help, AnchorLayoutData{.top = 14, .left = 24});
}

// The index isn't needed, as the team is read from the profile. A switch can lead to or from an
// empty team, hence the new check of the buttons.
void GoToPvPContent::onTeamSwitched(int)
{
    showLeaderSkillRow();
    updateAttackButtons();
}

void GoToPvPContent::updateAttackButtons()
{
    // The master may not pay to attack his own location, whichever team he picks: winning it back would take him
    // off his layer and on again, which starts its harvest anew and loses the gems that it had gathered.
    const bool canAttack = !_profile.isTeamEmpty() && !_areaLeader->playerIsMaster();
    _coinsButton->setEnabled(canAttack);
    _gemsButton->setEnabled(canAttack);
}

void GoToPvPContent::onPVPDataReceived()
{
    _layersButton->setEnabled(true);
    _layersButton->setAlpha(1);
    // Has to come before updateAttackButtons, which asks playerIsMaster(). In the other order the
    // buttons would follow the previous answer.
    _areaLeader->populateLeaderTeam();
    updateAttackButtons();
    // New and refreshed matches both arrive here, so an answer may come while a countdown runs. It
    // then keeps the running one instead of starting a second chain of requests.
    if (!_countdown.isPending())
        _countdown = setTimeout(_countdownScope, REFRESH_DELAY, [this] { refresh(); });
}

void GoToPvPContent::refresh()
{
    // Drops the countdown that has just fired, so the next answer can start another.
    _countdown = {};
    dispatchEvent(MatchRequestEvent(REQUEST_MATCH_REFRESH, {_locationInfo->id}));
}

void GoToPvPContent::attack(SpendCurrencyButton& button, proto::Currency currency)
{
    AudioHelper::instance().playAudio(AudioHelper::SELECT);
    const bool inGems = currency == proto::Currency::CurrencyGems;
    // With too little money the attack ends here, and the buttons and the countdown stay as they
    // were for another try.
    if (!affordsOrShowsShortfall(currency, inGems ? _locationInfo->gemsCost : _locationInfo->coinsCost))
        return;
    button.setEnabled(false);
    // Cancelled before the attack is sent, so the waiting refresh doesn't ask for matches during
    // the entry.
    _countdown.cancel();
    _countdownScope.reset();
    GlobalParticleLayer::addOneShotAnimation(inGems ? "crystalShower" : "coinShower", LobbyAssets::manager(),
                                             DisplayUtil::getGlobalBounds(button).center());
    dispatchEvent(MapLocationEvent(_locationInfo->id, currency));
}

void GoToPvPContent::onCloseButtonPressed()
{
    requestMenuSwitch(*this, MenuId::MAP);
}

void GoToPvPContent::onDispose()
{
    // The countdown's callback uses this object, so it is stopped before the base class takes the
    // screen down.
    _countdown.cancel();
    LocationEntryContent::onDispose();
}

} // namespace tarrowind
