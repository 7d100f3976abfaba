/*
 * Adds a new news popup on each run, without reading or storing the last-seen time.
 */
#include "game/features/news/ShowNewsPopUpCommand.h"

#include "game/features/news/NewsPopUp.h"

namespace tarrowind {

void ShowNewsPopUpCommand::execute()
{
    PopUpManager::instance().addPopUp(make<NewsPopUp>());
}

} // namespace tarrowind
