/*
 * Measures what frames cost the game's thread in a full battle, on the dragged map and on menu
 * screens, and counts the layouts and text rasterisations of menus left idle. Each benchmark
 * starts a game of its own and attaches a FrameMeter, which draws the frames from then on. Where
 * frames are reported, the screen settles first, restart drops the frames until then, the play
 * runs, and the samples become counters of the benchmark. Another order would mix loading into the
 * figures.
 */
#include "FrameMeter.h"
#include "Measurements.h"
#include "Play.h"
#include "engine/display/Stage.h"
#include "engine/particles/ParticleBudget.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/LayoutQueue.h"
#include "game/features/collection/book/ArcanaCharacterList.h"
#include "game/features/collection/book/ArcanaMenu.h"
#include "game/features/leaderboards/list/LeaderBoardList.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/controls/ParticleSimulationObject.h"
#include "support/driver/BattleSteps.h"

#include <cctype>

namespace tarrowind {
namespace {

/// Until a screen has faded in and its textures are on the GPU.
constexpr double SETTLING_TIME = 2000;

/// Keeps at least so many particles alive on the battlefield, besides the fight's own. They are those of the
/// trail that a gesture leaves, which flows for as long as it is stepped.
class ParticleCrowd : public Owner {
public:
    // The battle must have started, since the layer comes from its model. The effect is loaded
    // before the frame listener is added, because addEffect makes instances of it.
    ParticleCrowd(Driver& game, std::size_t size) : _layer(game.get<BattleModel>().effectLayer), _size(size)
    {
        bool isLoaded = false;
        BattleAssets::manager().loadWhenFree({"battleskill/" + EFFECT + ".psim"}, {*this, [&] { isLoaded = true; }});
        game.waitUntil("the effect", [&] { return isLoaded; });
        game.stage().enterFrame().add(*this, [this](double seconds) { advance(seconds); });
    }

    std::size_t count() const
    {
        std::size_t total = 0;
        for (const auto& effect : _effects)
            total += effect->numberOfParticles();
        return total;
    }

private:
    static inline const std::string EFFECT = "human_draw_effect";

    // Steps the effects there are, then tops the crowd up. Effects are kept for good, so more are
    // added only when the total falls below the size: at 40 particles each, 38 effects reach
    // 1,500.
    void advance(double seconds)
    {
        for (const auto& effect : _effects)
            effect->advanceTime(seconds);
        while (count() < _size)
            addEffect(seconds);
    }

    /// In rows across the screen, and in full flow.
    void addEffect(double frameSeconds)
    {
        constexpr std::size_t COLUMNS = 8;
        constexpr double SPACING = 125;
        constexpr int FRAMES_TO_FULL_FLOW = 60;

        const auto effect = BattleAssets::manager().createParticleSimInstance(EFFECT);
        // Cells count from 1: the first effect goes to (125, 125) on the screen, the eighth to
        // (1000, 125) and the ninth to (125, 250).
        const std::size_t row = _effects.size() / COLUMNS;
        const Point cell{double(_effects.size() % COLUMNS + 1), double(row + 1)};
        const Point position = _layer->globalToLocal(cell * SPACING);
        effect->setRenderTarget(*_layer);
        effect->setSimulationPosition(position.x, position.y);
        for (int frame = 0; frame < FRAMES_TO_FULL_FLOW; ++frame)
            effect->advanceTime(frameSeconds);
        // advance adds effects until the count is reached, so effects without particles would keep
        // it looping forever.
        if (effect->numberOfParticles() == 0)
            throw std::runtime_error("The effect does not flow");
        _effects.push_back(effect);
    }

    std::shared_ptr<Container> _layer;
    std::size_t _size;
    std::vector<std::shared_ptr<ParticleSimulationObject>> _effects;
};

/// Fighters who outlast the measurement, and whose skills are ready at once.
Cards toughFighters(std::initializer_list<const char*> refIds)
{
    Cards cards;
    for (const char* refId : refIds)
        cards.push_back(fighter(refId, {.health = 100'000, .skillTurns = 0}));
    return cards;
}

void reportFrames(benchmark::State& state, const FrameMeter& meter, const std::string& prefix = "")
{
    // With a prefix the counter's first letter becomes a capital: "book" and "frames" give
    // "bookFrames". Without one the name stays as it is.
    const auto name = [&](const char* counter) {
        return prefix.empty() ? std::string(counter) : prefix + char(std::toupper(counter[0])) + (counter + 1);
    };
    state.counters[name("frames")] = meter.ownWork().count();
    state.counters[name("medianPercent")] = meter.ownWork().median();
    state.counters[name("p99Percent")] = meter.ownWork().percentile(99);
    state.counters[name("worstPercent")] = meter.ownWork().most();
    state.counters[name("medianDrawCalls")] = meter.drawCalls().median();
    state.counters[name("mostDrawCalls")] = meter.drawCalls().most();
}

/// Drags across the middle of an area of the screen, a third of its size at a time, and lets it come to rest.
void dragAcross(Driver& game, const Rect& area, Point direction, int strokes)
{
    const Point middle = area.center();
    // For an area 900 wide from x = 0 and the direction {-1, 0}, the stroke is -300 and each drag
    // runs from x = 600 to x = 300.
    const Point stroke{direction.x * area.width / 3, direction.y * area.height / 3};
    for (int i = 0; i < strokes; ++i) {
        game.drag(middle - stroke * 0.5, middle + stroke * 0.5, 16);
        game.runFrames(8);
    }
    game.runFor(1000);
}

} // namespace

void framesOfAFullBattle(benchmark::State& state)
{
    constexpr std::size_t PARTICLES = 1500;
    constexpr double DURATION = 30'000;

    Driver game;
    startAsShipped(game);
    FrameMeter meter(game);
    startBattle(
        game, battleAt("mineEasy", toughFighters({"queenIsolde", "emberDrake", "tideMother", "quillShot", "greyHowl"}),
                       {toughFighters({"winterKing", "frostHarrier", "mireHag", "cinderImp", "banditBowman"})}));
    game.get<BattleService>().toggleAutoPlay(true);
    const ParticleCrowd crowd(game, PARTICLES);
    game.runFor(SETTLING_TIME);
    // The result is dropped: the figure reported is that of the call after the measurement.
    ParticleBudget::takeMostHeld();

    meter.restart();
    game.runFor(DURATION);
    reportFrames(state, meter);
    // The crowd's own particles at the end, without those of the fight.
    state.counters["particles"] = double(crowd.count());
    state.counters["mostParticles"] = double(ParticleBudget::takeMostHeld());
    state.counters["secondsOfFighting"] = game.get<BattleService>().battleTime();
}

void framesOfTheDraggedMap(benchmark::State& state)
{
    Driver game;
    startAsShipped(game);
    FrameMeter meter(game);
    game.runFor(SETTLING_TIME);

    meter.restart();
    dragAroundTheMap(game);
    reportFrames(state, meter);
}

/// The screens of lists and pages: the collection book paged both ways, the leaderboards' ranking scrolled down
/// and up, and the shop's tabs visited in turn.
void framesOfMenuScreens(benchmark::State& state)
{
    Driver game;
    startAsShipped(game);
    FrameMeter meter(game);
    // One game and one meter serve all three screens, so each is reported under its own prefix and
    // closed before the next button is tapped. Opening and closing fall outside the figures:
    // restart comes after the settling, and the report before the close.
    const auto measure = [&](const std::string& name, const char* button, const std::function<void()>& play) {
        game.tap(button);
        game.runFor(SETTLING_TIME);
        meter.restart();
        play();
        reportFrames(state, meter, name);
        game.tap("close");
        game.runFor(SETTLING_TIME);
    };

    measure("book", "button_arcana", [&] {
        // The humans fill two pages.
        game.tap("humanTab");
        game.runFor(1000);
        const Rect pages = game.waitFor("bookPages")->boundsIn(nullptr);
        dragAcross(game, pages, {-1, 0}, 6);
        const auto* list = game.find<ArcanaMenu>()->pageList();
        // Checked between the two directions, since after the strokes back page 1 would be no sign
        // of failure.
        if (list->currentPage() == 1)
            throw std::runtime_error("The book's pages did not turn");
        dragAcross(game, pages, {1, 0}, 6);
    });
    measure("leaderboard", "button_leaderboard", [&] {
        game.tap("This month");
        game.runFor(1000);
        const auto list = game.waitFor<LeaderBoardList>();
        dragAcross(game, list->boundsIn(nullptr), {0, -1}, 8);
        // Checked before the strokes back, which may return the position to 0.
        if (list->verticalScrollPosition() <= 0)
            throw std::runtime_error("The ranking did not scroll");
        dragAcross(game, list->boundsIn(nullptr), {0, 1}, 8);
    });
    measure("shop", "button_shop", [&] {
        // Each tab comes up twice, so the figures hold a return to a tab as well as its first
        // visit.
        for (const char* tab : {"stamina", "quickCombat", "coins", "stamina", "quickCombat", "coins"}) {
            game.tap(tab);
            game.waitFor(std::string(tab) + "List");
            game.runFor(1000);
        }
    });
}

void idleMenuScreens(benchmark::State& state)
{
    constexpr double IDLE_TIME = 5000;

    Driver game;
    startAsShipped(game);
    // Its samples are not reported; it is here to draw the frames in the display engine's place.
    const FrameMeter drawing(game);
    std::size_t layouts = 0;
    std::size_t texts = 0;
    for (const char* screenButton : {"button_team", "button_all-heroes"}) {
        game.tap(screenButton);
        game.runFor(SETTLING_TIME);

        // Only the growth during the idle time counts: from 120 to 123 adds 3. The counts are read
        // after the settling and before the close, so neither opening nor closing a screen enters
        // the sums.
        const std::size_t layoutsBefore = LayoutQueue::drawCount();
        const std::size_t textsBefore = TextLayout::rasterizationCount();
        game.runFor(IDLE_TIME);
        layouts += LayoutQueue::drawCount() - layoutsBefore;
        texts += TextLayout::rasterizationCount() - textsBefore;

        game.tap("close");
        game.runFor(SETTLING_TIME);
    }
    state.counters["controlsLaidOut"] = double(layouts);
    state.counters["textsRasterised"] = double(texts);
}

} // namespace tarrowind
