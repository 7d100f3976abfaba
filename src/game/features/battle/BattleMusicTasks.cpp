/*
 * Picks a track by the kind of location and fades it in or out, both tasks deriving it from the
 * location's id.
 */
#include "game/features/battle/BattleMusicTasks.h"

#include "game/core/Constants.h"
#include "game/model/content/GameContent.h"
#include "game/ui/audio/AudioHelper.h"
#include "proto/Locations.h"

namespace tarrowind {
namespace {

constexpr double BATTLE_MUSIC_FADE = 0.5;

/// Nothing for an unknown location.
std::optional<std::string_view> battleMusicOf(const std::string& locationId)
{
    const auto* const location = GameContent::instance().getMapLocation(locationId);
    if (!location)
        return std::nullopt;
    // Tested first, so a PvP location gets its own track even if its type is one of the boss types
    // below.
    if (location->isPvPOrDefault())
        return AudioHelper::MUSIC_PVP;
    if (location->locationType == Constants::CITY_BOSS || location->locationType == Constants::SIDE_LOCATION_BOSS)
        return AudioHelper::MUSIC_BATTLE_BOSS;
    return AudioHelper::MUSIC_BATTLE_NORMAL;
}

} // namespace

void EnterBattleMusicTask::execute()
{
    if (const auto music = battleMusicOf(_locationId))
        AudioHelper::instance().playAudio(*music, BATTLE_MUSIC_FADE);
}

void ExitBattleMusicTask::execute()
{
    // With no track there is no fade to call back, so the other branch has to complete the task
    // itself.
    if (const auto music = battleMusicOf(_locationId))
        AudioHelper::instance().stopSound(*music, BATTLE_MUSIC_FADE, {*this, [this] { dispatchCompleteSignal(); }});
    else
        dispatchCompleteSignal();
}

} // namespace tarrowind
