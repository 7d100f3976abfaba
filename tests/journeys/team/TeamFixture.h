#pragma once

#include "engine/ui/controls/Label.h"
#include "game/model/cards/CharacterCard.h"
#include "game/model/player/PlayerProfile.h"
#include "support/driver/Journey.h"
#include "support/driver/SessionSteps.h"
#include "support/driver/TeamSteps.h"

#include <vector>

namespace tarrowind {

/// The cards of the "mid" account, by id. The first four are its first team.
enum MidCard {
    RUSTY_RAIN = 1,
    LANTERN,
    REED_WHISPER,
    GREY_HOWL,
    PIKE_WARDEN,
    HEDGE_ARCHER = 7,
    SECOND_HEDGE_ARCHER,
    MOSS_BACK = 9,
    PEARL_DIVER
};

/// What the journeys through the team screens share.
template <class Base>
struct TeamFixture : Base {
    using Base::game;
    using Ids = std::vector<int>;

    void editProfile(const std::function<void(proto::PlayerProfileTO&)>& edit)
    {
        installEdited(game, "mid", [&](proto::PlayerStateTO& state) { edit(*state.profile); });
    }

    void startWithTeams(const std::vector<Ids>& teams)
    {
        editProfile([&](proto::PlayerProfileTO& profile) {
            profile.teamEntries.clear();
            for (const auto& ids : teams)
                profile.teamEntries.push_back({static_cast<int>(profile.teamEntries.size()), {ids.begin(), ids.end()}});
        });
        game.start();
    }

    /// Taps, and waits for the fades that follow.
    void go(const std::string& name)
    {
        game.tap(name);
        game.runFor(800);
    }

    void openSwapScreen()
    {
        go("button_team");
        go("teamSlot1");
    }

    /// The first tap chooses the card and the second swaps it in.
    void tapCard(int id, int times = 1)
    {
        for (int tap = 0; tap < times; ++tap) {
            tapCardTile(game, id);
            game.runFrames(2);
        }
    }

    /// From the list of all heroes to this one's information.
    void openInfo(int cardId)
    {
        go("ALL");
        tapCard(cardId);
        game.runFor(800);
    }

    Label& label(const std::string& name) { return game.template named<Label>(name); }
    Ids team() { return game.profile().currentTeamCharacterIds(); }
    const CharacterCard& card(int id) { return *game.profile().getCharacterById(id); }
};

} // namespace tarrowind
