/*
 * Plays seeded battles by auto-play until they end, and checks that they do end, leave the same
 * live objects behind and repeat themselves. Here the battle is put together in the test: deal
 * takes the enemies from the world's encounters, fills up missing layers with random teams and
 * passes everything to battleAt. The test seeds dice and the platform's generator in play, so the
 * order in which cards, layers and frame times are drawn is part of what a seed means.
 */
#include "base/Files.h"
#include "base/Random.h"
#include "devserver/World.h"
#include "game/model/cards/CharacterCard.h"
#include "game/viewlayer/components/popup/battle/PVPProtectChoice.h"
#include "journeys/battle/BattleFixture.h"
#include "platform/Platform.h"

#include <cmath>
#include <cstdlib>

namespace tarrowind {
namespace {

/// Auto-played battles of random teams against the sample world's own enemies.
struct RandomBattles : BattleFixture {
    /// Seconds after which a battle is taken to be stuck.
    static constexpr double TIME_LIMIT = 3600;

    proto::CharacterCardTO readied(const std::string& refId, int level)
    {
        auto card = world.makeCard(0, refId, level);
        // A card made by the world is turned into the game's own card to get its health, attack,
        // defence and speed at this level. These are written back as current values, so the
        // fighter enters at full strength.
        const auto own = CharacterCard::cardFromTO(card);
        card.currentHealth = own->getHealth();
        card.currentAttack = own->getAttack();
        card.currentDefence = own->getDefence();
        card.currentSpeed = static_cast<float>(own->getSpeed());
        // Between 0 and 3 turns remain, so the skills of a team don't all come due together.
        card.currentSkillTurnsLeft = static_cast<int>(dice.index(4));
        return card;
    }

    Cards randomTeam()
    {
        Cards team;
        // Gives 1 to 4 members.
        const std::size_t size = 1 + dice.index(4);
        while (team.size() < size) {
            const auto& card = content.cards[dice.index(content.cards.size())];
            // A card with no maximum level adds nobody and the loop draws again; it ends only if
            // the content has some card with one.
            if (card.maxLevel)
                team.push_back(readied(card.id, toInt(dice.between(1, *card.maxLevel))));
        }
        return team;
    }

    proto::BattleTO deal(const proto::LocationTO& location)
    {
        const auto& encounter = world.encounter(location.id);
        std::vector<Cards> layers;
        for (const auto& wave : encounter.waves) {
            layers.emplace_back();
            // A wave without a level of its own is fought at level 1.
            for (const auto& refId : wave.enemies)
                layers.back().push_back(readied(refId, wave.level.value_or(1)));
        }
        // An encounter may have fewer waves than the location has layers. With 1 wave for 3
        // layers, two random teams follow it; extra waves aren't cut.
        while (layers.size() < location.layers.size())
            layers.push_back(randomTeam());

        // The player's team is drawn after all the layers, so a change to the layers changes the
        // team for the same seed.
        auto battle = battleAt(location.id, randomTeam(), layers);
        battle.npcTarotId = encounter.tarot;
        return battle;
    }

    /// Each battle has a range of frame times of its own, somewhere from 1 to 250 ms. False when it got stuck.
    bool play(int seed)
    {
        dice.setSeed(seed);
        game.platform().random().setSeed(seed);
        // The exponent makes short and long frames equally likely: a draw of 0 gives 2 ms, 0.5
        // about 22 ms, and the upper end is 250 ms.
        const double longest = 0.002 * std::pow(125, dice.next());
        // One battle in four or so keeps a single frame time throughout; the rest mix frames from
        // 1 ms to the longest.
        const double shortest = dice.next() < 0.25 ? longest : 0.001;
        startBattle(game, deal(content.locations[seed % content.locations.size()]));
        service().toggleAutoPlay(true);

        for (double time = 0; time < TIME_LIMIT;) {
            // The state is looked at before each frame, so nothing moves on once the battle is
            // decided and the caller can still read the result.
            if (service().getState() == "victory" || service().getState() == "defeat")
                return true;
            if (service().getState() == "PVP_PROTECT") {
                // The button can be tapped only once the popup is there, and the loop goes on only
                // when the next layer is loading.
                game.waitFor<PVPProtectChoice>();
                game.tap("cancelButton");
                waitForBattleState(game, "phase loading");
            }
            const double seconds = dice.between(shortest, longest);
            frame(seconds);
            time += seconds;
        }
        return false;
    }

    std::string situation()
    {
        std::string text = model().locationId() + " in " + service().getState();
        for (const auto& one : model().allFighters()) {
            text += "\n" + one->toString() + " at " + std::to_string(one->currentHealth()) + ": " +
                    std::string(stateName(*one->fsm().currentState())) + ", " + one->graphic()->currentLabel();
        }
        return text;
    }

    devserver::World world{executableDirectory() / "content"};
    // The seed given here hardly matters, as play sets a new one before anything is drawn.
    Random dice{0};
};

int fromEnvironment(const char* name, int otherwise)
{
    const char* const text = std::getenv(name);
    return text ? toInt(parseNumber(text)) : otherwise;
}

// For a long run: TARROWIND_BATTLES=500 journey_tests --gtest_filter='RandomBattles.AllEnd*'
TEST_F(RandomBattles, AllEndAndLeaveNothingBehind)
{
    const int first = fromEnvironment("TARROWIND_FIRST_BATTLE", 1);
    const int count = fromEnvironment("TARROWIND_BATTLES", 4);

    // Whatever is made once and kept exists after the first battle.
    play(0);
    abandonBattle(game);
    game.runFor(5000);
    // Taken after leaving the battle and letting 5000 pass, exactly as after each later battle;
    // otherwise the two counts couldn't be compared.
    const auto objects = liveObjectsByClass();

    int victories = 0;
    for (int seed = first; seed < first + count; ++seed) {
        SCOPED_TRACE("battle " + std::to_string(seed));
        EXPECT_TRUE(play(seed)) << situation();
        // Has to be read before the battle is abandoned.
        victories += service().getState() == "victory";
        abandonBattle(game);
        game.runFor(5000);
        // The counts of all classes must be the same, neither more nor fewer, and the first
        // difference ends the test.
        ASSERT_EQ(liveObjectsByClass(), objects);
    }
    std::cout << victories << " of " << count << " battles won\n";
}

TEST_F(RandomBattles, TheSameSeedGivesTheSameAudits)
{
    // What was audited before the first run belongs to neither run.
    std::size_t seen = audits(game).size();
    const auto auditsOf = [&](int seed) {
        EXPECT_TRUE(play(seed));
        abandonBattle(game);
        auto made = audits(game);
        // The old count is used for the cut and the new one kept for the next run: 8 before and 30
        // now leaves 22.
        made.erase(made.begin(), made.begin() + std::exchange(seen, made.size()));
        for (auto& audit : made)
            audit.auditChangeTime = 0;
        return made;
    };

    const auto first = auditsOf(10);
    // Makes sure that there is something to compare.
    EXPECT_GT(first.size(), 10);
    EXPECT_TRUE(auditsOf(10) == first);
}

} // namespace
} // namespace tarrowind
