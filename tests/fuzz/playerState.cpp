// A player's state as a sync or a leaderboard's details bring it: decoded, weighed and, when within its bounds, built.

#include "fuzz/Fuzz.h"
#include "game/clocks/GameClock.h"
#include "game/model/SmallWorld.h"
#include "game/model/content/GameContent.h"
#include "game/model/player/GamePlayer.h"
#include "game/model/player/PlayerStateBounds.h"
#include "platform/Platform.h"
#include "proto/Operations.h"

namespace tarrowind {

void fuzz(std::string_view input)
{
    static GameContent* const content = [] {
        // The log and the clock reach for the platform.
        new Platform;
        auto* store = new GameContent;
        store->updateContent(smallworld::content());
        // An ongoing battle's cookie is stamped with the server's time.
        (new GameClock)->syncWithServerTime(1.5e12);
        return store;
    }();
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
    (void)content;
}

} // namespace tarrowind
