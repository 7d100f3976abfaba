#include "Measurements.h"
#include "Play.h"
#include "Samples.h"
#include "devserver/Periods.h"
#include "engine/display/DisplayEngine.h"
#include "engine/display/Stage.h"
#include "engine/movies/Movie.h"
#include "engine/ui/controls/TextInput.h"
#include "game/features/arena/entry/GoToPvPContent.h"
#include "game/features/arena/layers/PVPLayers.h"
#include "game/features/collection/details/ArcanaDetailsPopUp.h"
#include "game/features/collection/details/ArcanaPopUpCharacterContainer.h"
#include "game/features/collection/tarot/SwapTarotCardView.h"
#include "game/features/growth/evolve/SelectEvolveCardsView.h"
#include "game/features/settings/account/ChangeUserNamePopup.h"
#include "game/features/settings/account/ResetUserWarningPopUp.h"
#include "game/features/settings/credits/CreditsPopUp.h"
#include "game/features/settings/language/LanguageChangePopUp.h"
#include "game/features/settings/rules/GameBiblePopUp.h"
#include "game/features/shop/purchase/PurchasePopups.h"
#include "game/features/shop/screen/ShopContent.h"
#include "game/features/shop/timed/ActiveTimedProductPackagesContainer.h"
#include "game/features/worldmap/WorldMapLayer.h"
#include "game/shell/MenuAssetsLoadingScreen.h"
#include "game/ui/controls/ParticleAnimation.h"
#include "game/utils/AnimationClockController.h"
#include "platform/Loop.h"
#include "platform/Platform.h"
#include "platform/sound/SoundOutput.h"
#include "support/driver/Driver.h"
#include "support/driver/MapSteps.h"
#include "support/driver/TeamSteps.h"

#include <GLES3/gl3.h>
#include <sys/resource.h>

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace tarrowind {
namespace {

constexpr double TIME_TO_COME_TO_REST = 3000;
constexpr double STILL_TIME = 5000;

/// Of all the process's threads, the GL driver's and the server's included: milliseconds.
double processTime()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto milliseconds = [](const timeval& time) {
        return double(time.tv_sec) * 1e3 + double(time.tv_usec) / 1e3;
    };
    return milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime);
}

/// No display paces an offscreen window, so the driver would queue a dozen frames and draw them all at once, some
/// seconds later: the opening's frames in another screen's five seconds. Each frame is finished as it is shown, and
/// only then: the software driver's finish of a frame that drew nothing still wakes its threads, a cost that a
/// window paced by its display never has.
class FinishedFrames {
public:
    explicit FinishedFrames(Driver& game)
    {
        game.loop().frame.add(_scope, [this] {
            const long shown = DisplayEngine::current().framesShown();
            if (shown != _shownBefore)
                glFinish();
            _shownBefore = shown;
        });
    }

private:
    Scope _scope;
    long _shownBefore = -1;
};

/// The scenery's movies and particles, which play for ever.
void stopSceneryIn(DisplayObject& object)
{
    if (auto* movie = dynamic_cast<Movie*>(&object))
        movie->stop();
    if (auto* particles = dynamic_cast<ParticleAnimation*>(&object))
        particles->setEnabled(false);
    if (auto* container = dynamic_cast<Container*>(&object)) {
        for (int i = 0; i < container->numChildren(); ++i)
            stopSceneryIn(*container->getChildAt(i));
    }
}

struct Stillness {
    double percentOfACore;
    double framesShown;
    double frames;
};

Stillness measureStillness(Driver& game)
{
    const DisplayEngine& display = DisplayEngine::current();
    const long shownBefore = display.framesShown();
    const long framesBefore = game.frameCount();
    const double wallBefore = wallTime();
    const double processBefore = processTime();
    game.runFor(STILL_TIME);
    return {.percentOfACore = 100 * (processTime() - processBefore) / (wallTime() - wallBefore),
            .framesShown = double(display.framesShown() - shownBefore),
            .frames = double(game.frameCount() - framesBefore)};
}

/// Opens a screen or a popup from the map.
using Opening = std::function<void(Driver&)>;

/// Restarts on the map, stops its scenery, opens the screen and leaves it alone.
void measureOpened(benchmark::State& state, Driver& game, const std::string& name, const Opening& open)
{
    game.restart();
    const FinishedFrames finished(game);
    stopSceneryIn(*game.waitFor<WorldMapLayer>());
    open(game);
    game.runFor(TIME_TO_COME_TO_REST);
    const Stillness still = measureStillness(game);
    state.counters[name + "Percent"] = still.percentOfACore;
    state.counters[name + "FramesShown"] = still.framesShown;
}

void stillMenuScreens(benchmark::State& state)
{
    Driver game;
    game.settings.timeMode = TimeMode::Real;
    startAsShipped(game);
    const FinishedFrames finished(game);
    game.runFor(TIME_TO_COME_TO_REST);

    // The game's animations stop as under an error popup, and the scenery with them: nothing on the map moves.
    AnimationClockController::pause();
    stopSceneryIn(game.stage());
    game.runFor(TIME_TO_COME_TO_REST);
    const Stillness map = measureStillness(game);
    state.counters["mapPercent"] = map.percentOfACore;
    state.counters["mapFramesShown"] = map.framesShown;
    state.counters["mapFrames"] = map.frames;

    // Nothing is lost when something moves again: a drag is drawn frame by frame.
    AnimationClockController::resume();
    const long shownBeforeDrag = DisplayEngine::current().framesShown();
    dragAroundTheMap(game);
    state.counters["dragFramesShown"] = double(DisplayEngine::current().framesShown() - shownBeforeDrag);

    game.tap("button_team");
    game.runFor(TIME_TO_COME_TO_REST);
    const Stillness team = measureStillness(game);
    state.counters["teamPercent"] = team.percentOfACore;
    state.counters["teamFramesShown"] = team.framesShown;
    state.counters["teamFrames"] = team.frames;
}

/// The first moment from `now` on at this hour of this day of the week, Monday being 0, in UTC.
devserver::Time nextInTheWeek(devserver::Time now, int weekday, int hour)
{
    using namespace devserver;
    // 1970-01-01 was a Thursday.
    const Time monday = now - now % DAY - ((now / DAY + 3) % 7) * DAY;
    const Time moment = monday + weekday * DAY + hour * HOUR;
    return moment >= now ? moment : moment + WEEK;
}

/// Each screen of the menu's bar, opened over a fresh map whose scenery has stopped, and left alone.
void stillMenuBarScreens(benchmark::State& state)
{
    struct Screen {
        const char* name;
        const char* button;
    };
    constexpr Screen SCREENS[] = {
        {"heroes", "button_all-heroes"},       {"book", "button_arcana"},
        {"leaderboard", "button_leaderboard"}, {"settings", "button_settings"},
        {"dailyReward", "button_dailyReward"}, {"eventsBoard", "button_eventsBoard"},
        {"callToArms", "button_cta"},          {"mailbox", "button_notif"},
        {"inventory", "button_inventory"},
    };
    // The shop shows what the calendar's day holds: the running sale, with its products and the time until it ends, or
    // the time until the next. Each is measured on a day of its own, the server's clock moved on to it, so that the
    // figures do not depend on the day of the run. The sample world's Wednesday sale has the most products; Tuesday
    // has none.
    struct ShopDay {
        const char* name;
        int weekday;
        int hour;
        /// What the shop must show that day.
        const char* countdown;
    };
    constexpr ShopDay SHOP_DAYS[] = {
        {.name = "shop", .weekday = 2, .hour = 12, .countdown = "saleEnds"},
        {.name = "shopBetweenSales", .weekday = 1, .hour = 12, .countdown = "nextSaleTime"},
    };

    Driver game;
    game.settings.timeMode = TimeMode::Real;
    startAsShipped(game);
    const auto measure = [&](const std::string& name, const char* button, const char* shown) {
        measureOpened(state, game, name, [button, shown](Driver& game) {
            game.tap(button);
            if (shown)
                game.waitFor(shown);
        });
    };
    for (const Screen& screen : SCREENS)
        measure(screen.name, screen.button, nullptr);
    // Last, as the days that the clock moves on to may change what the other screens show.
    for (const ShopDay& day : SHOP_DAYS) {
        const devserver::Time now = game.server().now();
        game.server().moveClock(nextInTheWeek(now, day.weekday, day.hour) - now);
        measure(day.name, "button_shop", day.countdown);
    }
}

/// Taps these in turn, and waits for what they open.
template <class Shown>
Opening tapping(std::vector<std::string> names)
{
    return [names = std::move(names)](Driver& game) {
        for (const std::string& name : names) {
            game.tap(name);
            game.runFor(600);
        }
        game.waitFor<Shown>();
    };
}

/// Measures each screen in turn, the game started as that preset.
void measureEach(benchmark::State& state, const char* preset, std::span<const std::pair<const char*, Opening>> screens)
{
    Driver game;
    game.settings.timeMode = TimeMode::Real;
    startAsShipped(game, preset);
    for (const auto& [name, open] : screens)
        measureOpened(state, game, name, open);
}

/// The screens that lie deeper than the menu's bars and want a player in the middle of the game, with a hero that can
/// still evolve: the book's hero page, the tarot screen and the two screens of a hero's growth.
void stillScreensOfTheMiddleGame(benchmark::State& state)
{
    // The first card of the preset, in view on the list's first page.
    constexpr int FIRST_CARD = 1;
    const std::pair<const char*, Opening> SCREENS[] = {
        {"bookHero",
         [](Driver& game) {
             game.tap("button_arcana");
             game.runFor(1000);
             game.tap("rustyRainTile");
             auto& column = game.waitFor<ArcanaDetailsPopUp>()->characterColumn();
             game.waitUntil("the hero", [&column] { return !column.characterGraphicId().empty(); });
         }},
        {"tarot", tapping<SwapTarotCardView>({"button_team", "tarotCard"})},
        {"enchant", [](Driver& game) { openEnchant(game, FIRST_CARD); }},
        {"evolve",
         [](Driver& game) {
             openEnchant(game, FIRST_CARD);
             game.tap("evolve");
             game.waitFor<SelectEvolveCardsView>();
         }},
    };
    measureEach(state, "mid", SCREENS);
}

/// The arena's two screens, the settings' popups and what a bought package says of itself, each opened from a fresh
/// map whose scenery has stopped, and left alone.
void stillDeeperScreens(benchmark::State& state)
{
    const std::pair<const char*, Opening> SCREENS[] = {
        {"arenaEntry",
         [](Driver& game) {
             tapMapLocation(game, "crownArena");
             game.waitFor<GoToPvPContent>();
         }},
        {"arenaLayers",
         [](Driver& game) {
             showOnMap(game, "crownArena");
             game.tap("crownArena");
             game.tap("layers");
             game.waitFor<PVPLayers>();
         }},
        {"nameChange", tapping<ChangeUserNamePopup>({"button_settings", "changeNameButton"})},
        {"gameRules", tapping<GameBiblePopUp>({"button_settings", "gameRulesButton"})},
        {"resetAccount", tapping<ResetUserWarningPopUp>({"button_settings", "resetAccountButton"})},
        {"languages", tapping<LanguageChangePopUp>({"button_settings", "languageButton"})},
        {"credits", tapping<CreditsPopUp>({"button_settings", "creditsButton"})},
        // Last, as the package that it buys would go on counting down on the map under the screens after it.
        {"packageDetails",
         [](Driver& game) {
             game.tap("button_shop");
             game.waitFor<ShopContent>();
             game.waitUntil("the shop", [&game] { return !game.find<MenuAssetsLoadingScreen>(); });
             game.runFor(500);
             game.tap("stamina");
             game.runFor(500);
             game.tap("staminaBronze");
             game.tap("confirmButton");
             game.waitFor<InProgressPopup>();
             game.waitUntilGone<InProgressPopup>();
             game.waitFor<ActiveTimeProductDetailsPopUp>();
         }},
    };
    measureEach(state, "all", SCREENS);
}

/// A newcomer's first start: the name popup, whose only motion is the text cursor's blink.
void stillNamePopup(benchmark::State& state)
{
    Driver newcomer;
    newcomer.settings.timeMode = TimeMode::Real;
    newcomer.settings.decodeImagesWhenDrawn = false;
    newcomer.preparePlatform = [](Platform& platform) { platform.sound().mixIntoMemory(); };
    newcomer.launch();
    const FinishedFrames finished(newcomer);
    newcomer.waitFor<TextInput>();
    newcomer.runFor(TIME_TO_COME_TO_REST);
    const Stillness popup = measureStillness(newcomer);
    state.counters["namePopupPercent"] = popup.percentOfACore;
    state.counters["namePopupFramesShown"] = popup.framesShown;
    state.counters["namePopupFrames"] = popup.frames;
}

} // namespace

void stillScreens(benchmark::State& state)
{
    stillMenuScreens(state);
    stillMenuBarScreens(state);
    stillScreensOfTheMiddleGame(state);
    stillDeeperScreens(state);
    stillNamePopup(state);
}

} // namespace tarrowind
