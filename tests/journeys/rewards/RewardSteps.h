#pragma once

#include "proto/Notifications.h"
#include "support/driver/Driver.h"

#include <string>

namespace tarrowind {

class DailyRewardCalendarPopUp;

/// Has the server send the player a letter; gems are its gift or its rank change.
void sendLetter(Driver& game, proto::NotificationTypeTO type, const std::string& title, const std::string& message,
                int gems = 0);
/// Has the game fetch its letters, and waits for the banner of the newest.
void fetchLetters(Driver& game);
void openMailBox(Driver& game);

/// Installs a "mid" account that has claimed `claimed` days, the last one `daysAgo` days before the game's start,
/// and starts the game on it.
void startHavingClaimed(Driver& game, int claimed, int daysAgo = 1);
/// Waits until the calendar shows its days.
DailyRewardCalendarPopUp& waitForCalendar(Driver& game);
/// Taps today's tile, and waits for its claim.
void openTodaysClaim(Driver& game);

} // namespace tarrowind
