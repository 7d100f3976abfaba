#include "journeys/soak/Operations.h"

#include "devserver/Periods.h"
#include "game/core/GameMonitor.h"
#include "game/events/BuyEnergyEvent.h"
#include "game/events/DialogueEvent.h"
#include "game/features/arena/entry/GoToPvPContent.h"
#include "game/features/battle/BattleService.h"
#include "game/features/battle/Character.h"
#include "game/features/battle/models/BattleModel.h"
#include "game/features/battle/popups/PVPMasterPopUp.h"
#include "game/features/battle/popups/PVPProtectChoice.h"
#include "game/features/draws/CallToArmsContentView.h"
#include "game/features/draws/CardsSelectionContainer.h"
#include "game/features/growth/evolve/SelectEvolveCardsView.h"
#include "game/features/leaderboards/popups/LeaderBoardWinResultPopup.h"
#include "game/features/rewards/daily/DailyRewardEvents.h"
#include "game/features/settings/account/ResetUserWarningPopUp.h"
#include "game/features/worldmap/LocationButtonContainer.h"
#include "game/model/player/GamePlayer.h"
#include "game/model/player/PlayerProfile.h"
#include "game/model/player/Stamina.h"
#include "game/rpc/RequestManager.h"
#include "journeys/growth/GrowthFixture.h"
#include "journeys/soak/Walk.h"
#include "journeys/soak/WayToTheMap.h"
#include "platform/Input.h"
#include "platform/Platform.h"
#include "proto/PlayerState.h"
#include "support/driver/MapSteps.h"

#include <fmt/format.h>

namespace tarrowind {

namespace {

constexpr double A_LOOK = 800;

void waitForTheCallToArms(Driver& game, CallToArmsContentView::State state)
{
    game.waitUntil("the call to arms in its state", [&] {
        const auto view = game.find<CallToArmsContentView>();
        return view && view->state() == state && view->alpha() == 1;
    });
    game.runFor(A_LOOK);
}

void draw(Driver& game)
{
    game.tap("button_cta");
    waitForTheCallToArms(game, CallToArmsContentView::State::Main);
    game.tap("COINS");
    waitForTheCallToArms(game, CallToArmsContentView::State::Choosing);
    game.waitUntil("cards to pick", [&] {
        const auto& table = game.named<CardsSelectionContainer>("ctaCardsSelection");
        return table.touchable() && table.cards().size() == 3;
    });
    game.tap("ctaCard1");
    game.waitFor("ctaWinBack");
}

void buyCoins(Driver& game)
{
    game.tap("button_shop");
    game.tap("coinsBronze");
    game.tap("confirmButton");
    game.waitFor("okButton");
}

void buyCardsOnSale(Driver& game)
{
    game.tap("button_shop");
    game.tap("cardsGoldSaleStrip");
    game.tap("confirmButton");
    game.runFor(A_LOOK);
}

void buyAStaminaPackage(Driver& game)
{
    game.tap("button_shop");
    game.tap("stamina");
    game.tap("staminaBronze");
    game.tap("confirmButton");
    game.runFor(A_LOOK);
}

/// What the refill offer's button sends.
void refillStamina(Driver& game)
{
    const RefillOffer offer = refillOfferFor(game.player());
    game.dispatch(BuyEnergyEvent(BuyEnergyEvent::BUY, offer.energy, offer.gems));
    game.runFor(A_LOOK);
}

void enchant(Driver& game)
{
    openEnchant(game, LANTERN);
    game.tap("confirmEnchant");
    game.tap("Yes");
    game.runFor(A_LOOK);
}

void evolve(Driver& game)
{
    openEnchant(game, RUSTY_RAIN);
    game.tap("evolve");
    game.waitFor<SelectEvolveCardsView>();
    game.runFor(A_LOOK);
    for (const int material : {HEDGE_ARCHER, SECOND_HEDGE_ARCHER}) {
        game.tap("candidate" + std::to_string(material));
        game.runFrames(2);
    }
    game.tap("evolveForCoins");
    game.waitFor("evolveConfirm", LONGEST_WAIT);
}

void claimACollection(Driver& game)
{
    game.tap("button_arcana");
    game.tap("firstCompanyRewards");
    game.waitUntil("the reward", [&] { return game.player().hasClaimedCollectionReward("firstCompany"); });
}

void openTheTarotCards(Driver& game)
{
    game.tap("button_team");
    game.tap("tarotCard");
    game.runFor(A_LOOK);
}

void equipATarotCard(Driver& game)
{
    openTheTarotCards(game);
    game.tap("strengthThumb");
    game.tap("EQUIP");
    game.runFor(A_LOOK);
}

void refillATarotCard(Driver& game)
{
    openTheTarotCards(game);
    game.tap("theHighPriestessThumb");
    game.tap("refillTarot");
    game.tap("refillButton");
    game.runFor(A_LOOK);
}

void fightAQuickCombat(Driver& game)
{
    tapMapLocation(game, "ghastlands2");
    game.tap("quickCombat");
    game.tap("quickCombatCoins");
    game.waitForScene("BATTLE_COMPLETE", LONGEST_WAIT);
}

/// Through the events that the calendar's popups send. A gamble is won, so that the claim that follows it is sure.
void claimTheDailyReward(Driver& game, bool gambles)
{
    bool won = false;
    if (gambles) {
        game.server().forceGamble(true);
        game.dispatch(DailyRewardGambleEvent(DailyRewardGambleEvent::REQUEST_GAMBLE));
        game.runFor(A_LOOK);
        // A request already on its way holds the gamble back in the queue for as long as its answer takes.
        game.waitUntil(
            "the gamble's answer", [] { return RequestManager::instance().isIdle(); }, LONGEST_WAIT);
        // As the chests reveal it: the server's answer, which a gamble settled earlier today (or on a later day
        // before the clock went back) keeps, whatever is forced.
        won = game.server().account().progress->gambleWon;
    }
    game.dispatch(DailyRewardClaimEvent(DailyRewardClaimEvent::CLAIM_DAILY_REWARD, gambles, won));
    game.runFor(A_LOOK);
}

void claimALetter(Driver& game)
{
    // The letter comes with the reply to the next request, and waits in the box.
    game.player().saveTeamSwitch();
    game.runFor(A_LOOK);
    game.tap("button_notif");
    game.tap("A gift");
    game.tap("letterConfirm");
    game.runFor(A_LOOK);
}

constexpr const char* BANNER_GIFT = "A gift by banner";

bool waitsForTheBannerGift(Driver& game)
{
    const auto mail = game.server().account().progress->mail;
    return std::ranges::any_of(mail, [](const auto& letter) { return letter.notification->title == BANNER_GIFT; });
}

/// Sent as the step first begins, and opened from its banner; or from the box, should the banner have come and gone
/// while the game reloaded.
void claimALetterFromItsBanner(Driver& game, bool isFirstAttempt)
{
    constexpr double ROUND = 100;
    constexpr double A_BANNERS_WAY = 5000;
    if (isFirstAttempt) {
        proto::NotificationTO letter{.notificationType = proto::NotificationTypeTO::GemsReward,
                                     .message = "The tower's bell ringers thank you too.",
                                     .title = BANNER_GIFT};
        letter.resourceRewardNotification = proto::ResourceRewardNotificationTO{.amount = 30};
        game.server().notify(letter);
    }
    game.player().saveTeamSwitch();
    for (double waited = 0; !game.find("notificationBanner") && waited < A_BANNERS_WAY; waited += ROUND)
        game.runFor(ROUND);
    if (game.find("notificationBanner")) {
        game.tap("notificationBanner");
    } else {
        game.tap("button_notif");
        game.tap(BANNER_GIFT);
    }
    game.tap("letterConfirm");
    game.runFor(A_LOOK);
}

void openSettings(Driver& game, const std::string& button)
{
    game.tap("button_settings");
    game.tap(button);
    game.runFor(A_LOOK);
}

void changeTheName(Driver& game)
{
    openSettings(game, "changeNameButton");
    game.tap("nameInput");
    game.type("Bea");
    game.platform().input().sendKey(Key::Enter);
    game.runFor(A_LOOK);
}

void changeTheLanguage(Driver& game)
{
    openSettings(game, "languageButton");
    game.tap("lang_ja");
    game.tap("confirmLanguageButton");
    game.tap("confirmButton");
    game.waitForScene("PRELOADER");
}

void resetTheAccount(Driver& game)
{
    openSettings(game, "resetAccountButton");
    game.tap("codeInput");
    game.type(game.waitFor<ResetUserWarningPopUp>()->securityCodeText());
    game.tap("resetButton");
    game.waitForScene("PRELOADER");
}

constexpr const char* ARENA = "crownArena";
constexpr int TOP_LAYER = 4;

void attackTheArena(Driver& game)
{
    tapMapLocation(game, ARENA);
    game.waitFor<GoToPvPContent>();
    game.runFor(A_LOOK);
    game.tap("attackForCoins");
}

/// Fells the arena's layers from the one that the fight is at, passes by each chance to hold one below `layer` and
/// takes that one; the top layer makes the player its master. Ends on the map, also when a reload leads there.
void holdInTheFight(Driver& game, int layer)
{
    bool hasLeftTheMenu = false;
    game.waitUntil(
        fmt::format("layer {} held", layer),
        [&] {
            const auto& scene = GameMonitor::currentSceneName();
            if (scene == "BATTLE_PVP_COMPLETE" || (scene == "GAME_MENU" && hasLeftTheMenu))
                return true;
            hasLeftTheMenu = hasLeftTheMenu || scene != "GAME_MENU";
            if (scene != "BATTLE")
                return false;
            if (const auto master = game.find<PVPMasterPopUp>()) {
                game.tap(*game.find("confirmButton", master.get()));
                game.waitUntilGone<PVPMasterPopUp>();
                return false;
            }
            if (game.find<PVPProtectChoice>()) {
                const int phase = game.get<BattleModel>().currentPhaseNum();
                if (phase > layer)
                    throw std::runtime_error(fmt::format("The fight went past layer {} to layer {}", layer, phase));
                game.tap(phase == layer ? "protectButton" : "continueButton");
                game.waitUntilGone<PVPProtectChoice>();
                return false;
            }
            const auto state = game.get<BattleService>().getState();
            if (state == BattleService::DIALOGUE)
                game.dispatch(DialogueEvent(DialogueEvent::SKIP_DIALOG));
            if (state == BattleService::BATTLE) {
                for (const auto& enemy : game.get<BattleModel>().currentEnemies())
                    enemy->setCurrentHealth(0);
            }
            return false;
        },
        LONGEST_WAIT);
    if (GameMonitor::currentSceneName() == "BATTLE_PVP_COMPLETE") {
        game.tap("confirm");
        game.waitForScene("GAME_MENU", LONGEST_WAIT);
    }
}

/// A reload or a new start in the middle of the fight resumes it: goes on with it, or waits until the menu stays.
void takeUpTheFight(Driver& game, int layer)
{
    constexpr double ROUND = 500;
    constexpr int CALM_ROUNDS = 4;
    int calmRounds = 0;
    for (double waited = 0; calmRounds < CALM_ROUNDS && waited < LONGEST_WAIT; waited += ROUND) {
        const auto& scene = GameMonitor::currentSceneName();
        if (scene == "BATTLE" || scene == "BATTLE_PVP_COMPLETE")
            return holdInTheFight(game, layer);
        calmRounds = scene == "GAME_MENU" ? calmRounds + 1 : 0;
        game.runFor(ROUND);
    }
}

std::optional<int> heldLayer(Driver& game)
{
    const auto state = game.server().playerState();
    for (const auto& held : state.profile->pvpOccupyTO) {
        if (held.locationId == ARENA)
            return held.layerNumber;
    }
    return std::nullopt;
}

/// From the map into a climb of the arena that ends by holding `layer`.
Operation holdAt(const std::string& name, int layer, std::function<void(Driver&)> prepare)
{
    return {{name,
             [=](Driver& game) {
                 attackTheArena(game);
                 holdInTheFight(game, layer);
             },
             [=](Driver& game) { return heldLayer(game) == layer; },
             [=](Driver& game) { takeUpTheFight(game, layer); }},
            std::move(prepare)};
}

bool areActionButtonsOpen(Driver& game, const std::string& locationId)
{
    for (auto* above = game.waitFor(locationId)->parent(); above; above = above->parent()) {
        if (const auto* location = dynamic_cast<LocationButtonContainer*>(above))
            return location->actionButtonsActive();
    }
    return false;
}

/// A tap on the map may have left the arena's buttons open, which hides the sign that a harvest is ready.
void harvest(Driver& game)
{
    showOnMap(game, ARENA);
    if (!areActionButtonsOpen(game, ARENA)) {
        game.waitFor("harvestReady");
        game.tap(ARENA);
    }
    game.waitFor("harvestBar");
    game.runFor(A_LOOK);
    game.tap("harvest");
    game.runFor(A_LOOK);
}

/// Last week ended with the player at the top of its board: the next look at the boards settles it and pays.
void claimALeaderboardWin(Driver& game)
{
    const auto lastWeek =
        devserver::Period::weekAt(static_cast<std::int64_t>(game.settings.virtualStartTime)).previous();
    game.server().editAccount([&](proto::StoredAccount& account) {
        auto& periods = account.progress->honour;
        if (std::ranges::none_of(periods, [&](const auto& period) { return period.start == lastWeek.start; }))
            periods.push_back({.monthly = false, .start = lastWeek.start, .points = 100'000});
    });
    game.tap("button_leaderboard");
    const auto win = game.waitFor<LeaderBoardWinResultPopup>(LONGEST_WAIT);
    game.waitUntil("the claim button", [&] { return win->getChildByName("claimButton")->touchable(); });
    game.tap(*win->getChildByName("claimButton"));
    game.waitUntilGone<LeaderBoardWinResultPopup>();
}

/// Done once the server's ledger differs from the one at the step's first attempt.
Operation operation(const std::string& name, const std::function<void(Driver&)>& play,
                    std::function<void(Driver&)> prepare = {})
{

    auto before = std::make_shared<std::optional<std::string>>();
    const auto playOnce = [=](Driver& game) {
        if (!*before)
            *before = ledger(game);
        play(game);
    };
    const auto isDone = [=](Driver& game) { return *before && ledger(game) != **before; };
    return {{name, playOnce, isDone}, std::move(prepare)};
}

/// Done once the letter that its first attempt sent has been claimed.
Operation bannerGift()
{
    auto sent = std::make_shared<bool>(false);
    return {{"MailBannerClaim", [=](Driver& game) { claimALetterFromItsBanner(game, !std::exchange(*sent, true)); },
             [=](Driver& game) { return *sent && !waitsForTheBannerGift(game); }}};
}

void editState(Driver& game, const PlayerEdit& edit)
{
    game.server().editAccount([&](proto::StoredAccount& account) { edit(*account.progress->state); });
}

} // namespace

std::vector<Operation> everyOperation()
{
    const auto sendLetter = [](Driver& game) {
        proto::NotificationTO letter{.notificationType = proto::NotificationTypeTO::GemsReward,
                                     .message = "The keepers of the tower send you their thanks.",
                                     .title = "A gift"};
        letter.resourceRewardNotification = proto::ResourceRewardNotificationTO{.amount = 40};
        game.server().notify(letter);
    };
    const auto useThePriestess = [](Driver& game) {
        const auto lastUse = static_cast<std::int64_t>(game.settings.virtualStartTime) - devserver::HOUR;
        editState(game, [&](proto::PlayerStateTO& state) {
            state.tarotUsedTimes.push_back({.tarotId = "theHighPriestess", .lastUsedTime = lastUse});
        });
    };
    const auto emptyTheStamina = [](Driver& game) {
        editState(game, [&](proto::PlayerStateTO& state) {
            state.profile->energy->lastHarvestTime = static_cast<std::int64_t>(game.settings.virtualStartTime);
        });
    };
    // The bottom layer held for half a day, and a match to fight, so that the entry screen only refreshes it.
    const auto holdTheBottomLayer = [](Driver& game) {
        const auto halfADayAgo = static_cast<std::int64_t>(game.settings.virtualStartTime) - 12 * devserver::HOUR;
        game.server().editAccount([&](proto::StoredAccount& account) {
            account.progress->state->profile->pvpOccupyTO = {{ARENA, 0, halfADayAgo}};
            account.progress->occupations = {{ARENA, halfADayAgo}};
            account.progress->state->pvpMaps = {{.refId = ARENA}};
        });
    };
    // Layer III was lost after half a day.
    const auto loseTheThirdLayer = [=](Driver& game) {
        holdTheBottomLayer(game);
        editState(game, [](proto::PlayerStateTO& state) {
            state.pvpPreviousOccupiedLocations = {{ARENA, {{2, 12 * devserver::HOUR}}}};
        });
    };
    return {
        operation("Draw", draw),
        operation("CoinPurchase", buyCoins),
        operation("FlashSalePurchase", buyCardsOnSale),
        operation("PackagePurchase", buyAStaminaPackage),
        operation("StaminaRefill", refillStamina, emptyTheStamina),
        operation("Enchant", enchant),
        operation("Evolution", evolve),
        operation("CollectionClaim", claimACollection),
        operation("TarotEquip", equipATarotCard),
        operation("TarotRefill", refillATarotCard, useThePriestess),
        operation("QuickCombat", fightAQuickCombat),
        operation("DailyRewardClaim", [](Driver& game) { claimTheDailyReward(game, false); }),
        operation("DailyRewardGamble", [](Driver& game) { claimTheDailyReward(game, true); }),
        operation("MailClaim", claimALetter, sendLetter),
        bannerGift(),
        // The ledger leaves the name out: see `ledger`.
        {{"NameChange", changeTheName,
          [](Driver& game) { return game.server().playerState().profile->name == "Bea"; }}},
        operation("LanguageChange", changeTheLanguage),
        operation("AccountReset", resetTheAccount),
        // One after another they walk up the arena: the bottom layer's harvest, the next layer held, the third won
        // back, and the top.
        operation("PvPHarvest", harvest, holdTheBottomLayer),
        holdAt("PvPProtect", 1, holdTheBottomLayer),
        holdAt("PvPReclaim", 2, loseTheThirdLayer),
        holdAt("PvPOccupy", TOP_LAYER, holdTheBottomLayer),
        {{"LeaderboardWinClaim", claimALeaderboardWin,
          [](Driver&) { return winsToldInTheWalk() + winsLostInTheWalk() > 0; }}},
    };
}

std::vector<std::string> operationNames()
{
    std::vector<std::string> names;
    for (const auto& operation : everyOperation())
        names.push_back(operation.step.name);
    return names;
}

Operation operationNamed(const std::string& name)
{
    for (auto& operation : everyOperation()) {
        if (operation.step.name == name)
            return operation;
    }
    throw std::invalid_argument("There is no operation called " + name);
}

void installFor(Driver& game, const Operation& operation)
{
    game.installAccount("mid");
    if (operation.prepare)
        operation.prepare(game);
}

} // namespace tarrowind
