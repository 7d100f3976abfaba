#include "base/Numbers.h"
#include "engine/ui/PopUpManager.h"
#include "engine/ui/scrolling/List.h"
#include "game/core/GameMonitor.h"
#include "game/features/arena/entry/GoToPvPContent.h"
#include "game/features/battle/Character.h"
#include "game/features/battle/models/BattleModel.h"
#include "game/features/battle/popups/BattleGoToStorePopup.h"
#include "game/features/growth/evolve/SelectEvolveCardsView.h"
#include "game/features/worldmap/ButtonLocationMap.h"
#include "game/model/AppRatingModel.h"
#include "game/model/cards/CharacterCard.h"
#include "game/model/content/GameContent.h"
#include "game/model/player/PlayerProfile.h"
#include "game/shell/menu/MenuContent.h"
#include "game/transfer/LocalStorage.h"
#include "game/ui/tiles/CharacterProfileItemRenderer.h"
#include "journeys/soak/Monkey.h"
#include "journeys/soak/SoakSettings.h"
#include "journeys/soak/Walk.h"
#include "journeys/soak/WayToTheMap.h"
#include "platform/Loop.h"
#include "platform/Platform.h"
#include "platform/kits/PhoneKits.h"
#include "proto/Tuning.h"
#include "support/FakeKits.h"
#include "support/driver/Journey.h"
#include "support/driver/MapSteps.h"

#include <fmt/format.h>

#include <functional>
#include <optional>

namespace tarrowind {

namespace {

constexpr double MINUTE = 60'000;
constexpr double DAY = 24 * 60 * MINUTE;

/// The game ends, the server or the device is changed as a tester changes it, and the game starts again to see it.
void comeBackTo(Driver& game, const std::function<void()>& change)
{
    game.quit();
    change();
    game.launch();
}

/// The game's progress becomes a preset's, as the server's `preset` command makes it.
void comeBackAs(Driver& game, const std::string& preset)
{
    comeBackTo(game, [&] { game.server().loadPreset(preset); });
}

/// The arena, from the map, and an attack on it once the entry screen has heard who holds its layers.
bool toTheArena(Driver& game)
{
    if (game.find<GoToPvPContent>()) {
        game.runFor(1000);
        return Monkey::tapping("attackForCoins")(game) || Monkey::tapping("attackForGems")(game);
    }
    const auto map = game.find<ButtonLocationMap>();
    if (!map || !map->findLocationButton("crownArena") || game.find<MenuContent>() ||
        PopUpManager::instance().popUpCount() > 0)
        return false;
    showOnMap(game, "crownArena");
    static constexpr std::string_view NAME[] = {"crownArena"};
    if (!tapFirstOf(game, NAME))
        return false;
    // The city's own buttons slide out.
    game.runFor(500);
    Monkey::tapping("fight")(game);
    return true;
}

/// The tile of the card with this id, on a screen of cards.
std::function<bool(Driver&)> tappingTheCard(int id)
{
    return [id](Driver& game) {
        for (const auto& tile : game.findAll<CharacterProfileItemRenderer>()) {
            if (const auto point =
                    tile->data().card && tile->data().card->id() == id ? touchablePoint(*tile) : std::nullopt) {
                game.tapAt(*point);
                return true;
            }
        }
        return false;
    };
}

/// One of the cards that an evolution would use up, not yet picked.
bool pickingAMaterial(Driver& game)
{
    const auto view = game.find<SelectEvolveCardsView>();
    if (!view)
        return false;
    for (const auto& tile : game.findAll<CharacterProfileItemRenderer>(view->monsterList.get())) {
        if (const auto point = tile->isSelected() ? std::nullopt : touchablePoint(*tile)) {
            game.tapAt(*point);
            return true;
        }
    }
    return false;
}

/// What gives a stored account's energy bar `points`, or its whole cap, as the game starts again. Made while the game
/// runs, as the content says how fast energy grows.
std::function<void(proto::StoredAccount&)> settingTheEnergy(const Driver& game, std::optional<double> points = {})
{
    const double msPerPoint = GameContent::instance().globalSettings().growthSecPerEnergy * 1000;
    return [&game, msPerPoint, points](proto::StoredAccount& account) {
        auto& energy = *account.progress->state->profile->energy;
        energy.lastHarvestTime =
            static_cast<std::int64_t>(game.settings.virtualStartTime - points.value_or(energy.maxCap) * msPerPoint);
    };
}

/// The player's heroes at their last breath, as a tester makes a battle one to lose; it takes no action.
bool weakeningTheHeroes(Driver& game)
{
    if (GameMonitor::currentSceneName() == "BATTLE") {
        for (const auto& hero : game.get<BattleModel>().playerCharacters()) {
            if (hero->currentHealth() > 1)
                hero->setCurrentHealth(1);
        }
    }
    return false;
}

/// What a tester does to see the popups and scenes that play alone hardly shows.
std::vector<Monkey::Moment> momentsToBringAbout(const std::string& gameVersion)
{
    using Step = std::function<bool(Driver&)>;
    const auto tapping = Monkey::tapping;
    // In the preset "mid", Howling Wood is the next to fall, and its fall reveals Sunspire and the race of its heroes.
    constexpr int EVOLVABLE_CARD = 1;
    // And the lantern is halfway up its levels.
    constexpr int ENCHANTABLE_CARD = 2;
    const std::string frontier = "howlingWood";
    const auto broke = [](Driver& game) {
        // Enough energy for one battle at the frontier, and no gems to buy more or to continue with.
        constexpr int ENERGY = 5;
        const auto setTheEnergy = settingTheEnergy(game, ENERGY);
        comeBackTo(game, [&] {
            game.server().loadPreset("mid");
            game.server().editAccount([&](proto::StoredAccount& account) {
                account.progress->state->profile->gems = 0;
                setTheEnergy(account);
            });
        });
    };
    const Step toTheStore = [tapping](Driver& game) {
        return game.find<BattleGoToStorePopup>() && tapping("confirmButton")(game);
    };
    return {
        {.place = "the popup LevelUpPopup",
         .arrange =
             [](Driver& game) {
                 // A point short of the next level, which the next win brings.
                 const auto* next = GameContent::instance().getPlayerNextLevelTemplate(game.profile().level());
                 if (!next)
                     return;
                 // And the energy to fight.
                 const auto fillTheEnergy = settingTheEnergy(game);
                 comeBackTo(game, [&, xp = next->levelXp - 1] {
                     game.server().editAccount([&](proto::StoredAccount& account) {
                         account.progress->state->profile->xp = xp;
                         fillTheEnergy(account);
                     });
                 });
             },
         .way = {tapping("confirm")},
         .location = "theOldTower"},
        {.place = "the popup LeaderBoardWinResultPopup",
         .arrange =
             [](Driver& game) {
                 // Past the end of the week, with the honour of the best.
                 comeBackTo(game, [&] {
                     game.server().addHonour(100'000);
                     game.settings.virtualStartTime += 8 * DAY;
                 });
             },
         .way = {tapping("claimButton")}},
        {.place = "the popup AppRatingPopUp",
         .arrange =
             [](Driver& game) {
                 const auto stored = LocalStorage::retrieveMessage(AppRatingModel::NEXT_RATE_PROMPT_TIME);
                 const double due = stored ? parseNumber(*stored) : 0;
                 const double absence = std::max(0.0, due - game.loop().deviceTime()) + MINUTE;
                 comeBackTo(game, [&] { game.settings.virtualStartTime += absence; });
             }},
        {.place = "the popup VersionUpgradePopup",
         .arrange = [](Driver& game) { comeBackTo(game, [&] { game.settings.application.versionNumber = "0.9.0"; }); },
         // The player installs the version that the server admits.
         .leave =
             [gameVersion](Driver& game) {
                 comeBackTo(game, [&] { game.settings.application.versionNumber = gameVersion; });
             }},
        {.place = "the popup ConfirmWithCloseButton",
         .arrange = [](Driver& game) { comeBackTo(game, [&] { game.server().retireKey(); }); }},
        {.place = "the popup DefeatPopup",
         .arrange =
             [](Driver& game) {
                 // With the energy to fight.
                 const auto fillTheEnergy = settingTheEnergy(game);
                 comeBackTo(game, [&] {
                     game.server().loadPreset("mid");
                     game.server().editAccount(fillTheEnergy);
                 });
             },
         .way = {weakeningTheHeroes},
         .location = frontier,
         // The screen before a battle takes taps only once it has faded in, and play as ever soon leaves it.
         .steering = 600},
        {.place = "the popup RefillStaminaPopup",
         .arrange =
             [](Driver& game) {
                 // No energy left at all.
                 const auto now = static_cast<std::int64_t>(game.loop().deviceTime());
                 comeBackTo(game, [&] {
                     game.server().loadPreset("mid");
                     game.server().editAccount([&](proto::StoredAccount& account) {
                         account.progress->state->profile->energy->lastHarvestTime = now;
                     });
                 });
             },
         .way = {tapping("attack")},
         .location = frontier,
         .steering = 600},
        {.place = "the popup BattleGoToStorePopup",
         .arrange = broke,
         .way = {tapping("defeatPopupContinueButton"), tapping("repeat")},
         .location = frontier},
        {.place = "the popup BattleStorePopup",
         .arrange = broke,
         .way = {toTheStore, tapping("defeatPopupContinueButton"), tapping("repeat")},
         .location = frontier},
        {.place = "the popup UnlockLocationPopup",
         .arrange = [](Driver& game) { comeBackAs(game, "mid"); },
         .way = {tapping("confirm")},
         .location = frontier},
        {.place = "the popup RaceInfoPopUp",
         .arrange = [](Driver& game) { comeBackAs(game, "mid"); },
         .way = {tapping("raceInfo"), tapping("confirm")},
         .location = frontier},
        {.place = "the popup EvolveSuccessPopUp",
         .arrange = [](Driver& game) { comeBackAs(game, "mid"); },
         .way = {tapping("evolveForCoins"), tapping("evolveForGems"), tapping("evolveFree"), pickingAMaterial,
                 tapping("evolve"), tapping("enchantButton"), tappingTheCard(EVOLVABLE_CARD), tapping("ALL"),
                 tapping("button_all-heroes"), tapping("back")}},
        {.place = "the popup EnchantmentResourcesPurchasePopUp",
         .arrange =
             [](Driver& game) {
                 // Nothing left of what an enchantment takes, but the gems to buy it.
                 comeBackTo(game, [&] {
                     game.server().loadPreset("mid");
                     game.server().editAccount(
                         [](proto::StoredAccount& account) { account.progress->state->profile->resources.clear(); });
                 });
             },
         .way = {tapping("confirmEnchant"), tapping("enchantButton"), tappingTheCard(ENCHANTABLE_CARD), tapping("ALL"),
                 tapping("button_all-heroes")}},
        {.place = "the popup RefillTarotCardPopUp",
         .arrange =
             [](Driver& game) {
                 // The priestess's power spent an hour ago, so that it can be bought back.
                 const auto lastUse = static_cast<std::int64_t>(game.loop().deviceTime() - 60 * MINUTE);
                 comeBackTo(game, [&] {
                     game.server().loadPreset("mid");
                     game.server().editAccount([&](proto::StoredAccount& account) {
                         account.progress->state->tarotUsedTimes.push_back(
                             {.tarotId = "theHighPriestess", .lastUsedTime = lastUse});
                     });
                 });
             },
         .way = {tapping("refillTarot"), tapping("theHighPriestessThumb"), tapping("tarotCard"),
                 tapping("button_team")}},
        {.place = "the popup TutorialPopUp",
         .arrange =
             [](Driver& game) {
                 // Past the first marsh with the first tutorials done, and the resources for an enchantment.
                 comeBackTo(game, [&] {
                     game.playsTutorials = true;
                     game.server().loadPreset("lantern");
                     game.server().editAccount([](proto::StoredAccount& account) {
                         auto& tokens = *account.progress->state->playerTokens;
                         tokens.earnedTokens.push_back({.refId = "ghastlands1"});
                         for (const char* key : {"addLantern", "characterInfo"})
                             tokens.onboardingTokens.emplace_back(key);
                     });
                 });
             },
         // The way to the map cannot follow a tutorial's steps: they are put off until a later start.
         .leave = [](Driver& game) { comeBackTo(game, [&] { game.playsTutorials = false; }); }},
        {.place = "the popup PVPMasterPopUp",
         .arrange = [](Driver& game) { comeBackAs(game, "all"); },
         .way = {tapping("continueButton"), toTheArena},
         // Five layers in a row, passing by the chance to hold each.
         .steering = 700},
        {.place = "the popup HarvestInfoPopUp",
         .arrange = [](Driver& game) { comeBackAs(game, "all"); },
         .way = {tapping("help"), toTheArena}},
        {.place = "the popup ShopBuyCharacterConfirmPopUp",
         .arrange = [](Driver& game) { comeBackAs(game, "mid"); },
         .way = {tapping("cardsGoldSaleStrip"), tapping("cardsGold"), tapping("button_shop")}},
        {.place = "the scene BATTLE_PVP_CONFLICT",
         .arrange =
             [](Driver& game) {
                 comeBackAs(game, "all");
                 // A rival takes the layer first.
                 game.server().forceConflict();
             },
         .way = {tapping("protectButton"), toTheArena},
         // A layer's fight is sat out, and play as ever soon leaves the screens before and after it.
         .steering = 600},
    };
}

/// A player's monkey on a seeded screen and account. An exploring one also starts on a bare device at times, and
/// finds a letter in its mail box and its stamina spent. The tutorials stay off: the way to the map cannot follow
/// them.
void playAMonkey(Driver& game, bool explores)
{
    {
        constexpr int ACTIONS_BETWEEN_CHECKS = 1000;
        const auto linesShown = static_cast<std::size_t>(soakSetting("SOAK_LOG_LINES", 1000));
        const int actions = soakSetting("SOAK_ACTIONS", 600);
        const int seed = soakSeed();
        const DeviceFacts screens[] = {Driver::PHONE, Driver::TABLET, Driver::WIDE_PHONE};
        const char* const presets[] = {"new", "mid", "all", "mid"};
        game.settings.seed = seed;
        game.settings.device = screens[seed % std::size(screens)];
        // A phone with a store, which asks for a rating now and then.
        if (explores)
            game.preparePlatform = [](Platform& platform) {
                platform.kits().appRating = std::make_shared<RecordingAppRatingKit>();
            };
        // Of a slow reply, when the monkey leaves meanwhile.
        game.errors.allow("request timeout for");
        game.errors.allow("Tried AllInOneLoginCommand in all ports");
        allowReportsOfPlay(game);
        if (explores && seed % 5 == 0) {
            game.showsNews = true;
            game.showsDailyReward = true;
            game.installArt();
            game.launch();
        } else {
            game.installAccount(presets[seed % std::size(presets)]);
            game.server().editAccount([&](proto::StoredAccount& account) {
                auto& state = *account.progress->state;
                auto& profile = *state.profile;
                if (!profile.tarotIds.empty())
                    profile.equippedTarotId = profile.tarotIds[Random(seed).index(profile.tarotIds.size())];
                if (explores)
                    profile.energy->lastHarvestTime = static_cast<std::int64_t>(game.settings.virtualStartTime);
            });
            if (explores) {
                proto::NotificationTO letter{.notificationType = proto::NotificationTypeTO::GemsReward,
                                             .message = "The keepers of the tower send you their thanks.",
                                             .title = "A gift"};
                letter.resourceRewardNotification = proto::ResourceRewardNotificationTO{.amount = 40};
                game.server().notify(letter);
            }
            game.start();
        }

        Monkey monkey(game, seed);
        if (explores) {
            auto moments = momentsToBringAbout(game.settings.application.versionNumber);
            // To repeat one moment: a part of its place's name.
            if (const char* only = std::getenv("SOAK_MOMENT"))
                std::erase_if(moments,
                              [&](const auto& moment) { return moment.place.find(only) == std::string::npos; });
            monkey.explore(std::move(moments));
        }
        for (int action = 1; action <= actions && !testing::Test::HasFailure(); ++action) {
            SCOPED_TRACE(fmt::format("action {}", action));
            monkey.act();
            // The server's objections are shown at the end anyway; here the log still holds what led to one.
            EXPECT_THAT(game.server().problems(), testing::IsEmpty());
            if (action % ACTIONS_BETWEEN_CHECKS == 0 || action == actions)
                monkey.settle();
        }

        if (testing::Test::HasFailure()) {
            const std::span log(game.errors.log());
            fmt::print("The log ends:\n{}\n", fmt::join(log.last(std::min(linesShown, log.size())), "\n"));
        }
        // Summed over the runs, these show where the monkey goes, and where it never gets to.
        const auto& reached = monkey.actionsByPlace();
        for (const auto& [place, count] : reached)
            fmt::print("tally: {} actions in {}\n", count, place);
        for (const auto& place : Monkey::everyPlace())
            fmt::print("tally: {} runs reaching {}{}\n", reached.contains(place) ? 1 : 0,
                       explores ? "(exploring) " : "", place);
    }
}

} // namespace

using Soak = Journey;

TEST_F(Soak, AMonkeyMeetsNoErrorAndNoDeadEnd)
{
    playAMonkey(game, false);
}

TEST_F(Soak, AMonkeyThatExploresReachesTheRarelySeen)
{
    playAMonkey(game, true);
}

} // namespace tarrowind
