// A player's state as a sync or a leaderboard's details bring it: decoded, weighed and, when within its bounds, built.

#include "fuzz/Fuzz.h"
#include "fuzz/Game.h"
#include "game/model/player/PlayerStateBounds.h"

namespace tarrowind {

void fuzz(std::string_view input)
{
    // The content that a state is weighed against, and the clock that stamps an ongoing battle's cookie.
    FuzzGame::instance();
    proto::PlayerStateTO state;
    try {
        state = proto::decode<proto::PlayerStateTO>(input);
        checkPlayerStateBounds(state, ContentCounts::ofStore());
    } catch (const proto::DecodeError&) {
        return;
    } catch (const PlayerStateTooLarge&) {
        return;
    }
    try {
        const auto player = make<GamePlayer>(state, GamePlayer::Role::Display);
        require(player->profile().getCharacters().size() <= MAX_STATE_CARDS, "no more cards than the bound");
    } catch (const proto::MissingPartError&) {
    } catch (const UnknownContentError&) {
    }
}

} // namespace tarrowind
