/*
 * Compares two players by writing both out with the same function, one from the running game and
 * one built from the server's state, so that a single comparison of texts covers every fact
 * written. Energy stays out of the text and is compared on its own, with a tolerance.
 */
#include "support/driver/SyncCheck.h"

#include "game/model/cards/TarotCard.h"
#include "game/model/content/GameContent.h"
#include "game/model/player/GamePlayer.h"
#include "proto/PlayerState.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace tarrowind {

namespace {

/// A line for each fact, so that a difference shows as one.
std::string describePlayer(GamePlayer& player)
{
    auto& profile = player.profile();
    auto text = fmt::format("name {}\nlevel {}\nxp {}\ncoins {}\ngems {}\nteam {}: {}\n", profile.name(),
                            profile.level(), profile.xp(), profile.coins(), profile.gems(), profile.activeTeamIndex(),
                            fmt::join(profile.currentTeamCharacterIds(), " "));
    // Resources are written in the order in which the profile gives them, so the same amounts in
    // another order count as a difference.
    for (const auto& resource : profile.resources())
        text += fmt::format("{} {}\n", resource.resourceId, resource.amount);
    for (const auto& [id, card] : profile.getCharacters()) {
        text += fmt::format("card {} {} level {} attack {} defence {} health {}\n", id, card->getRefId(),
                            card->getLevel(), card->getAttack(), card->getDefence(), card->getHealth());
    }
    for (const auto& tarot : profile.tarotCards())
        text += fmt::format("{} unlocked {} uses {}\n", tarot->id(), tarot->unlocked(),
                            player.getTarotLastUsedTime(tarot->id()));
    // The locations come from the game content and not from the player, so both texts have the
    // same lines here, and one that is not won reads false.
    for (const auto& [id, location] : GameContent::instance().getAllNormalLocations())
        text += fmt::format("{} won {}\n", id, player.playerTokens().hasToken(id));
    return text;
}

} // namespace

void expectSamePlayer(GamePlayer& client, const proto::PlayerStateTO& server, int energyTolerance)
{
    const auto synced = make<GamePlayer>(server, GamePlayer::Role::Display);
    EXPECT_EQ(describePlayer(client), describePlayer(*synced));
    // With a tolerance of 1, 7 against 8 passes; with the default of 0 the two must be equal.
    EXPECT_NEAR(client.getCurrentEnergyAmount(), synced->getCurrentEnergyAmount(), energyTolerance);
}

} // namespace tarrowind
