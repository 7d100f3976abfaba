#pragma once

#include "proto/GameContent.h"

/// The tables that are too regular to write by hand.
namespace tarrowind::contentcompiler {

std::vector<proto::PlayerLevelTemplateTO> playerLevels();

/// 31 days: the week over and over, half as rich again each time.
std::vector<proto::DailyRewardsTO> dailyCalendar(const std::vector<proto::DailyRewardsTO>& week);

/// Ranks 50 to 1 and the legend rank, for every month.
std::vector<proto::LeaderboardRankMonthTO> rankBands(const std::vector<std::string>& legendCards);

} // namespace tarrowind::contentcompiler
