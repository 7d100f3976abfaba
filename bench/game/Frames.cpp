#include "FrameMeter.h"
#include "Measurements.h"
#include "Play.h"
#include "engine/display/Stage.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/LayoutQueue.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/controls/ParticleSimulationObject.h"
#include "support/driver/BattleSteps.h"

namespace tarrowind {
namespace {

/// Until a screen has faded in and its textures are on the GPU.
constexpr double SETTLING_TIME = 2000;

/// Keeps at least so many particles alive on the battlefield, besides the fight's own. They are those of the
/// trail that a gesture leaves, which flows for as long as it is stepped.
class ParticleCrowd : public Owner {
public:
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
        const std::size_t row = _effects.size() / COLUMNS;
        const Point cell{double(_effects.size() % COLUMNS + 1), double(row + 1)};
        const Point position = _layer->globalToLocal(cell * SPACING);
        effect->setRenderTarget(*_layer);
        effect->setSimulationPosition(position.x, position.y);
        for (int frame = 0; frame < FRAMES_TO_FULL_FLOW; ++frame)
            effect->advanceTime(frameSeconds);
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

void reportFrames(benchmark::State& state, const FrameMeter& meter)
{
    state.counters["frames"] = meter.ownWork().count();
    state.counters["medianPercent"] = meter.ownWork().median();
    state.counters["p99Percent"] = meter.ownWork().percentile(99);
    state.counters["worstPercent"] = meter.ownWork().most();
    state.counters["medianDrawCalls"] = meter.drawCalls().median();
    state.counters["mostDrawCalls"] = meter.drawCalls().most();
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

    meter.restart();
    game.runFor(DURATION);
    reportFrames(state, meter);
    state.counters["particles"] = double(crowd.count());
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

void idleMenuScreens(benchmark::State& state)
{
    constexpr double IDLE_TIME = 5000;

    Driver game;
    startAsShipped(game);
    const FrameMeter drawing(game);
    std::size_t layouts = 0;
    std::size_t texts = 0;
    for (const char* screenButton : {"button_team", "button_all-heroes"}) {
        game.tap(screenButton);
        game.runFor(SETTLING_TIME);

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
