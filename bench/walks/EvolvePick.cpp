#include "Walks.h"
#include "engine/display/Stage.h"
#include "engine/ui/scrolling/List.h"
#include "game/features/growth/evolve/SelectEvolveCardsView.h"
#include "game/model/cards/CharacterCard.h"
#include "game/model/player/PlayerProfile.h"
#include "proto/Cards.h"
#include "proto/PlayerState.h"
#include "support/GameFixture.h"
#include "support/GrownContent.h"
#include "support/driver/Driver.h"
#include "support/driver/SessionSteps.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <numeric>

namespace tarrowind {
namespace {

// The "mid" account's cards: the hero that evolves, a card that it takes, of which the account holds two, and one that
// it does not.
constexpr int EVOLVING = 1;
constexpr int MATERIAL = 7;
constexpr std::size_t MATERIALS_HELD = 2;
constexpr int OTHER = 9;

/// From a quarter of the cards that a player's state may hold, less room for the account's own, and of the entries of
/// an evolution's price, to all of them: from a sixteenth the screen's opening took a few hundredths of a millisecond,
/// which the meter's noise outweighs.
constexpr int EVOLUTION_GROWTH = 4;
constexpr std::size_t SMALLER_COPIES = 20'000 / EVOLUTION_GROWTH - 16;
constexpr std::size_t SMALLER_MATERIALS = 192 / EVOLUTION_GROWTH;
/// Each figure times the walk so many times over, so that even the smaller takes some milliseconds.
constexpr int REPEATS = 20;

/// The median time of one `walk`, each of `times` runs taking it `REPEATS` times.
double repeatedMs(int times, const std::function<void()>& walk)
{
    return threadMs(times,
                    [&] {
                        for (int repeat = 0; repeat < REPEATS; ++repeat)
                            walk();
                    }) /
           REPEATS;
}

/// The sample world, where the hero's evolution takes `needed` of its material, and one card of each of so many
/// templates more.
proto::GameContentTO evolutionOf(std::size_t materials, std::size_t needed)
{
    using enum proto::EvolutionCostsType;
    auto content = GameFixture::sampleContent();
    const auto named = [&](std::string_view id) -> proto::CardTemplateTO& {
        return *std::ranges::find(content.cards, id, &proto::CardTemplateTO::id);
    };
    const proto::CardTemplateTO other = named("pikeWarden");
    auto& costs = named("rustyRain").evolutionCosts;
    std::erase_if(costs, [](const auto& cost) { return cost.type == EvolutionCost_Card; });
    costs.push_back({.amount = static_cast<std::int32_t>(needed), .type = EvolutionCost_Card, .costId = "hedgeArcher"});
    std::vector<proto::CardTemplateTO> added;
    for (std::size_t copy = 1; copy < materials; ++copy) {
        auto& material = added.emplace_back(other);
        material.id = fmt::format("seal{:03}", copy);
        costs.push_back({.amount = 1, .type = EvolutionCost_Card, .costId = material.id});
    }
    std::ranges::move(added, std::back_inserter(content.cards));
    return content;
}

/// A game whose player holds so many copies of one card more, on the screen of the hero's evolution.
class EvolutionScreen {
public:
    EvolutionScreen(const proto::GameContentTO& content, std::size_t copies, int copied)
        : _content(content, "evolution"), _game(_content.path())
    {
        installEdited(_game, "mid", [&](proto::PlayerStateTO& state) {
            auto& owned = state.profile->cards;
            const auto card = *std::ranges::find(owned, copied, &proto::CharacterCardTO::id);
            for (std::size_t copy = 0; copy < copies; ++copy) {
                owned.push_back(card);
                owned.back().id = static_cast<int>(1000 + copy);
            }
        });
        _game.start();
        view = _game.stage().addChild(make<SelectEvolveCardsView>());
        hero = _game.profile().getCharacterById(EVOLVING);
        view->setData(hero);
        _game.runFrames(2);
    }

    SelectEvolveCardsView::CandidateList& candidates() { return *view->monsterList; }

    /// A tile in view, and every other candidate picked.
    ItemRendererBase& pickAllBut()
    {
        auto& tile = *candidates().renderers().at(0);
        std::vector<int> others;
        for (int index = 0; index < candidates().itemCount(); ++index) {
            if (index != tile.index())
                others.push_back(index);
        }
        candidates().setSelectedIndices(others);
        return tile;
    }

    /// What a tap on a tile that is not picked does.
    static void pick(ItemRendererBase& tile)
    {
        tile.setSelected(true);
        tile.onTriggered.dispatch();
    }

    std::shared_ptr<SelectEvolveCardsView> view;
    std::shared_ptr<CharacterCard> hero;

private:
    ContentFolder _content;
    Driver _game;
};

void expectCandidates(EvolutionScreen& screen, std::size_t count)
{
    if (static_cast<std::size_t>(screen.candidates().itemCount()) != count)
        throw std::runtime_error("The screen offers " + std::to_string(screen.candidates().itemCount()) + " cards");
}

} // namespace

// The screen's opening, among as many cards that it does not take as a player may hold.
void evolveOpening(benchmark::State& state)
{
    reportWalk(
        state,
        [](int factor) {
            EvolutionScreen screen(evolutionOf(SMALLER_MATERIALS * factor, MATERIALS_HELD), SMALLER_COPIES * factor,
                                   OTHER);
            expectCandidates(screen, MATERIALS_HELD);
            const auto& materials = screen.view->requiredCharactersList->items();
            if (materials.size() != SMALLER_MATERIALS * factor)
                throw std::runtime_error("The evolution asks for " + std::to_string(materials.size()) + " cards");
            return repeatedMs(5, [&] { screen.view->setData(screen.hero); });
        },
        EVOLUTION_GROWTH);
}

// A tap that picks a card and one that puts it back, among as many picked as a player may hold.
void evolvePick(benchmark::State& state)
{
    reportWalk(
        state,
        [](int factor) {
            const std::size_t copies = SMALLER_COPIES * factor;
            EvolutionScreen screen(evolutionOf(SMALLER_MATERIALS * factor, 20'000), copies, MATERIAL);
            expectCandidates(screen, copies + MATERIALS_HELD);
            auto& tile = screen.pickAllBut();
            const double ms = repeatedMs(9, [&] {
                EvolutionScreen::pick(tile);
                tile.setSelected(false);
            });
            if (screen.candidates().selectedIndices().size() != copies + MATERIALS_HELD - 1)
                throw std::runtime_error("The taps were not taken");
            return ms / 2;
        },
        EVOLUTION_GROWTH);
}

// A tap that picks one card more than the evolution takes, which the screen puts back.
void evolveOverPick(benchmark::State& state)
{
    reportWalk(
        state,
        [](int factor) {
            const std::size_t copies = SMALLER_COPIES * factor;
            const std::size_t held = copies + MATERIALS_HELD;
            EvolutionScreen screen(evolutionOf(SMALLER_MATERIALS * factor, held - 1), copies, MATERIAL);
            expectCandidates(screen, held);
            auto& tile = screen.pickAllBut();
            const double ms = repeatedMs(9, [&] { EvolutionScreen::pick(tile); });
            if (tile.isSelected() || screen.candidates().selectedIndices().size() != held - 1)
                throw std::runtime_error("The screen kept a card too many");
            return ms;
        },
        EVOLUTION_GROWTH);
}

} // namespace tarrowind
