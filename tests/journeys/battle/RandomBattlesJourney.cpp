/*
 * Plays seeded battles by auto-play, with uneven frame times, to find those that get stuck, leave
 * objects behind or can't be repeated. For each seed, play sets both random generators, has deal
 * build a battle through the development server's own functions, and feeds frames until victory or
 * defeat. One test compares the live objects after each battle with those after a first one, the
 * other compares the audits of two runs with the same seed.
 */
#include "base/Files.h"
#include "base/Random.h"
#include "devserver/operations/Dealer.h"
#include "game/features/battle/popups/PVPProtectChoice.h"
#include "game/ui/audio/AudioHelper.h"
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

    void pickRandomTeam(devserver::Player& player)
    {
        // A team has 1 to 4 cards.
        const std::size_t size = 1 + dice.index(4);
        player.activeTeam().clear();
        while (player.activeTeam().size() < size) {
            const auto& card = content.cards[dice.index(content.cards.size())];
            // Cards without a maximum level are passed over and drawn again, so the content must
            // have at least one with a level or this loop never ends.
            if (!card.maxLevel)
                continue;
            const int id = player.newCardId();
            player.addCard(world.makeCard(id, card.id, toInt(dice.between(1, *card.maxLevel))));
            player.activeTeam().push_back(id);
        }
    }

    /// As the server would, but without its locks and prices.
    proto::BattleTO deal(const proto::LocationTO& location)
    {
        auto account = game.server().account();
        devserver::Player player(world, account, game.server().now());
        // The team must be chosen before the battle is dealt. It also draws from the same dice as
        // the rewards and the battle, so another order would give another battle for the same
        // seed.
        pickRandomTeam(player);

        const proto::BaseReq request;
        proto::BaseResp reply;
        devserver::AccountStore store({});
        devserver::ForcedOutcomes forced;
        devserver::Call call{request, reply, player, world, store, dice, forced, {}};
        return dealBattle(call, location, rollRewards(call, location).rewards);
    }

    /// Each battle has a range of frame times of its own, somewhere from 1 to 250 ms. False when it got stuck.
    bool play(int seed)
    {
        // Both generators are set: dice for the team, the battle and the frame times, the
        // platform's for the game itself.
        dice.setSeed(seed);
        game.platform().random().setSeed(seed);
        // Spreads the longest frame evenly over the orders of magnitude: a draw of 0 gives 2 ms,
        // 0.5 about 22 ms, and close to 1 almost 250 ms.
        const double longest = 0.002 * std::pow(125, dice.next());
        // About a quarter of the battles run at one constant frame time, the others vary from 1 ms
        // up to the longest.
        const double shortest = dice.next() < 0.25 ? longest : 0.001;
        // Seeds that follow each other go through the locations in turn and start over after the
        // last.
        startBattle(game, deal(content.locations[seed % content.locations.size()]));
        service().toggleAutoPlay(true);

        // Counts the battle's seconds and not real ones; what passes while the choice below is
        // answered isn't included.
        for (double time = 0; time < TIME_LIMIT;) {
            if (service().getState() == "victory" || service().getState() == "defeat")
                return true;
            // Auto-play is helped over this choice, which the test answers itself by going on to
            // the next layer.
            if (service().getState() == "PVP_PROTECT") {
                game.waitFor<PVPProtectChoice>();
                game.tap("continueButton");
                waitForBattleState(game, "phase loading");
            }
            const double seconds = dice.between(shortest, longest);
            frame(seconds);
            time += seconds;
        }
        return false;
    }

    std::map<std::string, int> objectsAfterLeaving()
    {
        abandonBattle(game);
        // Sounds and delayed work would be counted as leftovers, so sounds are deleted and time is
        // given for the rest to end.
        AudioHelper::instance().deleteAllSounds();
        game.runFor(5000);
        return liveObjectsByClass();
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
    Random dice{0};
};

int fromEnvironment(const char* name, int otherwise)
{
    const char* const text = std::getenv(name);
    // The default applies only when the variable isn't set at all.
    return text ? toInt(parseNumber(text)) : otherwise;
}

// For a long run: TARROWIND_BATTLES=500 journey_tests --gtest_filter='RandomBattles.AllEnd*'
TEST_F(RandomBattles, AllEndAndLeaveNothingBehind)
{
    const int first = fromEnvironment("TARROWIND_FIRST_BATTLE", 1);
    const int count = fromEnvironment("TARROWIND_BATTLES", 4);

    // Whatever is made once and kept exists after the first battle.
    play(0);
    const auto objects = objectsAfterLeaving();
    // The first battle sets the measure, so a class that it leaked would be allowed ever after.
    // These four must therefore be gone already.
    for (const char* const name : {"Character", "CharacterGraphic", "ParticleSimulationObject", "SkillManager"})
        EXPECT_FALSE(objects.contains(name)) << name;

    int victories = 0;
    for (int seed = first; seed < first + count; ++seed) {
        SCOPED_TRACE("battle " + std::to_string(seed));
        // The description is built only when the check fails, while the battle is still there to
        // describe.
        EXPECT_TRUE(play(seed)) << situation();
        victories += service().getState() == "victory";
        // A class that wasn't there after the first battle may have no objects now; fewer than
        // before is fine.
        for (const auto& [name, alive] : objectsAfterLeaving())
            ASSERT_LE(alive, objects.contains(name) ? objects.at(name) : 0) << name;
    }
    std::cout << victories << " of " << count << " battles won\n";
}

TEST_F(RandomBattles, TheSameSeedGivesTheSameAudits)
{
    std::size_t seen = audits(game).size();
    const auto auditsOf = [&](int seed) {
        // Both runs start from a fresh game, and the content without dialogues has to be installed
        // again.
        game.restart();
        installContent();
        EXPECT_TRUE(play(seed));
        abandonBattle(game);
        auto made = audits(game);
        // Cuts off the audits made before this run. With 5 seen and 25 now, the first 5 go, 20
        // stay and seen becomes 25.
        made.erase(made.begin(), made.begin() + std::exchange(seen, made.size()));
        for (auto& audit : made)
            audit.auditChangeTime = 0;
        return made;
    };

    const auto first = auditsOf(10);
    // Two empty lists would be equal too, so the battle must have made more than ten audits.
    EXPECT_GT(first.size(), 10);
    EXPECT_TRUE(auditsOf(10) == first);
}

} // namespace
} // namespace tarrowind
