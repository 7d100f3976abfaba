#pragma once

#include "proto/GameContent.h"

#include <span>

/// The tables that are too regular to write by hand.
namespace tarrowind::contentcompiler {

proto::List<proto::PlayerLevelTemplateTO> playerLevels();

/// 31 days: the week over and over, half as rich again each time.
proto::List<proto::DailyRewardsTO> dailyCalendar(std::span<const proto::DailyRewardsTO> week);

/// Ranks 50 to 1 and the legend rank, for every month.
proto::List<proto::LeaderboardRankMonthTO> rankBands(std::span<const proto::Text> legendCards);

} // namespace tarrowind::contentcompiler
